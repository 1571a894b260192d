/*
 * Shows a comic's caption as the story moves between steps, in one of two ways. On the canvas,
 * Frame works out the blended state and passes it to a UIText bubble that is made and destroyed on
 * demand. In the legacy way, Render blends the script itself and draws the bubble, shadow and tail
 * directly. A subscription to step changes fades the colour that the canvas uses when useFade is
 * set, and it lasts while the caption is enabled.
 */
#include "cinematics/Caption.h"

#include "cinematics/SimplePanel.h"
#include "cinematics/UIText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Immediate.h"

#include <cmath>

namespace torvask {

namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float defaultFontSize = 36;

} // namespace

void Caption::Created()
{
    if (!panel)
        panel = GetObject().Get<SimplePanel>();
}

void Caption::Enabled()
{
    if (uiText)
        uiText->SetActive(true);
    if (!subscription)
        subscription =
            comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
}

void Caption::Disabled()
{
    if (uiText)
        uiText->SetActive(false);
    // Zeroing the handle as it is given up lets the next Enabled subscribe again.
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void Caption::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
    DestroyUICaption();
}

void Caption::Frame()
{
    if (IsEnabled())
        UpdateLayout();
    // The bubble follows the rendering method, so changing the method at run time swaps the output
    // on the next frame.
    if (renderingMethod == RenderingMethod::Canvas && !uiText)
        CreateUICaption();
    else if (renderingMethod == RenderingMethod::LegacyGUI && uiText)
        DestroyUICaption();
}

bool Caption::Calculate()
{
    blend = script.Blend({comic::TargetStep(), comic::InterpolatedStep(), comic::StepCount()});
    if (!panel)
        return false;
    const comic::Screen& screen = comic::CurrentScreen();
    if (!BlendState(blend, {panel->frameRect, screen.rect, screen.ResolutionScale()}, comp))
        return false;
    if (localizer) {
        comp.text = localizer->GetLocalizedText(blend.q->text);
        if (comp.text.empty())
            Log::Warning("ALERT: Could not find localized text for the caption on {}", GetObject().name);
    } else {
        comp.text = blend.q->text;
    }
    // Eases the tail out by a share of what is left: at 0.02 s a frame the share is 0.2, giving
    // 0.2, then 0.36. The clamp makes a frame of 0.1 s or longer land on 1 without overshooting.
    // The tail starts again from 0 whenever the caption is not fully opaque.
    if (blend.q->drawTail)
        tailProgress = blend.q->color.a == 1 ? tailProgress + (1 - tailProgress) * Clamp01(Time::RealDelta() * 10) : 0;
    return true;
}

void Caption::UpdateLayout()
{
    // Calculate comes first so that the state is refreshed even when there is no bubble to lay
    // out. It also fails without a panel, which the code below relies on.
    if (!Calculate() || renderingMethod != RenderingMethod::Canvas || !uiText)
        return;
    const float base = comp.skin ? comp.skin->fontSize : defaultFontSize;
    if (useFade)
        comp.color = currentColor;
    comp.text = FillPlayerName(std::move(comp.text), gamerTag);
    const comic::Screen& screen = comic::CurrentScreen();
    const float scale = screen.ResolutionScale();
    // The font size is doubled and scaled to pixels, then cut to a whole number: size 36 at a
    // scale of 1.5 gives 108.
    uiText->UpdateForCaptionState(comp, panel->frameRect, screen.rect, scale, static_cast<int>(2 * scale * base));
}

namespace {

ui::GuiStyle StyleOf(const CaptionState& state)
{
    ui::GuiStyle style;
    style.background = Color(1); // the skin's bubble, in the caption's colour
    if (!state.skin) {
        style.text.size = defaultFontSize;
        return style;
    }
    const CaptionSkin& skin = *state.skin;
    style.text.size = skin.fontSize;
    style.text.bold = skin.bold;
    style.text.italic = skin.italic;
    style.text.caps = skin.caps;
    style.text.align = skin.alignment;
    style.text.wrap = true;
    style.text.markup = false;
    style.textColor = skin.textColor;
    style.padding[0] = skin.paddingLeft;
    style.padding[1] = skin.paddingRight;
    style.padding[2] = skin.paddingTop;
    style.padding[3] = skin.paddingBottom;
    return style;
}

Rect Rounded(const Rect& rect)
{
    // Halves go to the even neighbour in the default rounding mode, so 10.5 becomes 10 and 11.5
    // becomes 12.
    return {{std::nearbyint(rect.position.x), std::nearbyint(rect.position.y)},
            {std::nearbyint(rect.size.x), std::nearbyint(rect.size.y)}};
}

} // namespace

