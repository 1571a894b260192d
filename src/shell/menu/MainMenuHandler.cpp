#include "shell/menu/MainMenuHandler.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Widgets.h"
#include "online/social/SocialMenuManager.h"
#include "platform/Platform.h"
#include "shell/audio/SoundSFX.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/CustomBlinkNotification.h"
#include "shell/notification/NotificationManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/services/Reminders.h"

namespace torvask {

namespace {

/// These act as the finger comes down. One whose feature the hub lacks is not shown.
void MainMenuButton(ui::Button& button, bool available, std::function<void()> action)
{
    button.SetActive(available);
    button.onPress = [action = std::move(action)](bool pressed) {
        if (!pressed || GameManager::instance->transition)
            return;
        action();
        SoundSFX::PlaySFXButton();
    };
}

void AskForFeedback()
{
    NotificationManager& notification = *GameManager::instance->notification;
    notification.type = PromptType::Feedback;
    notification.PromptNotification("Give your suggestions and criticisms about this game to the developer?");
}

} // namespace

void MainMenuHandler::Created()
{
    PanelManager& panel = *GameManager::instance->panel;
    screen = &ui::Load("shell/menu", *panel.twMenu);
    BindButtons();
    GameManager::instance->socialMenuManager->ShowPlayerIn(screen->Get("Avatar"));
    panel.OnEnter(MenuState::Menu, [this] { Init(); });
    Platform::Get().application.OnQuit([this] {
        if (HasSomethingToClaim())
            ScheduleNotification(
                {"Reminder", "You have unread notifications", "from notification", std::chrono::hours(2)});
    });
}

void MainMenuHandler::BindButtons()
{
    GameManager& hub = *GameManager::instance;
    const auto button = [this](std::string_view name) -> ui::Button& { return screen->Get<ui::Button>(name); };
    MainMenuButton(button("SelectVehicleMenu"), hub.vehicleSelect, [&hub] { hub.SelectVehicleMenu(); });
    MainMenuButton(button("ShopMenu"), hub.catalog, [&hub] { hub.ShopMenu(); });
    MainMenuButton(button("MenuSettings"), hub.settingsManager, [&hub] { hub.MenuSettings(); });
    MainMenuButton(button("Feedback"), hub.feedback, AskForFeedback);
    screen->OnClick("StageSelectMenu", [&hub] { hub.StageSelectMenu(); });
    screen->OnClick("BackToStart", [&hub] { hub.BackToStart(); });
}

void MainMenuHandler::Init()
{
    const GlobalUserData& userData = *GameManager::instance->userData;
    screen->Get<ui::Label>("GamerTag").SetText(userData.gamerTag());
    screen->Get<ui::Label>("StreetCred").SetText(userData.streetCredTitle());
    for (CustomBlinkNotification* badge : blinks)
        badge->InitBlip();
}

bool MainMenuHandler::HasSomethingToClaim() const
{
    return std::ranges::any_of(blinks, [](const CustomBlinkNotification* badge) { return badge->GetNotif(); });
}

} // namespace torvask
