/*
 * Runs the shell's screens: Transition starts a timed wipe that sets the menu state halfway
 * through, and CheckMenuState passes that state on to the panels. The flag transition is true for
 * the whole wipe and blocks both a second wipe and the back key. The small menu methods ask for a
 * wipe and do their own side work at once, without waiting for it. Back works out from the current
 * state what one press closes. The chosen car is held here and mirrored into the user data.
 */
#include "shell/hub/GameManager.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/supply/SupplyDropManager.h"
#include "economy/supply/SupplyDropPrompt.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "garage/dealership/VehicleSelect.h"
#include "garage/display/VehicleContainer.h"
#include "garage/shop/CatalogShop.h"
#include "garage/shop/ItemShopManager.h"
#include "platform/Platform.h"
#include "race/flow/RaceManager.h"
#include "shell/audio/SoundSFX.h"
#include "shell/consent/PrivacyPolicyManager.h"
#include "shell/home/RunnerManager.h"
#include "shell/hub/PlayerCarContainer.h"
#include "shell/menu/CurrencyManager.h"
#include "shell/notification/NotificationManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/pause/PauseMenuManager.h"
#include "shell/services/FeedbackManager.h"
#include "shell/settings/SettingsManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "shell/widgets/ScreenFade.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/screens/StageUIManager.h"

#include <cstdlib>

