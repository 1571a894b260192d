// The hub: the one object that lives for the whole process. It holds the global state and every feature's manager, and
// moves the player between screens (GameManager.cpp) and between scenes (GameManagerScenes.cpp).
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "hub/Accounts.h"
#include "hub/CarGifts.h"
#include "hub/DisplayCars.h"
#include "hub/Experience.h"
#include "hub/GameEvents.h"
#include "hub/GameService.h"
#include "hub/GameStates.h"
#include "hub/HubManagers.h"
#include "hub/Perks.h"
#include "hub/Portraits.h"
#include "hub/Prizes.h"
#include "hub/RaceControls.h"
#include "hub/ScreenRegistry.h"
#include "hub/ShellControls.h"
#include "hub/StoryChapters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace torvask {

struct PlayerCarTemplate;
struct User;

class GameManager : public Component, public HubManagers {
public:
    /// Null until the home scene first loads.
    static inline GameManager* instance = nullptr;

    GameManager();
    ~GameManager() override;

    /// Each feature's screens, prompts and panes: the hub only dispatches to them.
    ScreenRegistry screens;
    /// What happened in the game, for whatever counts it.
    GameEvents events;
    /// Faces drawn on any screen.
    Portraits portraits;
    /// The player's account, for the consent page, and the outside game service.
    Accounts accounts;
    GameService gameService;
    /// The VIP pass and the rewarded adverts, for any screen.
    Perks perks;
    /// The cars on show in the home scene, and the cars that prizes and offers give.
    DisplayCars displayCars;
    CarGifts carGifts;
    /// The race, and the world map, as the hub moves the player through them.
    RaceControls race;
    MapControls map;
    /// The player's level, for the payouts, and the prizes that other features pay.
    Experience experience;
    Prizes prizes;
    /// The story's chapters, as the map reaches them.
    StoryChapters story;
    Tutorials tutorials;
    ShellControls shell;

    GameState GState = GameState::Pause;
    MenuState MState = MenuState::Policy;
    RaceState RState = RaceState::OnHold;
    RaceResult raceResult = RaceResult::None;
    RewardRaceState rewardState = RewardRaceState::Reward;
    CurvedHandlerState CState = CurvedHandlerState::Generate;
    TutorialType TState = TutorialType::None;

    std::string selectedCarId;
    std::string playerCar;
    int index = 0; ///< of the selected car, in the dealership's list
    const PlayerCarTemplate* playerObject = nullptr;
    float speedScale = 1;

    bool isInitialized = false;     ///< a race was left: the home scene goes on to the start screen
    bool backToStageSelect = false; ///< a race was left for the world map
    bool isGameOver = false;
    bool allowPanCam = true;
    bool transition = false; ///< a wipe is running
    bool showFPS = false;

    // Development switches, read from TORVASK_DEBUG in debug builds and always off in others.
    bool debugMode = false;
    bool debugPurchase = false;
    bool demo = false;
    bool skipTutorial = false;
    bool debugClash = false;
    bool useLocalOnly = false;

    /// On leaving the start screen: shows a timed offer that is due instead of the main menu, and says whether it did.
    std::function<bool()> offerAtStart;

    /// Changes screen half-way through a one-second wipe. Dropped while a wipe is running.
    void Transition(MenuState state, bool spawn = true);
    /// Changes screen at once.
    void CheckMenuState(MenuState state);

    void InitUI();
    void StartGame();
    void BackToStart();
    void StayOnGame();
    void BackToMenu();
    void SelectVehicleMenu();
    void ShopMenu();
    void MenuShop();
    void CloseMenuShop();
    void MenuSettings();
    void CloseMenuSettings();
    void OpenPauseSettingMenu();
    void ClosePauseSettingMenu();
    /// The settings are open over the pause menu.
    bool pauseSettingOpen = false;
    void StageSelectMenu();
    void ShowRewardState() { CheckMenuState(MenuState::ShowReward); }
    void WaitOnPlayingFinish() { CheckMenuState(MenuState::Playing); }
    void WaitOnPlayingToTutorial() { CheckMenuState(MenuState::TutorialMechanic); }
    void Playing();
    void ToggleFPS();
    /// What the device's back key does.
    void Back();

    void SetStarterCar();
    /// Takes the car at that place in the dealership's list.
    void SelectCar(int carIndex);
    /// An id that is not listed keeps the previous selection.
    void InitSelectedCar(std::string_view car);

    int initialMoney() const;
    int initialBlitz() const;
    bool internetOFF() const;
    bool netTimeIsNotReady() const;
    std::int64_t netTime() const; ///< ticks
    RaceType raceType() const;
    bool disallowBack() const;
    bool backButton() const;
    bool SocialMenu() const;
    bool exitGame() const { return MState == MenuState::Start; }
    bool FreshStart() const;
    bool PassTutorialMechanic() const;

    // Scenes.
    void ChangeScene();
    void ChangeSceneToWorldmapStage();
    void PlayLevel(std::string_view scene);
    void SelectCourse(std::string_view course);
    void BackHome();
    void BackToWorldmap(RewardRaceState reward);
    void ReloadLevel();
    const std::string& sceneName() const;

    // Time and pause.
    void TimeScale(float scale);
    void PauseTime();
    void ResumeTime();
    void PauseGameScreenTime();
    void ResumeGameScreenTime();
    /// Only brings time back; the screen stays as it is.
    void ResumeGameScreenTime(float delay);
    void HidePauseScreen();
    void PauseGame();
    void ResumeGame();
    void PauseTutorial();
    void ResumeTutorial();
    void SetRaceSoundPaused(bool paused);
    void GameOverScreen();
    void HideMisc();
    void ExitGame();

    // The full-screen cover: fading in hides the game.
    void FadeAlpha(float alpha);
    void FadeIn(float wait = 0.3f);
    void FadeOut(float wait = 0.3f);
    void FadeSequence(std::function<void()> onComplete, float duration);

    // Resets and saving.
    void ResetGame();
    void ResetWorldmap();
    void ProceedReset();
    void ProceedResetWorldmap();
    void SaveGame(bool cloud);

    void Created() override;
    void Frame() override;

private:
    Routine Wipe(MenuState state, bool spawn);
    void Select(int carIndex);
    void ToLoadingScreen(float seconds);
    void LeaveRaceForHome();
};

/// For everything that runs once the home scene has first loaded.
inline GameManager& Hub()
{
    return *GameManager::instance;
}

/// The player's record, which the hub loads as it is made.
User& PlayerRecord();

} // namespace torvask