// Rectangles from the top of the window, in units that the drawing's scale turns into layout units.
void Caption::Render(ui::ImmediateLayer& gui)
{
    const CaptionBlend look = script.Blend({comic::TargetStep(), comic::InterpolatedStep(), comic::StepCount()});
    const comic::Screen& screen = comic::CurrentScreen();
    const float S = screen.ResolutionScale();
    // A scale of 0 would be divided by below.
    if (!look.a || !look.b || !panel || S == 0)
        return;
    const CaptionState& a = *look.a;
    const CaptionState& b = *look.b;
    const CaptionState& q = *look.q;
    // Written as a negated test so that a size that is not a number is turned away along with a
    // tiny frame.
    if (!(panel->frameRect.size.x > 10 && panel->frameRect.size.y > 10))
        return;
    gui.scale = S;
    const Rect F{panel->frameRect.position / S, panel->frameRect.size / S};
    const float windowHeight = Input::ScreenSize().y / S;
    // The frame is measured from the bottom of the window and the drawing from the top. In a
    // window 720 high, a frame at 100 that is 500 high has its top at 120.
    const float frameTop = windowHeight - (F.position.y + F.size.y);

    const float t = Clamp01(look.progress);
    const auto offset = [&](const CaptionState& state) {
        // Percentages become lengths before the blend, so that two states with different units can
        // mix: 25 in a frame 640 wide is 160. With a tail the number is left as it is, because the
        // tail's branch reads it as a fraction of the frame.
        const bool pixelsX = state.offsetUnitsX == PositionUnits::Pixels || q.drawTail;
        const bool pixelsY = state.offsetUnitsY == PositionUnits::Pixels || q.drawTail;
        return Vec2(pixelsX ? state.layout.position.x : F.size.x * state.layout.position.x * 0.01f,
                    pixelsY ? state.layout.position.y : F.size.y * state.layout.position.y * 0.01f);
    };
    Vec2 at = Lerp(offset(a), offset(b), t);
    // Doubled, and not scaled further: the drawing's scale does that.
    const Vec2 size = Lerp(a.layout.size, b.layout.size, t) * 2.0f;
    const Vec2 shadow = Lerp(a.dropShadow, b.dropShadow, t) * 2.0f;
    const Color shadowColor = Lerp(a.dropShadowColor, b.dropShadowColor, t);
    const Color color = Lerp(a.color, b.color, t);
    // The gamer tag is not put in here: this path draws the text as the state has it.
    const std::string text = localizer ? localizer->GetLocalizedText(q.text) : q.text;
    const ui::GuiStyle style = StyleOf(q);
    const bool withShadow = shadow.x != 0 && shadow.y != 0;
    // The shadow borrows the caption's opacity in place of its own, so both fade together.
    const Color shade(Vec3(shadowColor), color.a);

    if (!q.drawTail) {
        switch (q.horzAlign) {
        case CaptionHorzAlign::Left: at.x = F.position.x + at.x; break;
        case CaptionHorzAlign::Center: at.x = at.x + F.position.x + F.size.x * 0.5f - size.x * 0.5f; break;
        // Offsets from the right and the bottom count inwards: in a frame 640 wide that starts at
        // 0, a box of 200 with an offset of 20 begins at 420.
        case CaptionHorzAlign::Right: at.x = F.position.x + F.size.x - size.x - at.x; break;
        }
        switch (q.vertAlign) {
        case CaptionVertAlign::Top: at.y = frameTop + at.y; break;
        case CaptionVertAlign::Center: at.y = at.y + frameTop + F.size.y * 0.5f - size.y * 0.5f; break;
        case CaptionVertAlign::Bottom: at.y = frameTop + F.size.y - size.y - at.y; break;
        }
        const Rect layout{at, size};
        if (withShadow) {
            gui.color = shade;
            // Drawn without text, so only the bubble casts a shadow.
            gui.DrawLabel({layout.position + shadow, layout.size}, {}, style);
        }
        gui.color = color;
        gui.DrawLabel(Rounded(layout), text, style);
    } else {
        const float T = 2 * Lerp(a.tailHeight, b.tailHeight, t);
        const float W = 2 * Lerp(a.tailWidth, b.tailWidth, t);
        const float degrees = Lerp(a.tailRotation, b.tailRotation, t);
        const float R = degrees * degToRad;
        pixelPosition = {{at.x * F.size.x + F.position.x, frameTop + at.y * F.size.y}, size};
        const float w = size.x, h = size.y;
        // Runs from half the width when the cosine is 0 to half the height when it is 1 or -1: a
        // bubble of 200 by 100 gives 100 and 50.
        const float r = 0.5f * w + (0.5f * h - 0.5f * w) * std::min(std::abs(std::cos(R)), 1.0f);
        // With a tail of 100 and r of 50 this is 100 + 0.1875 * 50 = 109.375, the distance from
        // the tail's tip to the bubble's centre.
        const float reach = T + 0.5f * (T / 200 * 0.75f) * r;
        const float towards = R + rotOffset * degToRad;
        tailTipOffset = Vec2(std::cos(towards), std::sin(towards)) * reach;
        tailProgress = q.color.a == 1 ? tailProgress + (1 - tailProgress) * Clamp01(Time::RealDelta() * 10) : 0;
        // The tail is drawn in a turned frame, so its shadow's offset is turned back by the same
        // angle to fall the same way on the screen as the bubble's.
        dropShadowOffset = {shadow.x * std::cos(-R) - shadow.y * std::sin(-R),
                            shadow.x * std::sin(-R) + shadow.y * std::cos(-R)};
        const Vec2 tip = pixelPosition.position;
        const bool tailShown = q.color.a == 1 && q.tail;
        const auto centredAt = [&](Vec2 centre) { return Rect{centre - size * 0.5f, size}; };
        if (withShadow) {
            gui.color = shade;
            // Scaling the offset by the opacity makes the shadow slide out from under the bubble
            // as it fades in.
            gui.DrawLabel(centredAt(tip + tailTipOffset + shadow * color.a), {}, style);
        }
        gui.rotation = degrees;
        gui.pivot = tip;
        if (withShadow && tailShown) {
            gui.color = shade;
            gui.DrawTexture({dropShadowOffset + tip - Vec2(0.5f * W, T), {W, T * tailProgress}}, q.tail);
        }
        gui.color = color;
        // The top edge stays a tail's length from the tip and the height grows, so the tail
        // extends towards the tip.
        if (tailShown)
            gui.DrawTexture({tip - Vec2(0.5f * W, T), {W, T * tailProgress}}, q.tail);
        // Reset before the label so that the bubble and its text stay upright, and drawn after the
        // tail so that they cover its root.
        gui.rotation = 0;
        gui.DrawLabel(centredAt(tip + tailTipOffset), text, style);
    }
    // The layer keeps these settings between calls, so they are put back for whatever is drawn
    // next.
    gui.color = Color(1);
    gui.scale = 1;
}

void Caption::HandleTargetStepChanged(int /*oldStep*/, int newStep)
{
    const Color to = newStep == targetStep ? targetColor : Color(0);
    // Starts from the present colour, so a step change in the middle of a fade turns it around
    // without a jump.
    Tweens::Field(*this, currentColor, to, fadeSeconds).SetRealTime();
}

void Caption::CreateUICaption()
{
    if (maskArea && IsEnabled()) {
        auto& bubble = maskArea->Add<UIText>(GetObject().name + "Caption");
        // Has to be set before the layout call, which returns early without a bubble. Laying out
        // at once spares the new bubble a frame without its state.
        uiText = bubble;
        UpdateLayout();
    }
}

void Caption::DestroyUICaption()
{
    if (uiText)
        uiText->Destroy();
    // Frame and Enabled test this handle, and clearing it lets Frame make a new bubble later.
    uiText = nullptr;
}

} // namespace torvask
