/*
 * Turns a place between two comic steps into the one look a caption draws. CaptionScript::Blend
 * picks the two script entries around that place and the share between them; BlendState mixes
 * their looks and fits the result to the panel's frame. A lookup that finds nothing gives null,
 * which travels through CaptionBlend until BlendState answers false. The pointers handed out and
 * remembered lead into `states`, so that list must not change while they are in use.
 */
#include "cinematics/CaptionState.h"

#include <algorithm>
#include <cmath>

namespace torvask {

namespace {

constexpr std::string_view playerNameMark = "[PLAYER NAME]";

float Offset(float value, PositionUnits units, bool tail, float extent)
{
    // A tail's tip is a share of the frame already, so it passes through whatever its units say.
    // Otherwise 25 percent of a 400 wide frame gives 100.
    return units == PositionUnits::Pixels || tail ? value : extent * value * 0.01f;
}

// The offsets of step 6, which depend on whether the nearer look draws a tail.
Vec2 Offsets(const CaptionState& state, bool tail, const Rect& frame)
{
    return {Offset(state.layout.position.x, state.offsetUnitsX, tail, frame.size.x),
            Offset(state.layout.position.y, state.offsetUnitsY, tail, frame.size.y)};
}

float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}

} // namespace

std::string GetCleanIdFromId(const std::string& id)
{
    constexpr std::string_view separator = ") ";
    const std::size_t first = id.find(separator);
    if (first == std::string::npos)
        return id;
    // One label goes, not more: "1) 2) Shout" becomes "2) Shout".
    return id.substr(first + separator.size());
}

const CaptionState* CaptionScript::GetStateForId(const std::string& id) const
{
    // Just the asked id is cleaned, so a state's own id must be stored without a label. Of two
    // states with the same id the first is found.
    const std::string clean = GetCleanIdFromId(id);
    const auto found = std::ranges::find(states, clean, &CaptionState::id);
    return found == states.end() ? nullptr : &*found;
}

int CaptionScript::GetStateIndexForId(const std::string& id) const
{
    const CaptionState* state = GetStateForId(id);
    return state ? static_cast<int>(state - states.data()) : -1;
}

const CaptionState* CaptionScript::GetKeyStateAtScriptIndex(int index) const
{
    if (index < 0 || index >= std::ssize(stateScript) || stateScript[index] == CaptionState::HoldCommand)
        return nullptr;
    return GetStateForId(stateScript[index]);
}

const CaptionState* CaptionScript::GetPriorNonHoldState(int index)
{
    // Starting no later than the script's end keeps a large index in range. Entries that name no
    // known state are stepped over like Holds.
    for (int i = std::min(index, static_cast<int>(std::ssize(stateScript))) - 1; i >= 0; --i) {
        if (const CaptionState* state = GetKeyStateAtScriptIndex(i)) {
            priorNonHoldStateIndex = i;
            priorNonHoldState = state;
            return state;
        }
    }
    return nullptr;
}

const CaptionState* CaptionScript::GetStateAtScriptIndex(int index)
{
    if (index < 0 || index >= std::ssize(stateScript))
        return nullptr;
    if (stateScript[index] != CaptionState::HoldCommand)
        return GetStateForId(stateScript[index]);
    // The remembered state serves while the index is at most one past the last Hold read and not
    // before the state's own entry. For A, Hold, B, Hold: reading 1 remembers A, and 3 lies past 1
    // + 1, so the search runs again and finds B.
    if (!priorNonHoldState || index > priorHoldStateIndex + 1 || index < priorNonHoldStateIndex)
        GetPriorNonHoldState(index);
    priorHoldStateIndex = index;
    return priorNonHoldState;
}

const CaptionState* CaptionScript::StateAt(int scriptIndex, int offset, int stepCount)
{
    if (stateScript.empty() || scriptIndex < 0 || scriptIndex >= std::ssize(stateScript))
        return nullptr;
    // The clamp lets the ends blend with themselves: on entry 4 of 5 steps, offset 1 gives 4
    // again. stepCount must be at least 1, or the clamp's bounds cross.
    return GetStateAtScriptIndex(std::clamp(scriptIndex + offset, 0, stepCount - 1));
}

