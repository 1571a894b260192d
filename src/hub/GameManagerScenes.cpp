// The hub's scene changes, pause, cover and resets.
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/LoadingScene.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

Tween TweenTimeScale(const GameManager& hub, float from, float to, float seconds)
{
    // The tween must run on real time: on game time, a rise from 0 would never advance, since the
    // scale it is changing would hold it still.
    return Tweens::Between(hub, from, to, seconds, Time::SetScale).SetRealTime();
}

void TweenCover(GameManager& hub, float from, float to, float seconds)
{
    Tweens::Between(hub, from, to, seconds, [&hub](float alpha) { hub.FadeAlpha(alpha); })
        .SetEase(Ease::InOutQuad)
        .SetRealTime();
}

void AfterRealSeconds(const GameManager& hub, float seconds, Callback<void()> action)
{
    Routines::After(seconds, std::move(action), {.owner = &hub, .tag = {}, .time = TimeBase::Real});
}

} // namespace

// The cover takes 0.3 s by default and the load waits as long, so the scene changes as the screen
// is fully hidden. Change both together.
void GameManager::ChangeScene()
{
    FadeIn();
    ToLoadingScreen(0.3f);
}

// The cover is up after 0.3 s and the load follows at 0.5 s, which leaves 0.2 s of full cover.
void GameManager::ChangeSceneToWorldmapStage()
{
    FadeIn();
    ToLoadingScreen(0.5f);
}

void GameManager::ToLoadingScreen(float seconds)
{
    AfterRealSeconds(*this, seconds, [] { Scenes::Load(LoadingScene::name); });
}

void GameManager::PlayLevel(std::string_view scene)
{
    Transition(MenuState::WaitOnPlaying);
    // ChangeScene only loads the loading scene, so the destination has to be named before that
    // happens.
    LoadingScene::SetNext(scene);
    ChangeScene();
}

void GameManager::SelectCourse(std::string_view course)
{
    SoundSFX::PlaySFXButton();
    PlayLevel(course);
}

// Undoes what a race leaves behind in global state. The time scale and the listener's pause don't
// belong to the scene, so without this a race left from the pause menu would hand them on to the
// home scene.
void GameManager::LeaveRaceForHome()
{
    ResumeGameScreenTime();
    SoundSFX::PlaySFXButton();
    Tweens::Kill("Smoke");
    Tweens::Kill("Drift");
    CState = CurvedHandlerState::Idle;
    isInitialized = true;
    LoadingScene::SetNext(HarluneConstantVariable::homeScreen);
    Audio::SetListenerPaused(false);
}

void GameManager::BackHome()
{
    LeaveRaceForHome();
    backToStageSelect = false;
    RState = RaceState::OnHold;
    GState = GameState::Playing;
    TState = TutorialType::None;
    ChangeScene();
}

void GameManager::BackToWorldmap(RewardRaceState reward)
{
    LeaveRaceForHome();
    rewardState = reward;
    backToStageSelect = true;
    panel->twFinish->PlayReverse();
    HideMisc();
    // RState still holds the race's outcome here, so a clash is given up only after a loss.
    if (map.clashing() && RState == RaceState::Lose) {
        Log::Info("Race Captured By Other Gang");
        map.loseClash();
    }
    ChangeSceneToWorldmapStage();
}

// MState moves several times before the load at 1 s. Playing sets WaitOnPlaying at once,
// HidePauseScreen sets the playing or tutorial state at 0.25 s, and the wipe, if it was accepted,
// sets WaitOnPlaying again at about 0.5 s.
void GameManager::ReloadLevel()
{
    ResumeGameScreenTime();
    HideMisc();
    Transition(MenuState::WaitOnPlaying);
    CState = CurvedHandlerState::Idle;
    Playing();
    RState = RaceState::OnHold;
    panel->twGameover->PlayReverse();
    isGameOver = true;
    Tweens::Kill("Smoke");
    race.clear();
    Audio::SetListenerPaused(false);
    FadeIn();
    // Loads the active scene directly, without the loading scene, and asks for its name only when
    // the second is over.
    AfterRealSeconds(*this, 1, [] { Scenes::Load(Scenes::Active()); });
}

const std::string& GameManager::sceneName() const
{
    return Scenes::Active();
}

void GameManager::TimeScale(float scale)
{
    Time::SetScale(scale);
}

void GameManager::PauseTime()
{
    TweenTimeScale(*this, 1, 0, 0.25f);
}

void GameManager::ResumeTime()
{
    TweenTimeScale(*this, 0, 1, 0.25f);
}

void GameManager::PauseGameScreenTime()
{
    TweenTimeScale(*this, 1, 0, 0.5f).SetEase(Ease::OutQuart);
    // The pause screen appears half-way through the slowdown. The wait is in real time because
    // game time is coming to a stop.
    AfterRealSeconds(*this, 0.25f, [this] { CheckMenuState(MenuState::Pause); });
}

