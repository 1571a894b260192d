// The kinds of control that both settings screens are made of. Each shows one value of the record and writes it back.
#pragma once

#include "engine/ui/Forward.h"
#include "ui/widgets/ToggleButton.h"

#include <functional>
#include <string_view>
#include <vector>

namespace torvask {

/// The controls of one screen, bound by their names in its layout.
class SettingControls {
public:
    /// Shows every value as it is now.
    void Refresh() const;

    /// `write` takes the slider's position, 0 to 1. The label "Percent" inside it follows.
    void AddSlider(ui::Slider& slider, std::function<float()> read, std::function<void(float)> write);
    void AddSwitch(ui::Toggle& toggle, bool& value, std::function<void()> changed = {});
    /// The children of `row` are the choices, in the order of the enumeration. `chosen` runs for every click.
    template <class Enum>
    void AddChoice(const ui::Widget& row, Enum& value, std::function<void()> chosen = {})
    {
        AddOptions(
            row, [&value] { return static_cast<std::size_t>(value); },
            [&value, chosen](std::size_t index) {
                value = static_cast<Enum>(index);
                if (chosen)
                    chosen();
            });
    }

private:
    void AddOptions(const ui::Widget& row, std::function<std::size_t()> read, std::function<void(std::size_t)> write);

    std::vector<std::function<void()>> refreshers;
};

} // namespace torvask
