// Buttons and toggles. They sink when pressed, light up under the mouse and turn grey when disabled.
#pragma once

#include "engine/ui/Control.h"

namespace torvask::ui {

class Button : public Control {
public:
    /// True when the first finger comes down, false when the last one goes, wherever it is by then.
    std::function<void(bool pressed)> onPress;
    /// A finger came down and lifted on the button.
    std::function<void()> onClick;
    /// Shows the pressed look without a finger, for a key that stands in for it.
    bool lit = false;

    bool IsPressed() const { return fingers > 0; }
    /// That of its first label.
    std::string PlainText() const override;

protected:
    bool ReadKey(const Key& key) override;
    void Dress(Place& place) const override;
    void FingerDown(Vec2 point) override;
    void FingerUp(bool clicked) override;
    virtual void Click();

private:
    int fingers = 0;
    double releasedAt = -1;
    bool silent = false;
};

/// Shows its child "On" or its child "Off". Of the siblings that share a group, a click leaves only one on.
class Toggle : public Button {
public:
    /// Called for the player's changes, not for SetOn.
    std::function<void(bool on)> onChange;

    bool IsOn() const { return on; }
    void SetOn(bool value);

protected:
    bool ReadKey(const Key& key) override;
    void Refresh() override;
    void Click() override;

private:
    void TurnOffGroup(bool notify);

    std::string group;
    bool on = false;
};

} // namespace torvask::ui
