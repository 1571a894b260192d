/*
 * Each frame turns ended touches and repeated keys into single steps of the comic, hands on the
 * tilt as a share of a full tilt, and then moves the pages by real time. Touches and keys both end
 * in Turn, which drops a step that would leave the comic.
 */
#include "engine/comic/ComicReader.h"

#include "engine/comic/Comic.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <cmath>

namespace torvask::comic {

namespace {

constexpr std::string_view forwardKeys[] = {"Right", "Space", "Return", "PageDown", "D"};
constexpr std::string_view backKeys[] = {"Left", "PageUp", "Backspace", "A"};

bool AnyRepeated(std::span<const std::string_view> keys)
{
    for (const std::string_view key : keys)
        if (Input::KeyRepeated(key))
            return true;
    return false;
}

} // namespace

void ComicReader::Frame()
{
    if (reading) {
        ReadTouches();
        ReadKeys();
    }
    const Vec3 tilt = Input::Tilt();
    SetTilt({tilt.x / fullTilt, tilt.y / fullTilt});
    Follow(Time::RealDelta());
}

void ComicReader::ReadTouches()
{
    for (const TouchPoint& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended || touch.synthetic || ui::Ui::Owns(touch.id))
            continue;
        if (ownsPoint && ownsPoint(touch.startPosition))
            continue;
        const Vec2 moved = touch.position - touch.startPosition;
        // With the default distances, 70 across and 20 up is a swipe, 5 across is a tap, and 30
        // across is neither and turns nothing.
        if (std::abs(moved.x) >= swipeDistance && std::abs(moved.x) > std::abs(moved.y))
            Turn(moved.x < 0 ? 1 : -1); // the next page comes in from the right
        else if (glm::length(moved) < tapDistance)
            Turn(1);
    }
}

void ComicReader::ReadKeys()
{
    if (ui::Ui::IsTyping())
        return;
    if (AnyRepeated(forwardKeys))
        Turn(1);
    else if (AnyRepeated(backKeys))
        Turn(-1);
}

void ComicReader::Turn(int by)
{
    const int next = TargetStep() + by;
    // Checked here because SetTargetStep clamps and raises the step change even for the current
    // step, so a turn past the end would still be announced.
    if (next >= 0 && next < StepCount())
        SetTargetStep(next);
}

} // namespace torvask::comic
