/*
 * Turns a steering wish into input for the game, with one class for each control scheme and one
 * for the keyboard; Hands::For and Hands::OnKeyboard pick it. The touch schemes share Fingers,
 * which remembers where the steering finger is, so that Press knows whether to put it down or move
 * it. Touch, gesture and keyboard hands answer a wish for grip differently from one for a drift,
 * while tilt and tap hands only follow its steering.
 */
#include "bot/Hands.h"

#include "client/GameClient.h"

#include <algorithm>
#include <cmath>

namespace torvask {
namespace {

constexpr int steeringFinger = 0;
constexpr int secondFinger = 1;
constexpr int thirdFinger = 2;

// Twice the arcsine, in degrees: 0.5 gives 60. The clamp keeps asin inside its domain and the
// result within about 89 degrees either way.
float DegreesOf(float steering)
{
    return 2 * std::asin(std::clamp(steering, -0.7f, 0.7f)) * 57.29578f;
}

// How much of the wish lies on its side, kept within limits.
float OnSide(const SteeringWish& wish, float least, float most)
{
    // A side of -1 flips the wish before the limits and back after them: steering -0.3 within 0.11
    // to 0.13 becomes -0.13, and a wish for the other side becomes the least, -0.11.
    const float side = static_cast<float>(wish.side);
    return side * std::clamp(wish.steering * side, least, most);
}

class Fingers : public Hands {
public:
    explicit Fingers(GameClient& client)
        : game(client), width(static_cast<float>(client.Options().width)),
          height(static_cast<float>(client.Options().height))
    {
    }

    void LetGo() override
    {
        if (finger)
            game.Touch("up", finger->x, finger->y, steeringFinger);
        finger.reset();
    }

    // The brake is two fingers down. A finger that steers is one of them; without it a third
    // stands in, and usedThirdFinger makes the release lift the same ones.
    void HoldBrake(bool hold) override
    {
        const char* phase = hold ? "down" : "up";
        if (hold ? !finger : usedThirdFinger)
            game.Touch(phase, width / 2, RestY(), thirdFinger);
        usedThirdFinger = hold && !finger;
        game.Touch(phase, width / 2, RestY(), secondFinger);
    }

protected:
    struct Place {
        float x;
        float y;
    };

    float RestY() const { return height * 0.6f; }

    void Press(float x, float y)
    {
        game.Touch(finger ? "move" : "down", x, y, steeringFinger);
        if (!finger)
            strokeStart = x;
        finger = {x, y};
    }

    void SwipeUp()
    {
        if (!finger)
            Press(width / 2, RestY());
        // Ends above the point where the stroke began, so that the stroke as a whole runs straight
        // up: on a height of 720, from 432 to 252.
        Press(strokeStart, RestY() - height / 4);
        LetGo();
        game.WaitFrames(2);
    }

    GameClient& game;
    const float width;
    const float height;
    std::optional<Place> finger;

private:
    float strokeStart = 0;
    bool usedThirdFinger = false;
};

class TouchHands : public Fingers {
public:
    using Fingers::Fingers;

    void Steer(const SteeringWish& wish, float) override
    {
        if (wish.grip && drifted)
            LetGo();
        Press(width / 2 + (wish.grip ? GripOffset(wish) : DriftOffset(wish)), RestY());
        drifted = !wish.grip;
    }

    void FireNitro() override
    {
        SwipeUp();
        drifted = false;
    }

private:
    float GripOffset(const SteeringWish& wish) const
    {
        // On a height of 720, steering 0.1 is 11.5 degrees and 23 pixels; the limit is 197 on a
        // width of 1280.
        return std::clamp(DegreesOf(wish.steering) * 2 * height / 720, -width / 6.5f, width / 6.5f);
    }

    // A shallow drift from inside the centre band where that will do, and otherwise a deep one from beyond a sixth.
    float DriftOffset(const SteeringWish& wish) const
    {
        const float side = static_cast<float>(wish.side);
        const bool deep = !drifted || wish.steering * side > (wish.againstBend ? 0.09f : 0.2f);
        if (!deep)
            return side * width / 8.3f;
        // On a width of 1280 the least, 0.11, is 12.6 degrees and 231 pixels, past a sixth of the
        // width, 213.
        return DegreesOf(OnSide(wish, 0.11f, wish.againstBend ? 0.29f : 0.13f)) / 35 * width / 2;
    }

    bool drifted = false;
};

class GestureHands : public Fingers {
public:
    using Fingers::Fingers;

    void Steer(const SteeringWish& wish, float) override
    {
        // The finger must rest in the middle for a frame before it moves, since the drag is
        // measured from there.
        if (!finger) {
            Press(width / 2, RestY());
            game.WaitFrames(1);
        }
        // The wheel turns as far as the finger has been dragged since it went down, in the middle of the screen.
        const float degrees = wish.grip ? std::clamp(DegreesOf(wish.steering) / 4, -gripBand, gripBand)
                                        : DegreesOf(OnSide(wish, 0.13f, wish.againstBend ? 0.4f : 0.15f));
        // Dragging left steers right: 12 degrees are 154 pixels to the left on a width of 1280.
        Press(width / 2 - degrees / 100 * width, RestY());
    }

