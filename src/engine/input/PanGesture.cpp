/*
 * Follows one finger by its id once it has left the dead zone. The pan ends, with a zero delta,
 * when that finger lifts, is no longer found or is joined by a second.
 */
#include "engine/input/PanGesture.h"

#include "engine/input/Input.h"

namespace torvask {

PanGesture::State PanGesture::Update()
{
    delta = {};
    if (finger) {
        const TouchPoint* touch = Input::FindTouch(*finger);
        if (touch && touch->phase != TouchPhase::Ended && Input::TouchCount() == 1) {
            delta = touch->delta;
            return State::Moving;
        }
        finger.reset();
        return State::Ended;
    }
    if (Input::TouchCount() != 1)
        return State::Idle;
    const TouchPoint& touch = Input::Touches().front();
    // Measured from the start position, not per frame, so a slow drag adds up too.
    if (touch.phase != TouchPhase::Moved || glm::distance(touch.position, touch.startPosition) < deadZone)
        return State::Idle;
    finger = touch.id;
    delta = touch.delta;
    return State::Began;
}

} // namespace torvask
