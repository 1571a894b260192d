// What the player does, as the game sees it in this frame: touches, keys, typed text and tilt.
//
// Positions are in layout units from the top left, y down: the screen is 720 high and as wide as its shape makes it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/input/DesktopMapping.h"
#include "engine/math/Math.h"

#include <span>
#include <string>
#include <string_view>

namespace torvask {

inline constexpr float layoutHeight = 720;

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger is listed from the frame it Began to the frame it Ended, and those are never the same frame.
struct TouchPoint {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta; ///< since the last frame
    Vec2 startPosition;
    /// Made up by the desktop mapping (steering keys, second finger, pinch): widgets ignore it.
    bool synthetic = false;
};

class Input : public System {
public:
    /// Oldest first.
    static std::span<const TouchPoint> Touches() { return Self().touches; }
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Null when that finger is not on the screen.
    static const TouchPoint* FindTouch(int id);

    /// Keys go by SDL's names: "Escape", "Space", "Left", "A", "Return", "Backspace", "F2".
    static bool KeyHeld(std::string_view name);
    static bool KeyPressed(std::string_view name);
    static bool KeyReleased(std::string_view name);
    /// As KeyPressed, and again at the keyboard's repeat rate.
    static bool KeyRepeated(std::string_view name);
    /// UTF-8.
    static const std::string& TypedText() { return Self().typed; }

    /// The accelerometer in g; x is positive with the right edge down.
    static Vec3 Tilt() { return Self().tilt; }
    /// Where the mouse is; empty on a touch screen.
    static std::optional<Vec2> Hover() { return Self().hover; }
    /// Notches turned in this frame, positive away from the player.
    static float Wheel() { return Self().wheel; }
    /// False once a real finger has touched the screen, until a key or the mouse is used again.
    static bool OnDesktop() { return Self().onDesktop; }

    static Vec2 ScreenSize() { return Vec2(Self().pixels) / PixelsPerUnit(); }
    static glm::ivec2 ScreenPixels() { return Self().pixels; }
    static float PixelsPerUnit() { return static_cast<float>(Self().pixels.y) / layoutHeight; }

    /// How the keyboard and the mouse stand in for fingers.
    static DesktopMapping& Desktop() { return Self().desktop; }

    // The window, the driver and the desktop mapping feed these. They show from the next frame on.
    enum class FingerAction { Down, Move, Up };
    void FeedTouch(int id, FingerAction action, Vec2 position, bool synthetic = false);
    /// Lifts every finger where it is: after a loss of focus none of their ends would be seen.
    void EndTouches();
    void FeedKey(std::string_view name, bool down);
    void FeedText(std::string_view text) { pendingText += text; }
    void FeedTilt(Vec3 value) { tilt = value; }
    void FeedHover(std::optional<Vec2> position) { hover = position; }
    void FeedWheel(float notches) { pendingWheel += notches; }
    void SetOnDesktop(bool value) { onDesktop = value; }
    void SetScreenPixels(glm::ivec2 size) { pixels = glm::max(size, 1); }

    void BeginFrame() override;

private:
    struct TouchEvent {
        int id;
        FingerAction action;
        Vec2 position;
        bool synthetic;
    };
    struct KeyEvent {
        std::string name;
        bool down;
    };
    struct Key {
        std::string name;
        bool held = false;
        bool changed = false;
        bool repeated = false;
    };

    static Input& Self() { return Engine::Get<Input>(); }
    static const Key& KeyNamed(std::string_view name);

    // These return false for an event that must wait for the next frame.
    bool Apply(const TouchEvent& event);
    bool Apply(const KeyEvent& event);
    template <class Event>
    void ApplyPending(std::vector<Event>& events);

    std::vector<TouchEvent> pendingTouches;
    std::vector<KeyEvent> pendingKeys;
    std::string pendingText;
    float pendingWheel = 0;

    std::vector<TouchPoint> touches;
    std::vector<Key> keys;
    std::string typed;
    Vec3 tilt;
    std::optional<Vec2> hover;
    float wheel = 0;
    bool onDesktop = true;
    glm::ivec2 pixels{1280, 720};
    DesktopMapping desktop;
};

} // namespace torvask
