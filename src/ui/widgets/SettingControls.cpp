/*
 * Binds controls to values through closures. Each Add method stores a refresher that copies the
 * value into its control, and sets a callback that writes the other way. The closures hold
 * references, so the controls and the values have to outlive them.
 */
#include "ui/widgets/SettingControls.h"

#include "engine/ui/Widgets.h"
#include "ui/audio/SliderSFX.h"

namespace torvask {
namespace {

void ShowPercent(const ui::Slider& slider)
{
    // A value of 0.456 shows as 46%.
    slider.Get<ui::Label>("Percent").Format("{}%", RoundToInt(slider.Value() * 100));
}

} // namespace

void SettingControls::Refresh() const
{
    for (const auto& refresh : refreshers)
        refresh();
}

void SettingControls::AddSlider(ui::Slider& slider, std::function<float()> read, std::function<void(float)> write)
{
    const auto show = [&slider, read = std::move(read)] {
        slider.SetValue(read());
        ShowPercent(slider);
    };
    refreshers.emplace_back(show);
    // Reads back after writing, so a value that write has adjusted is what the slider and the
    // label show.
    slider.onChange = [show, write = std::move(write), tick = SliderSFX()](float value) mutable {
        write(value);
        show();
        tick.Play();
    };
}

void SettingControls::AddSwitch(ui::Toggle& toggle, bool& value, std::function<void()> changed)
{
    const ToggleButton button(toggle, [&toggle, &value, changed = std::move(changed)] {
        value = toggle.IsOn();
        if (changed)
            changed();
    });
    refreshers.emplace_back([button, &value] { button.Switch(value); });
}

void SettingControls::AddOptions(const ui::Widget& row, std::function<std::size_t()> read,
                                 std::function<void(std::size_t)> write)
{
    for (std::size_t index = 0; index < row.Children().size(); ++index) {
        auto& option = row.Get<ui::Toggle>(row.Children()[index]->name);
        option.onClick = std::bind_front(write, index);
        // Marks one option at most: a value of 2 lights the third child and clears the rest.
        refreshers.emplace_back([&option, read, index] { option.SetOn(read() == index); });
    }
}

} // namespace torvask
