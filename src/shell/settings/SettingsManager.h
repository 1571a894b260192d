// A settings screen: the main menu's, with its tabs, or the smaller one of the pause menu.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"
#include "shell/settings/LanguageSwitch.h"
#include "ui/widgets/SettingControls.h"

#include <optional>

namespace torvask {

enum class SettingsTab { Gameplay, Controller, Graphic, Credits };

/// A change is written to the record at once, and reaches the store when the screen closes.
class SettingsManager : public Component {
public:
    explicit SettingsManager(bool mainMenu) : Menu(mainMenu) {}

    const bool Menu;
    SettingsTab tab = SettingsTab::Gameplay;

    /// Fills the screen from the record.
    void Init();
    void SwitchPanel(SettingsTab opened);
    void SwitchGraphicTier(GraphicTier tier);
    void SwitchPostFXTier(GraphicTier tier);
    /// Slides the row of the bloom's intensity in or out.
    void MovePostFX(bool value);

    void Created() override;

private:
    void BindShared();
    void BindVolumes();
    void BindMainMenu();
    void BindGraphics();
    void RefreshHeader();
    void SaveOnLeaving(MenuState state);

    ui::Widget* screen = nullptr;
    SettingControls controls;
    std::optional<LanguageSwitch> languageSwitch;
    bool shown = false;
};

} // namespace torvask