    void FireNitro() override { SwipeUp(); }

private:
    /// Degrees of turn that keep the grip: the car drifts beyond 13.5.
    static constexpr float gripBand = 12;
};

// Tilt and Tap: the nitro has a button.
class ButtonHands : public Fingers {
public:
    using Fingers::Fingers;

    void FireNitro() override
    {
        LetGo();
        game.WaitFrames(1);
        if (const auto buttons = game.Buttons("UseNitro"); !buttons.empty())
            game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
    }

protected:
    // From -1 to 1.
    static float Deflection(const SteeringWish& wish)
    {
        return DegreesOf(std::clamp(wish.steering, -0.5f, 0.5f)) / 100;
    }
};

class TiltHands : public ButtonHands {
public:
    using ButtonHands::ButtonHands;

    void Steer(const SteeringWish& wish, float) override { game.Ask("tilt", {{"x", Deflection(wish)}}); }
    void LetGo() override { game.Ask("tilt", {{"x", 0}}); }
};

class TapHands : public ButtonHands {
public:
    using ButtonHands::ButtonHands;

    // Feathers the button of the wanted side, with a feel for how far the wheel has wound on.
    void Steer(const SteeringWish& wish, float seconds) override
    {
        // Two fingers down are the brake, and a third on a button would lift it; the wheel is still meanwhile anyway.
        if (braking)
            return;
        const float wanted = Deflection(wish);
        // wound estimates where the wheel stands. Wanting 0.3 from 0.1 presses the right button;
        // from 0.5 it lets go and the wheel unwinds, as 0.3 does not lie on the left.
        const int side = wanted > wound ? 1 : -1;
        const bool presses = wanted * static_cast<float>(side) > 0;
        if (!presses || held != side)
            LetGo();
        if (presses && !finger)
            PressButton(side);
        // In 0.1 s a held button adds 0.35 on its side, and a released one takes off up to 0.22
        // without passing zero.
        wound += finger ? static_cast<float>(side) * windRate * seconds
                        : std::clamp(-wound, -unwindRate * seconds, unwindRate * seconds);
    }

    void HoldBrake(bool hold) override
    {
        // With the steering finger up, the base class brakes with two fingers of its own.
        if (hold)
            LetGo();
        braking = hold;
        Fingers::HoldBrake(hold);
    }

private:
    static constexpr float windRate = 3.5f;
    static constexpr float unwindRate = 2.2f;

    void PressButton(int side)
    {
        std::vector<SeenWidget>& known = side < 0 ? left : right;
        if (known.empty())
            known = game.Buttons(side < 0 ? "Left" : "Right");
        if (!known.empty())
            Press(known[0].CentreX(), known[0].CentreY());
        held = side;
    }

    std::vector<SeenWidget> left;
    std::vector<SeenWidget> right;
    int held = 0;
    float wound = 0;
    bool braking = false;
};

class KeyHands : public Hands {
public:
    explicit KeyHands(GameClient& client) : game(client) {}

    // Taps keep the grip. One long press starts a drift, which lasts while the keys are never left for long.
    void Steer(const SteeringWish& wish, float seconds) override
    {
        const float least = wish.grip ? 0.15f : 0.07f;
        // While a key is down for a drift not yet begun, nothing is changed, so that the press
        // grows long enough.
        const bool startsDrift = !wish.grip && !drifting && !held.empty();
        const bool keepsDrift = !wish.grip && held.empty() && unchanged > 0.25f;
        if (keepsDrift)
            Hold(wish.side > 0 ? "Right" : "Left");
        else if (!startsDrift)
            Hold(wish.steering > least ? "Right" : wish.steering < -least ? "Left" : "");
        unchanged += seconds;
        // A key held for more than 0.57 s starts the drift; no key for as long ends it.
        if (unchanged > 0.57f)
            drifting = !held.empty();
    }

    void FireNitro() override { game.PressKey("Up"); }
    void LetGo() override { Hold(""); }
    void HoldBrake(bool hold) override { game.Key("Space", hold); }

private:
    void Hold(const std::string& key)
    {
        if (key == held)
            return;
        if (!held.empty())
            game.Key(held, false);
        if (!key.empty())
            game.Key(key, true);
        held = key;
        unchanged = 0;
    }

    GameClient& game;
    std::string held;
    float unchanged = 0; // seconds
    bool drifting = false;
};

} // namespace

std::unique_ptr<Hands> Hands::OnKeyboard(GameClient& game)
{
    return std::make_unique<KeyHands>(game);
}

std::unique_ptr<Hands> Hands::For(Scheme scheme, GameClient& game)
{
    switch (scheme) {
    case Scheme::Tilt: return std::make_unique<TiltHands>(game);
    case Scheme::Tap: return std::make_unique<TapHands>(game);
    case Scheme::Gestures: return std::make_unique<GestureHands>(game);
    case Scheme::Touch: break;
    }
    return std::make_unique<TouchHands>(game);
}

} // namespace torvask