void GameManager::ResumeGameScreenTime()
{
    ResumeGameScreenTime(0.5f);
    // Matches the pause: the screen goes at 0.25 s, half-way through the 0.5 s in which time comes
    // back.
    AfterRealSeconds(*this, 0.25f, [this] { HidePauseScreen(); });
}

void GameManager::ResumeGameScreenTime(float delay)
{
    TweenTimeScale(*this, 0, 1, delay).SetEase(Ease::OutQuart);
}

void GameManager::HidePauseScreen()
{
    // The tutorial race has a playing state of its own, so the race's type decides which one the
    // player returns to.
    MState = raceType() == RaceType::Tutorial ? MenuState::TutorialMechanic : MenuState::Playing;
    GState = GameState::Playing;
    CheckMenuState(MState);
}

void GameManager::PauseGame()
{
    // There is nothing to pause without a player's car handler or while the race is on hold, and a
    // tutorial may refuse the pause.
    if (!playerHandler || RState == RaceState::OnHold || tutorials.holdRace())
        return;
    SoundSFX::PlaySFXButton();
    race.hideCountdown();
    PauseGameScreenTime();
    SetRaceSoundPaused(true);
}

void GameManager::ResumeGame()
{
    if (!playerHandler)
        return;
    SoundSFX::PlaySFXButton();
    // Time is not brought back by this method itself; the race's countdown is resumed instead.
    race.resumeCountdown();
    Audio::SetListenerPaused(false);
}

void GameManager::PauseTutorial()
{
    PauseTime();
    SetRaceSoundPaused(true);
}

void GameManager::ResumeTutorial()
{
    ResumeTime();
    SetRaceSoundPaused(false);
}

void GameManager::SetRaceSoundPaused(bool paused)
{
    Audio::SetListenerPaused(paused);
    race.pauseCarSounds(paused);
}

void GameManager::GameOverScreen()
{
    PauseTime();
    GState = GameState::Pause;
    CheckMenuState(MenuState::GameOver);
    Audio::SetListenerPaused(true);
}

void GameManager::HideMisc()
{
    panel->twMisc->PlayReverse();
}

void GameManager::ExitGame()
{
    Log::Info("Exit Game");
    Platform::Get().application.Quit();
}

void GameManager::FadeAlpha(float alpha)
{
    // Compared before the new value is stored, so that it is true once for each uncovering: a step
    // from 0.1 to 0 counts, a repeated 0 does not.
    const bool uncovered = panel->screenBlock->alpha > 0 && alpha <= 0;
    panel->screenBlock->alpha = alpha;
    // The loading card's pictures are not shown again until the next wait.
    if (uncovered)
        ui::Ui::LetGoOfPictures(panel->screenBlock->Get("Card"));
}

void GameManager::FadeIn(float wait)
{
    // A cover that comes up is a wait beginning: it shows the loading card.
    if (panel->screenBlock->alpha <= 0) {
        ui::Widget& card = panel->screenBlock->Get("Card");
        card.Get<ui::Box>("Progress").fillAmount = 0;
        // A cover that is already showing keeps its card and its progress, so two fades in a row
        // don't swap the card in front of the player.
        shell.dealCard(card, LoadingScene::coverShare, 1);
    }
    TweenCover(*this, 0, 1, wait);
}

void GameManager::FadeOut(float wait)
{
    TweenCover(*this, 1, 0, wait);
}

// Runs the action behind the full cover. With a duration of 0.5 and time at normal speed, the
// action comes at 0.5 s and the screen is clear again at about 1 s. An empty action just fades in
// and out.
void GameManager::FadeSequence(std::function<void()> onComplete, float duration)
{
    FadeIn(duration);
    const auto uncover = [this, onComplete = std::move(onComplete), duration] {
        if (onComplete)
            onComplete();
        FadeOut(duration);
    };
    Routines::After(duration, uncover, {.owner = this});
}

// Only asks. Nothing is erased until ProceedReset runs.
void GameManager::ResetGame()
{
    notification->type = PromptType::ResetGame;
    notification->PromptNotification(
        "Warning, this will proceed to reset your current game data. Are you sure you want to proceed?");
}

void GameManager::ResetWorldmap()
{
    notification->type = PromptType::ResetWorldmap;
    notification->PromptNotification(
        "Warning, this will proceed to reset your worldmap race data. Are you sure you want to proceed?");
}

void GameManager::ProceedReset()
{
    // Clearing the store also removes the consent and the gamertag kept there, so the next launch
    // starts at the consent page.
    Platform::Get().store.DeleteAll();
    userData->ResetUserData();
    notification->ClosePromptNotification();
    // Must come last: the quit callback from Created saves the record with the cloud flag, and
    // would write the old one back if it were not reset yet.
    ExitGame();
}

void GameManager::ProceedResetWorldmap()
{
    // Clears only the map's part of the record. It is not saved here; the save on quitting stores
    // it.
    userData->data.ResetWorldmapData();
    notification->ClosePromptNotification();
    ExitGame();
}

void GameManager::SaveGame(bool cloud)
{
    userData->Save(cloud);
}

} // namespace torvask