namespace torvask {

namespace {

/// TORVASK_DEBUG="skipTutorial,demo"
bool DebugSwitch([[maybe_unused]] std::string_view name)
{
#ifndef NDEBUG
    // The name is looked up as a plain substring, so the switches can stand in any order and with
    // any separator. With NDEBUG defined the variable isn't read and every switch is off.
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

// The list names the states without a way back, so a state that is added to MenuState and not
// listed here gets one.
bool OffersWayBack(MenuState state)
{
    using enum MenuState;
    constexpr MenuState without[] = {Start,   GameOver, Playing,     Pause, WaitOnPlaying, Reload, TutorialMechanic,
                                     Rotater, Exit,     DailyReward, Ads,   AvatarCreation};
    return std::ranges::count(without, state) == 0;
}

// None means that entering the screen starts no lesson, and Wipe tests for it.
TutorialType TutorialOf(MenuState state)
{
    switch (state) {
    case MenuState::Menu: return TutorialType::MainMenu;
    case MenuState::VehicleSelect: return TutorialType::Garage;
    case MenuState::Shop: return TutorialType::Shop;
    case MenuState::StageSelect: return TutorialType::Worldmap;
    default: return TutorialType::None;
    }
}

} // namespace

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
    // The switches are read once, here; a later change of the variable has no effect on these
    // fields.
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
    // Quitting saves with true, going into the background with false. The return from the
    // background calls the handler too, with paused false, and saves nothing.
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
    // A 1 typed into a text field must not set this off, hence the check for typing.
    if (Input::KeyPressed("1") && !ui::Ui::IsTyping())
        userData->inventory.Cheat();
#endif
}

void GameManager::Transition(MenuState state, bool spawn)
{
    // The exchange sets the flag and tells whether it was already set. A request made during a
    // wipe is dropped, not queued, and Wipe clears the flag as its last step.
    if (std::exchange(transition, true))
        return;
    // Real time lets the wipe finish while game time stands still, as it may when it starts from a
    // paused race.
    Routines::Start(Wipe(state, spawn), {.owner = this, .tag = "transition", .time = TimeBase::Real});
}

// The flag transition stays set for one frame plus 0.5 s and 0.2 s. The screens change after the
// first 0.5 s, once the fade is under way.
Routine GameManager::Wipe(MenuState state, bool spawn)
{
    // MState still names the screen being left here, so a wipe that starts from the pause menu
    // spawns no car.
    if (spawn && MState != MenuState::Pause && vehicleContainer)
        vehicleContainer->SpawnVehicleStart(userData->indexCar());
    co_await NextFrame();

    SoundSFX::PlayTransitionSFX();
    fader->Fade(ScrollDirection::Right, 1);
    co_await Seconds(0.5f);

    // The old street is flushed on each wipe, but a new one is generated only for the start
    // screen, and after the flush, which would otherwise clear it again.
    if (runner)
        runner->Flush();
    MState = state;
    if (runner && state == MenuState::Start)
        runner->Generate();
    CheckMenuState(state);
    co_await Seconds(0.2f);

    // The lesson begins before the flag is cleared, so the back key can't act between the two.
    if (const TutorialType tutorial = TutorialOf(state); tutorial != TutorialType::None)
        tutorialManager->CommenceTutorial(tutorial);
    transition = false;
}

void GameManager::CheckMenuState(MenuState state)
{
    panel->CheckMenuState(state);
}

void GameManager::InitUI()
{
    // A fresh start goes to the policy first and makes no transition here. Otherwise the start
    // screen follows if the mechanic lesson is passed or skipped, and that lesson runs if not. All
    // three ways then set the game state and the starter car.
    if (FreshStart()) {
        Log::Info("<color=yellow>Fresh Start </color>");
        privacyPolicyManager->InitPolicy();
        FadeOut(0.5f);
    } else if (PassTutorialMechanic() || skipTutorial) {
        FadeOut(0.5f);
        Transition(MenuState::Start);
    } else {
        tutorialManager->ProceedTutorialMechanic();
    }
    GState = GameState::Playing;
    SetStarterCar();
}

void GameManager::StartGame()
{
    // A name in either place is enough: the avatar screen comes up only when the store and the
    // user data are both empty.
    const bool nameless =
        Platform::Get().store.GetString(HarluneConstantVariable::gamertag).empty() && userData->gamerTag().empty();
    if (nameless) {
        Log::Info("<color=yellow>Create Avatar </color>");
        Transition(MenuState::AvatarCreation);
    } else {
        if (demo)
            userData->inventory.Cheat();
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
    settingsManager->Init();
    Transition(MenuState::Settings);
}

void GameManager::CloseMenuSettings()
{
    Transition(MenuState::Menu);
    // The save is made at once and does not wait for the wipe to the menu.
    SaveGame(false);
}

void GameManager::OpenPauseSettingMenu()
{
    // MState stays at Pause while the settings lie over the pause menu. This flag is how Back
    // knows whether to close them or to resume the race.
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
    worldMap->Init();
}

void GameManager::Playing()
{
    // The state is set directly, with no wipe and no call to the panels.
    GState = GameState::Playing;
    MState = MenuState::WaitOnPlaying;
}

void GameManager::ToggleFPS()
{
    // This shows the value of showFPS and does not flip it, so the caller sets the flag first.
    panel->twFPS->Play(showFPS);
    panel->ToggleFPSPanel(showFPS);
}

void GameManager::BackToMenu()
{
    Transition(MenuState::Menu);
    // The wipe changes MState only after a frame and half a second, so this still tests the screen
    // being left, not Menu.
    if (MState == MenuState::StageSelect)
        worldMap->ExitWorldmap();
}

void GameManager::Back()
{
    // During a wipe the change of screen would be dropped, and the screen's own exit would still run.
    if (transition || MState == MenuState::Tutorial || MState == MenuState::Policy)
        return;
    // The prompt is shown through the panels alone, without a wipe, and MState is not set here.
    if (exitGame()) {
        CheckMenuState(MenuState::Exit);
        SoundSFX::PlayCancelSFXButton();
        return;
    }
    // The order matters, as evaluation stops at the first true: a press that dismisses a modal
    // leaves the feedback form open for the next press. FeedbackManager::Close returns false when
    // the form was not open, so the press then goes on to disallowBack.
    if (notification->DismissModal() || feedback->Close() || disallowBack())
        return;
    // On a desktop the key that paused the race also leads back into it: out of the settings or photo mode over
    // the pause menu first, then as the Resume button does.
    if (MState == MenuState::Pause && GState == GameState::Pause) {
        if (pauseSettingOpen)
            ClosePauseSettingMenu();
        else // a frame on, or the race would see this same key press as a new pause
            Routines::After(0, [this] { pauseMenuManager->Resume(); }, {.owner = this, .time = TimeBase::Real});
        return;
    }
    if (MState == MenuState::RacePhotoMode) {
        pauseMenuManager->ClosePhotoMode();
        return;
    }
    // A car's description closes before the garage, and a shop goes back to the workshop's front page.
    if (MState == MenuState::VehicleSelect && vehicleSelect->isDescOpen) {
        vehicleSelect->HideDescriptionVehicle();
        SoundSFX::PlayCancelSFXButton();
        return;
    }
    if (MState == MenuState::Shop && catalog && catalog->state != CatalogShop::ShopState::Catalog) {
        catalog->BackToShop();
        return;
    }
    // The supply drops close their prompt, then themselves, and go back to the menu at once.
    if (MState == MenuState::SupplyDrop && supplyDropManager) {
        if (supplyDropManager->prompt && supplyDropManager->prompt->isOpen)
            supplyDropManager->prompt->Close();
        else
            supplyDropManager->Close();
        return;
    }
    // A panel over the map (a race's details, the help, the rules) closes before the map itself does.
    if (MState == MenuState::StageSelect && stageUI && stageUI->isOpen) {
        stageUI->ShowStagePanel();
        SoundSFX::PlayCancelSFXButton();
        return;
    }

    // Menu is not among the states that OffersWayBack excludes, so it has to be tested before
    // backButton(), or Back would ask for the menu it is already in.
    if (MState == MenuState::Menu)
        Transition(MenuState::Start);
    else if (MState == MenuState::Exit) {
        // The quit prompt: the back key answers it as its Stay button does.
        StayOnGame();
        SoundSFX::PlayCancelSFXButton();
    } else if (backButton())
        BackToMenu();
    CloseOverlays();
    Log::Info("Back!");
}

void GameManager::CloseOverlays()
{
    if (itemShopManager->isOpen)
        itemShopManager->Close();
    if (vehicleSelect->isDescOpen)
        vehicleSelect->HideDescriptionVehicle();
    worldMap->ShowWorlMap(false);
}

void GameManager::SetStarterCar()
{
    // This only fetches the object for the current index and leaves the user data alone, unlike
    // Select. An index outside the catalogue makes at() throw.
    playerObject = playerCarContainer->SelectedCar(Catalogue::Get().cars.at(static_cast<std::size_t>(index)).carId);
}

void GameManager::SelectCar()
{
    Select(vehicleSelect->pointIndex);
    SoundSFX::PlaySFXButton();
}

void GameManager::InitSelectedCar(std::string_view car)
{
    // An id that yields a negative index leaves the present choice as it was.
    const int listed = Catalogue::Get().CarIndex(car);
    if (listed >= 0)
        Select(listed);
}

// SelectCar and InitSelectedCar both end here, so that the index, the car id, their copies in the
// user data and the car on show change together. Nothing is written to disk at this point; that is
// left to SaveGame.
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
    return raceManager->raceType;
}

bool GameManager::disallowBack() const
{
    // A lesson that is left half-way leaves its race type behind, which must not lock the menus.
    const bool inLesson = raceType() == RaceType::Tutorial && !cameraManager;
    // The map is asked only while its screen is up, so a busy map can't block the back key
    // elsewhere.
    const bool mapIsBusy = MState == MenuState::StageSelect && worldMap->IsBusy();
    // A loot box on show or being revealed is seen to its end.
    const bool boxIsOpen = (lootboxVisualizer && lootboxVisualizer->isOpen) || (gachaViewer && gachaViewer->isOpen);
    return notification->isOpen || tutorialManager->isOpen || MState == MenuState::LootRewardRace || inLesson ||
           mapIsBusy || boxIsOpen;
}

bool GameManager::backButton() const
{
    // Both must hold: in Settings with the race on hold this is true, in Settings with any other
    // race state it is false, and in Playing it is false whatever the race state.
    return OffersWayBack(MState) && RState == RaceState::OnHold;
}

bool GameManager::SocialMenu() const
{
    return MState == MenuState::SocialAvatar || MState == MenuState::SocialFriendlist ||
           MState == MenuState::SocialGarage;
}

bool GameManager::FreshStart() const
{
    // Zero or less counts as not yet accepted, so a stored 1 ends the fresh start.
    return Platform::Get().store.GetInt(PrivacyPolicyManager::policy) <= 0;
}

bool GameManager::PassTutorialMechanic() const
{
    return tutorialManager->tutorialIsFinished(TutorialType::Mechanic);
}

} // namespace torvask
