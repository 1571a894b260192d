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

/// These act as the finger comes down.
void MainMenuButton(ui::Button& button, std::function<void()> action)
{
    button.onPress = [action = std::move(action)](bool pressed) {
        if (!pressed || Hub().transition)
            return;
        action();
        SoundSFX::PlaySFXButton();
    };
}

void AskForFeedback()
{
    NotificationManager& notification = *Hub().notification;
    notification.type = PromptType::Feedback;
    notification.PromptNotification("Give your suggestions and criticisms about this game to the developer?");
}

} // namespace

void MainMenuHandler::Created()
{
    PanelManager& panel = *Hub().panel;
    screen = &ui::Load("shell/menu", *panel.twMenu);
    BindButtons();
    Hub().socialMenuManager->ShowPlayerIn(screen->Get("Avatar"));
    panel.OnEnter(MenuState::Menu, [this] { Init(); });
    Hub().screens.Add(Screen{.state = MenuState::Menu, .back = [] {
                                 Hub().Transition(MenuState::Start);
                                 return BackKey::Left;
                             }});
    Platform::Get().application.OnQuit([this] {
        if (HasSomethingToClaim())
            ScheduleNotification(
                {"Reminder", "You have unread notifications", "from notification", std::chrono::hours(2)});
    });
}

void MainMenuHandler::BindButtons()
{
    GameManager& hub = Hub();
    const auto button = [this](std::string_view name) -> ui::Button& { return screen->Get<ui::Button>(name); };
    MainMenuButton(button("SelectVehicleMenu"), [&hub] { hub.SelectVehicleMenu(); });
    MainMenuButton(button("ShopMenu"), [&hub] { hub.ShopMenu(); });
    MainMenuButton(button("MenuSettings"), [&hub] { hub.MenuSettings(); });
    MainMenuButton(button("Feedback"), AskForFeedback);
    screen->OnClick("StageSelectMenu", [&hub] { hub.StageSelectMenu(); });
    screen->OnClick("BackToStart", [&hub] { hub.BackToStart(); });
}

void MainMenuHandler::Init()
{
    const GlobalUserData& userData = *Hub().userData;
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