CaptionBlend CaptionScript::Blend(const CaptionClock& clock)
{
    CaptionBlend blend;
    // Takes the whole step beside the interpolated place, on the target's side. At 2.25, target 3
    // gives crossfade -0.75 and target 2 gives 0.25, yet both blend steps 2 and 3 with progress
    // 0.25, so turning round midway causes no jump.
    const int current = std::clamp(clock.targetStep, static_cast<int>(std::floor(clock.interpolatedStep)),
                                   static_cast<int>(std::ceil(clock.interpolatedStep)));
    blend.scriptIndex = current - startIndex;
    blend.crossfade = clock.interpolatedStep - static_cast<float>(current);
    if (blend.crossfade < 0) {
        blend.a = StateAt(blend.scriptIndex, -1, clock.stepCount);
        blend.b = StateAt(blend.scriptIndex, 0, clock.stepCount);
        blend.progress = blend.crossfade + 1;
    } else {
        blend.a = StateAt(blend.scriptIndex, 0, clock.stepCount);
        blend.b = StateAt(blend.scriptIndex, 1, clock.stepCount);
        blend.progress = blend.crossfade;
    }
    // At exactly 0.5 the rounding gives 0, so the earlier look still counts as the nearer.
    blend.q = RoundHalfEven(blend.progress) == 0 ? blend.a : blend.b;
    return blend;
}

bool BlendState(const CaptionBlend& blend, const CaptionFrame& place, CaptionState& comp)
{
    if (!blend.a || !blend.b || !blend.q)
        return false;
    const CaptionState& a = *blend.a;
    const CaptionState& b = *blend.b;
    const CaptionState& q = *blend.q;
    // Values with no halfway point come from the nearer look.
    comp.drawTail = q.drawTail;
    comp.vertAlign = q.vertAlign;
    comp.horzAlign = q.horzAlign;
    comp.skin = q.skin;
    const float scale = place.resolutionScale;
    if (scale == 0)
        return false;
    comp.dropShadow = {};
    comp.tailWidth = comp.tailHeight = comp.tailRotation = 0;
    comp.color = {};
    const Rect& frame = place.frame;
    if (frame.size.x <= 10 || frame.size.y <= 10)
        return false;

    const float t = Clamp01(blend.progress);
    // Each offset is converted before the mixing, so a look placed in pixels can blend with one
    // placed in percent.
    const Vec2 offset = Lerp(Offsets(a, q.drawTail, frame), Offsets(b, q.drawTail, frame), t);
    const Vec2 size = Lerp(a.layout.size, b.layout.size, t) * (2 * scale);
    comp.dropShadow = Lerp(a.dropShadow, b.dropShadow, t);
    comp.dropShadowColor = Lerp(a.dropShadowColor, b.dropShadowColor, t);
    comp.tailWidth = Lerp(a.tailWidth, b.tailWidth, t) * 2 * scale;
    comp.tailHeight = Lerp(a.tailHeight, b.tailHeight, t) * 2 * scale;
    comp.tailRotation = Lerp(a.tailRotation, b.tailRotation, t);
    comp.color = Lerp(a.color, b.color, t);
    comp.cornerRounding = Lerp(a.cornerRounding, b.cornerRounding, t);

    if (q.drawTail) {
        comp.layout = {offset, size};
        return true;
    }
    // Placed on the screen, y measured from its top.
    const float screenHeight = place.screen.size.y;
    Vec2 position;
    switch (q.horzAlign) {
    case CaptionHorzAlign::Left: position.x = frame.position.x + offset.x; break;
    case CaptionHorzAlign::Center:
        position.x = frame.position.x + frame.size.x * 0.5f - size.x * 0.5f + offset.x;
        break;
    case CaptionHorzAlign::Right: position.x = frame.position.x + frame.size.x - size.x - offset.x; break;
    }
    // Frames count y up from the bottom, so the top edge is turned over: screen height 1080, frame
    // y 100 and height 400 give 580.
    const float frameTop = screenHeight - (frame.position.y + frame.size.y);
    switch (q.vertAlign) {
    case CaptionVertAlign::Top: position.y = frameTop + offset.y; break;
    case CaptionVertAlign::Center: position.y = frameTop + frame.size.y * 0.5f - size.y * 0.5f + offset.y; break;
    case CaptionVertAlign::Bottom: position.y = screenHeight - frame.position.y - size.y - offset.y; break;
    }
    comp.layout = {{RoundHalfEven(position.x), RoundHalfEven(position.y)},
                   {RoundHalfEven(size.x), RoundHalfEven(size.y)}};
    return true;
}

std::string FillPlayerName(std::string text, const std::string& gamerTag)
{
    const std::string& name = gamerTag.empty() ? std::string("Player") : gamerTag;
    // The search goes on behind the inserted name, so a gamer tag that itself holds the mark is
    // not filled in again and the loop ends.
    for (std::size_t at = text.find(playerNameMark); at != std::string::npos;
         at = text.find(playerNameMark, at + name.size()))
        text.replace(at, playerNameMark.size(), name);
    return text;
}

} // namespace torvask
