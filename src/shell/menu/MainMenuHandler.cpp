/*
 * Loads the main menu into its panel and ties its buttons to the hub. On each entry Init lays out
 * the dock if its entries have changed in number, writes the driver's plate and restarts the
 * badges. The same badges are asked again on quitting, to decide whether a reminder is scheduled.
 */
#include "shell/menu/MainMenuHandler.h"

#include "data/GlobalUserData.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "platform/Platform.h"
#include "shell/menu/CustomBlinkNotification.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/Reminders.h"

namespace torvask {

namespace {

/// These act as the finger comes down.
void MainMenuButton(ui::Button& button, std::function<void()> action)
{
    button.onPress = [action = std::move(action)](bool pressed) {
        // The handler is called with false as well, which must do nothing, or one tap would act
        // twice. A press during a wipe is ignored, so neither the action nor its sound runs.
        if (!pressed || Hub().transition)
            return;
        action();
        SoundSFX::PlaySFXButton();
    };
}

void AskForFeedback()
{
    NotificationManager& notification = *Hub().notification;
    // The type goes first, as it selects the handler that was registered for the answer; for
    // Feedback that one opens the form.
    notification.type = PromptType::Feedback;
    notification.PromptNotification("Give your suggestions and criticisms about this game to the developer?");
}

} // namespace

void MainMenuHandler::Created()
{
    PanelManager& panel = *Hub().panel;
    screen = &ui::Load("shell/menu", *panel.twMenu);
    // The buttons are looked up in screen, so the layout has to be loaded first.
    BindButtons();
    Hub().portraits.showPlayerIn(screen->Get("Avatar"));
    panel.OnEnter(MenuState::Menu, [this] { Init(); });
    Hub().screens.Add(Screen{.state = MenuState::Menu,
                             .back =
                                 [] {
                                     Hub().Transition(MenuState::Start);
                                     return BackKey::Left;
                                 },
                             .tutorial = TutorialType::MainMenu});
    Platform::Get().application.OnQuit([this] {
        // The reminder is set for two hours ahead, and only if a badge has something to claim at
        // the moment of quitting.
        if (HasSomethingToClaim())
            ScheduleNotification(
                {Reminders().reminderTitle, Reminders().unclaimed, "from notification", std::chrono::hours(2)});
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
    // These two act on a click, not on the press, and so don't pass through the checks in
    // MainMenuButton.
    screen->OnClick("StageSelectMenu", [&hub] { hub.StageSelectMenu(); });
    screen->OnClick("BackToStart", [&hub] { hub.BackToStart(); });
}

// The features register their buttons as they are assembled, so the dock is laid out on the way in.
void MainMenuHandler::FillDock()
{
    ui::Widget& dock = screen->Get("Dock");
    const std::span<const DockEntry> entries = MenuDock::Entries();
    // Only the number of entries is compared. With 4 laid out and 4 registered the dock stays as
    // it is; a fifth has it rebuilt from scratch.
    if (docked == entries.size())
        return;
    // The loop ends only because Destroy takes the child out of the list at once.
    while (!dock.Children().empty())
        dock.Children().front()->Destroy();
    std::erase_if(blinks, [](const Handle<CustomBlinkNotification>& badge) { return !badge; });
    for (Handle<CustomBlinkNotification>& badge : dockBlinks)
        if (badge)
            badge->GetObject().Destroy();
    dockBlinks.clear();
    for (const DockEntry& entry : entries) {
        ui::Widget& button = ui::Load(entry.layout, dock);
        MainMenuButton(dynamic_cast<ui::Button&>(button), entry.open);
        if (entry.badge) {
            // The blinking component lives on a child of this object, not under the dock's button,
            // so clearing the dock doesn't remove it and dockBlinks keeps track of it.
            auto& blink =
                GetObject().CreateChild(button.name).Add<CustomBlinkNotification>(button.Get("Badge"), entry.badge);
            blink.refresh = entry.refresh;
            dockBlinks.emplace_back(blink);
            blinks.emplace_back(blink);
        } else if (ui::Widget* badge = button.Find("Badge")) {
            badge->SetActive(false); // nothing ever lights it
        }
    }
    docked = entries.size();
}

void MainMenuHandler::Init()
{
    // The dock comes first, so that badges it has just created are started in the loop below.
    FillDock();
    const GlobalUserData& userData = *Hub().userData;
    auto& gamerTag = screen->Get<ui::Label>("GamerTag");
    gamerTag.style.markup = false; // a name is text, brackets and all
    gamerTag.SetText(userData.gamerTag());
    screen->Get<ui::Label>("StreetCred").SetText(userData.streetCredTitle());
    for (CustomBlinkNotification* badge : blinks)
        badge->InitBlip();
}

bool MainMenuHandler::HasSomethingToClaim() const
{
    // The sources are asked directly, without running refresh first. With no badges the answer is
    // false.
    return std::ranges::any_of(blinks, [](const CustomBlinkNotification* badge) { return badge->GetNotif(); });
}

} // namespace torvask
