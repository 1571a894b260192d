/*
 * Feeds made-up touches and tilt to Input from the keys and the wheel. Input::BeginFrame calls
 * Update after applying the keys and before applying the touches, so a key can act in the frame
 * that shows it. Each Finger remembers what it last fed, so Hold and Lift can be called every
 * frame and send only changes. The first finger must be settled before the second, which reads
 * whether it is down.
 */
#include "engine/input/DesktopMapping.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace torvask {
namespace {

// In layout units from the middle to each finger, so at rest the two are 400 apart.
constexpr float restingSpread = 200;
constexpr float spreadPerNotch = 40;
constexpr float spreadPerFrame = 10;

Vec2 RestingPlace()
{
    return Input::ScreenSize() * Vec2(0.5f, 0.75f);
}

// Made-up touches are left out, or the mapping's own fingers would count as real ones and make it
// let go.
bool RealFingerIsDown()
{
    return std::ranges::any_of(
        Input::Touches(), [](const TouchPoint& touch) { return !touch.synthetic && touch.phase != TouchPhase::Ended; });
}

} // namespace

void DesktopMapping::Finger::Hold(Input& input, Vec2 at)
{
    if (!down || at != position)
        input.FeedTouch(id, down ? Input::FingerAction::Move : Input::FingerAction::Down, at, true);
    down = true;
    position = at;
}

void DesktopMapping::Finger::Lift(Input& input)
{
    if (std::exchange(down, false))
        input.FeedTouch(id, Input::FingerAction::Up, position, true);
}

int DesktopMapping::SteeringKeys()
{
    return (Input::KeyHeld("Right") || Input::KeyHeld("D")) - (Input::KeyHeld("Left") || Input::KeyHeld("A"));
}

bool DesktopMapping::UpPressed()
{
    return Input::KeyPressed("Up") || Input::KeyPressed("W");
}

bool DesktopMapping::SecondFingerHeld()
{
    return Input::KeyHeld("Space") || Input::KeyHeld("Down") || Input::KeyHeld("S") || Input::KeyHeld(rightButton);
}

void DesktopMapping::Update(Input& input)
{
    SteerByFinger(input);
    SteerByTilt(input);
    HoldSecondFinger(input);
    Pinch(input);
}

void DesktopMapping::SteerByFinger(Input& input)
{
    const bool steers = steering == Steering::Finger || steering == Steering::ReversedFinger;
    const int side = !steers ? 0 : steering == Steering::Finger ? SteeringKeys() : -SteeringKeys();
    const bool braking = steering != Steering::None && SecondFingerHeld();
    // UpPressed holds for one frame only, but a swipe needs a finger that is already down. The
    // wish is therefore kept: one frame puts the finger down, the next flings it up. Braking
    // cancels it.
    swipeWanted = steers && !braking && (swipeWanted || UpPressed());
    idleSeconds = side != 0 || braking ? 0 : idleSeconds + Time::RealDelta();

    const Vec2 rest = RestingPlace();
    if (swipeWanted && first.down) {
        // Far enough up to count as a swipe wherever the finger has glided to.
        first.position.y -= Input::ScreenSize().x;
        first.Lift(input);
        swipeWanted = false;
        return;
    }
    const bool lingering = steers && first.down && idleSeconds < fingerLinger;
    if (RealFingerIsDown() || !(side != 0 || braking || swipeWanted || lingering)) {
        first.Lift(input);
        offset = 0;
        heldSide = 0;
        pastHalt = false;
        swipeWanted = false;
        return;
    }
    // Input drops an ended touch only after this Update, so the finger stays away for one whole
    // frame between two strokes.
    if (!first.down && Input::FindTouch(first.id))
        return; // its last stroke is still ending
    if (first.down)
        Glide(side);
    else if (steering == Steering::ReversedFinger)
        offset = 0; // a drag counts from where it began
    first.Hold(input, rest + Vec2(offset * Input::ScreenSize().x, 0));
}

void DesktopMapping::Glide(int side)
{
    heldSeconds = std::exchange(heldSide, side) == side ? heldSeconds + Time::RealDelta() : 0;
    // Once passed, the halt stays passed until the stroke is reset, even if the key changes. With
    // fingerHaltSeconds at 0 any key passes it at once.
    pastHalt = pastHalt || (side != 0 && heldSeconds >= fingerHaltSeconds);
    const float speed = offset * side >= fingerDart ? fingerCreep : fingerSpeed;
    // With no key the target is 0, so the finger glides back to the middle. At 2.2 widths a second
    // it covers about 0.037 of the width in a frame.
    offset = MoveTowards(offset, side * (pastHalt ? fingerReach : fingerHalt), speed * Time::RealDelta());
}

void DesktopMapping::SteerByTilt(Input& input)
{
    const float target = steering == Steering::Tilt ? SteeringKeys() * tiltReach : 0;
    if (tilt == target)
        return; // leaves a real accelerometer's reading alone
    tilt = MoveTowards(tilt, target, tiltSpeed * Time::RealDelta());
    input.FeedTilt({tilt, 0, 0});
}

void DesktopMapping::HoldSecondFinger(Input& input)
{
    const bool wanted =
        steering == Steering::None ? Input::KeyHeld(rightButton) || Input::KeyHeld("Space") : SecondFingerHeld();
    if (wanted && (first.down || RealFingerIsDown()))
        second.Hold(input, RestingPlace());
    else
        second.Lift(input);
}

void DesktopMapping::Pinch(Input& input)
{
    const bool begins = !pinching[0].down;
    if (begins)
        pinchSpread = pinchTarget = restingSpread;
    // The lower bound keeps the two fingers from meeting or crossing.
    if (wheelPinches && !RealFingerIsDown())
        pinchTarget = std::max(pinchTarget + Input::Wheel() * spreadPerNotch, spreadPerFrame);
    if (pinchSpread == pinchTarget) {
        pinching[0].Lift(input);
        pinching[1].Lift(input);
        return;
    }
    // The first frame only puts the fingers down. One notch takes them from 200 to 240 over the
    // next four frames, and the frame after that lifts them.
    if (!begins)
        pinchSpread = MoveTowards(pinchSpread, pinchTarget, spreadPerFrame);
    const Vec2 middle = Input::ScreenSize() * 0.5f;
    pinching[0].Hold(input, middle - Vec2(pinchSpread, 0));
    pinching[1].Hold(input, middle + Vec2(pinchSpread, 0));
}

} // namespace torvask
