/*
 * Turns queued touch and key events into a picture of the input that BeginFrame renews once a
 * frame. Each Apply changes that picture or refuses an event that would hide an earlier one, and a
 * refused event waits with all that follow it. A quick tap is thus seen going down in one frame
 * and up in a later one.
 */
#include "engine/input/Input.h"

namespace torvask {

const TouchPoint* Input::FindTouch(int id)
{
    const auto match = std::ranges::find(Self().touches, id, &TouchPoint::id);
    return match == Self().touches.end() ? nullptr : &*match;
}

const Input::Key& Input::KeyNamed(std::string_view name)
{
    // Stands in for a key that has never been fed, so the queries need no test for a missing one.
    static const Key untouched;
    const auto match = std::ranges::find(Self().keys, name, &Key::name);
    return match == Self().keys.end() ? untouched : *match;
}

bool Input::KeyHeld(std::string_view name)
{
    return KeyNamed(name).held;
}

bool Input::KeyPressed(std::string_view name)
{
    const Key& key = KeyNamed(name);
    return key.changed && key.held;
}

bool Input::KeyReleased(std::string_view name)
{
    const Key& key = KeyNamed(name);
    return key.changed && !key.held;
}

bool Input::KeyRepeated(std::string_view name)
{
    return KeyNamed(name).repeated;
}

void Input::FeedTouch(int id, FingerAction action, Vec2 position, bool synthetic)
{
    pendingTouches.push_back({id, action, position, synthetic});
}

void Input::EndTouches()
{
    for (const TouchPoint& touch : touches)
        FeedTouch(touch.id, FingerAction::Up, touch.position, touch.synthetic);
    // Covers fingers whose Down is still waiting. The count is fixed beforehand and elements are
    // reached by index, because FeedTouch appends to this same vector.
    for (std::size_t index = 0, count = pendingTouches.size(); index < count; ++index)
        if (pendingTouches[index].action == FingerAction::Down)
            FeedTouch(pendingTouches[index].id, FingerAction::Up, pendingTouches[index].position,
                      pendingTouches[index].synthetic);
}

void Input::FeedKey(std::string_view name, bool down)
{
    pendingKeys.push_back({std::string(name), down});
}

template <class Event>
void Input::ApplyPending(std::vector<Event>& events)
{
    // Stopping at the first refusal keeps the events in order, across all fingers or keys.
    auto next = events.begin();
    while (next != events.end() && Apply(*next))
        ++next;
    events.erase(events.begin(), next);
}

void Input::BeginFrame()
{
    typed = pendingText;
    pendingText.clear();
    wheel = std::exchange(pendingWheel, 0.0f);

    for (Key& key : keys)
        key.changed = key.repeated = false;
    ApplyPending(pendingKeys);

    // Needs the new key states from above, and must come before the touches are applied so that
    // what it feeds can join this frame.
    desktop.Update(*this);

    std::erase_if(touches, [](const TouchPoint& touch) { return touch.phase == TouchPhase::Ended; });
    for (TouchPoint& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    ApplyPending(pendingTouches);
}

bool Input::Apply(const TouchEvent& event)
{
    const auto touch = std::ranges::find(touches, event.id, &TouchPoint::id);
    if (touch == touches.end()) {
        if (event.action == FingerAction::Down)
            touches.push_back({event.id, TouchPhase::Began, event.position, {}, event.position, event.synthetic});
        // A Move or Up of an unlisted finger is dropped, yet reported as done, or it would block
        // the queue.
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        return false;
    // The finger was lifted unseen: the old touch ends where it was, and the new one begins in the next frame.
    if (event.action == FingerAction::Down) {
        touch->phase = TouchPhase::Ended;
        return false;
    }
    // Several moves in one frame add up: 5 and then 3 to the right give a delta of 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.action == FingerAction::Up)
        touch->phase = TouchPhase::Ended;
    else if (touch->delta != Vec2(0))
        touch->phase = TouchPhase::Moved;
    return true;
}

bool Input::Apply(const KeyEvent& event)
{
    auto key = std::ranges::find(keys, event.name, &Key::name);
    if (key == keys.end())
        key = keys.insert(key, Key{event.name});
    // One change a frame for each key: with Down and Up queued together, the Up waits and
    // KeyReleased is true a frame later. Repeated Downs of a held key change nothing and pass.
    if (key->changed)
        return false;
    key->changed = key->held != event.down;
    key->held = event.down;
    key->repeated = event.down;
    return true;
}

} // namespace torvask
