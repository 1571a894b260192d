// Takes typed text once it is tapped. Its label "Value" shows the text, and its label "Hint" stands in while empty.
#pragma once

#include "engine/ui/Control.h"

namespace torvask::ui {

class TextField : public Control {
public:
    /// Called for the player's changes, not for SetValue.
    std::function<void(const std::string& value)> onChange;
    /// Return was pressed in a field of one line.
    std::function<void()> onSubmit;

    const std::string& Value() const { return value; }
    void SetValue(std::string_view text);
    /// A secret field (a password) shows a dot for each character, to the screen and to anyone reading it.
    std::string PlainText() const override { return secret ? Shown() : value; }

    void Focus();
    bool HasFocus() const;

protected:
    bool ReadKey(const Key& key) override;
    void Refresh() override;
    void Dress(Place& place) const override;
    void Draw(Painter& painter) const override;
    void FingerUp(bool clicked) override;

private:
    friend class Pointers;

    /// Takes this frame's keys. False once the typing is over.
    bool Type();
    void Append(std::string_view text);
    std::string Shown() const;

    std::string value;
    int limit = 64;
    bool multiline = false;
    bool secret = false;
};

} // namespace torvask::ui
