/*
 * Starts the hub up and moves the player between menu screens. Created loads the record and ties
 * saving to the application's pause and quit, while InitUI picks the first screen. The menu
 * methods go through Transition, which lets one Wipe run at a time; Wipe changes MState half a
 * second in, so code right after a Transition call still sees the old screen. The back key asks
 * the screen registry first and falls back to the main menu. Taking a car goes through Select,
 * which keeps the hub's fields and the record in step.
 */
#include "hub/GameManager.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "hub/PlayerCarContainer.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/ScreenFade.h"

#include <cstdlib>

namespace torvask {

namespace {

/// TORVASK_DEBUG="skipTutorial,demo"
bool DebugSwitch([[maybe_unused]] std::string_view name)
{
#ifndef NDEBUG
    // The name is looked for anywhere in the text, so separators don't matter, but a new switch
    // must not have a name that contains another's: setting it would turn on both.
    if (const char* switches = std::getenv("TORVASK_DEBUG"))
        return std::string_view(switches).find(name) != std::string_view::npos;
#endif
    return false;
}

void StartNetworkClock()
{
    std::vector<std::string> addresses;
    for (const ClockData& source : HarluneConstantVariable::clocks)
        addresses.emplace_back(source.URL);
    Platform::Get().networkClock.Start(addresses);
}

} // namespace

User& PlayerRecord()
{
    return Hub().userData->data;
}

GameManager::GameManager()
{
    instance = this;
}

GameManager::~GameManager()
{
    instance = nullptr;
}

void GameManager::Created()
{
    debugMode = DebugSwitch("debugMode");
    debugPurchase = DebugSwitch("debugPurchase");
    demo = DebugSwitch("demo");
    skipTutorial = DebugSwitch("skipTutorial");
    debugClash = DebugSwitch("debugClash");
    useLocalOnly = DebugSwitch("useLocalOnly");

    GetObject().KeepAcrossScenes();
    StartNetworkClock();
    userData->Load();

    Application& application = Platform::Get().application;
    // Quitting saves with the cloud flag and pausing without it. Both callbacks hold `this`, which
    // the hub may hand out because it is kept across scenes.
    application.OnQuit([this] { SaveGame(true); });
    application.OnPause([this](bool paused) {
        if (paused)
            SaveGame(false);
    });
}

void GameManager::Frame()
{
    if (Input::KeyPressed("Escape"))
        Back();
#ifndef NDEBUG
    // A digit typed into a text field must not trigger the cheat.
    if (Input::KeyPressed("1") && !ui::Ui::IsTyping())
        userData->inventory.Cheat();
#endif
}

void GameManager::Transition(MenuState state, bool spawn)
{
    // Sets the flag and reads its old value in one step: a second request during a wipe is
    // dropped, not queued, and Wipe clears the flag when it is done.
    if (std::exchange(transition, true))
        return;
    // Real time lets the wipe go on while the game's time scale is 0, as it is when leaving the
    // pause screen.
    Routines::Start(Wipe(state, spawn), {.owner = this, .tag = "transition", .time = TimeBase::Real});
}

Routine GameManager::Wipe(MenuState state, bool spawn)
{
    // MState is still the screen being left here, so this skips placing the saved car when the
    // wipe starts from the pause menu.
    if (spawn && MState != MenuState::Pause)
        displayCars.showSaved(userData->indexCar());
    co_await NextFrame();

    SoundSFX::PlayTransitionSFX();
    fader->Fade(ScrollDirection::Right, 1);
    co_await Seconds(0.5f);

    MState = state;
    shell.relayStreet(state);
    CheckMenuState(state);
    // The flag stays up for another 0.2 s after the change, so a new transition is taken about 0.7
    // s after the last one began.
    co_await Seconds(0.2f);

    if (const TutorialType tutorial = screens.Of(state).tutorial; tutorial != TutorialType::None)
        tutorials.commence(tutorial);
    transition = false;
}

void GameManager::CheckMenuState(MenuState state)
{
    panel->CheckMenuState(state);
}

void GameManager::InitUI()
{
    // There are three ways in: without a stored consent the consent page is asked for and no
    // transition starts; with the mechanic lesson finished or skipped the start screen comes up;
    // otherwise the player goes on to the lesson.
    if (FreshStart()) {
        Log::Info("<color=yellow>Fresh Start </color>");
        shell.askConsent();
        FadeOut(0.5f);
    } else if (PassTutorialMechanic() || skipTutorial) {
        FadeOut(0.5f);
        Transition(MenuState::Start);
    } else {
        tutorials.proceedToLesson();
    }
    GState = GameState::Playing;
    SetStarterCar();
}

void GameManager::StartGame()
{
    // Either name is enough, the one in the local store or the one in the record; the avatar page
    // comes up only when both are empty.
    const bool nameless =
        Platform::Get().store.GetString(HarluneConstantVariable::gamertag).empty() && userData->gamerTag().empty();
    if (nameless) {
        Log::Info("<color=yellow>Create Avatar </color>");
        Transition(MenuState::AvatarCreation);
    } else {
        if (demo)
            userData->inventory.Cheat();
        // The callback may be unset, and calling an empty std::function throws, so it is tested
        // first. When it returns true the offer has taken the menu's place.
        if (!offerAtStart || !offerAtStart())
            Transition(MenuState::Menu);
    }
    currency->Refresh();
}

void GameManager::BackToStart()
{
    Transition(MenuState::Start);
}

void GameManager::StayOnGame()
{
    Transition(MenuState::Start);
    panel->twExit->PlayReverse();
}

void GameManager::SelectVehicleMenu()
{
    Transition(MenuState::VehicleSelect);
}

void GameManager::ShopMenu()
{
    Transition(MenuState::Shop);
}

void GameManager::MenuShop()
{
    Transition(MenuState::Shop);
}

void GameManager::CloseMenuShop()
{
    panel->twShop->PlayReverse();
    Transition(MenuState::Menu);
}

void GameManager::MenuSettings()
{
    shell.fillSettings();
    Transition(MenuState::Settings);
}

void GameManager::CloseMenuSettings()
{
    Transition(MenuState::Menu);
    SaveGame(false);
}

void GameManager::OpenPauseSettingMenu()
{
    pauseSettingOpen = true;
    panel->twPauseSetting->PlayForward();
}

void GameManager::ClosePauseSettingMenu()
{
    pauseSettingOpen = false;
    SaveGame(false);
    panel->twPauseSetting->PlayReverse();
}

void GameManager::StageSelectMenu()
{
    HideMisc();
    Transition(MenuState::StageSelect);
    // The map opens at once, while the wipe is still closing over the old screen.
    map.open();
}

void GameManager::Playing()
{
    GState = GameState::Playing;
    MState = MenuState::WaitOnPlaying;
}

// Applies showFPS but does not flip it: the caller sets the field first.
void GameManager::ToggleFPS()
{
    panel->twFPS->Play(showFPS);
    panel->ToggleFPSPanel(showFPS);
}

void GameManager::BackToMenu()
{
    Transition(MenuState::Menu);
    // The wipe has only just started, so MState still names the screen being left; this is how the
    // map learns that the player leaves it.
    if (MState == MenuState::StageSelect)
        map.leave();
}

void GameManager::Back()
{
    // During a wipe the change of screen would be dropped, and the screen's own exit would still run.
    if (transition)
        return;
    const Screen& screen = screens.Of(MState);
    // Such a screen takes the key before prompts and panes do. Its answer is not used, and without
    // a handler the key does nothing.
    if (screen.backFirst) {
        if (screen.back)
            screen.back();
        return;
    }
    // The order matters, as evaluation stops at the first that holds: an open prompt closes even
    // on a screen that holds the key back, and a pane closes only where the key is allowed. One
    // press does one of these.
    if (screens.ClosePrompt() || disallowBack() || screens.ClosePaneOver(MState))
        return;
    // A screen without a handler counts as ToMenu. Kept ends the press here; other answers go on
    // to BackOut, with or without the move to the menu.
    const BackKey done = screen.back ? screen.back() : BackKey::ToMenu;
    if (done == BackKey::Kept)
        return;
    if (done == BackKey::ToMenu && backButton())
        BackToMenu();
    screens.BackOut();
    Log::Info("Back!");
}

// Only looks up the model for the current index. Unlike Select, it leaves the record and the
// selected id alone.
void GameManager::SetStarterCar()
{
    playerObject = playerCarContainer->SelectedCar(Catalogue::Get().cars.at(static_cast<std::size_t>(index)).carId);
}

void GameManager::SelectCar(int carIndex)
{
    Select(carIndex);
    SoundSFX::PlaySFXButton();
}

void GameManager::InitSelectedCar(std::string_view car)
{
    // CarIndex gives a negative number for an unlisted id, which must not reach Select, where it
    // would become a huge position and make at() throw.
    const int listed = Catalogue::Get().CarIndex(car);
    if (listed >= 0)
        Select(listed);
}

// The one place that changes the selection. The index, both id strings, the record's index and id,
// and the model must change together, or the car shown and the car saved would differ.
void GameManager::Select(int carIndex)
{
    index = carIndex;
    playerCar = selectedCarId = Catalogue::Get().cars.at(static_cast<std::size_t>(index)).carId;
    userData->SetindexCar(index);
    userData->data.carId = selectedCarId;
    playerObject = playerCarContainer->SelectedCar(selectedCarId);
}

int GameManager::initialMoney() const
{
    return userData->Credit();
}

int GameManager::initialBlitz() const
{
    return userData->Blitz();
}

bool GameManager::internetOFF() const
{
    return !Platform::Get().network.IsReachable();
}

bool GameManager::netTimeIsNotReady() const
{
    return !Platform::Get().networkClock.IsReady();
}

std::int64_t GameManager::netTime() const
{
    return Platform::Get().networkClock.Now().ticks;
}

RaceType GameManager::raceType() const
{
    return race.type();
}

bool GameManager::disallowBack() const
{
    return screens.HoldsBack(MState);
}

bool GameManager::backButton() const
{
    // The race must be on hold too, so that the key can't drop a running race into the main menu.
    return screens.Of(MState).wayBack && RState == RaceState::OnHold;
}

bool GameManager::SocialMenu() const
{
    return MState == MenuState::SocialAvatar || MState == MenuState::SocialFriendlist ||
           MState == MenuState::SocialGarage;
}

bool GameManager::FreshStart() const
{
    // Only a stored value of 1 or more ends the fresh start.
    return Platform::Get().store.GetInt(HarluneConstantVariable::policy) <= 0;
}

bool GameManager::PassTutorialMechanic() const
{
    return tutorials.finished(TutorialType::Mechanic);
}

} // namespace torvask
