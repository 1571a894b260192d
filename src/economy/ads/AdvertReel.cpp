/*
 * Plays one advert at a time as a routine. Show raises `playing` and starts Play, which waits a
 * frame, stages the film through Begin, and then advances the clock frame by frame until the time
 * is up, a skip is seen or the network goes. Skip only leaves a flag for that loop to find. Each
 * way out passes through End, which undoes what Begin changed and reports the outcome, so a change
 * to the game's state in Begin needs its counterpart there.
 */
#include "economy/ads/AdvertReel.h"

#include "data/GlobalUserData.h"
#include "economy/ads/AdvertTerms.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <cmath>

namespace torvask {
namespace {

const AdvertTerms::ClipLength& LengthOf(AdvertPlacement placement)
{
    const AdvertTerms& terms = AdvertTerms::Get();
    return placement == AdvertPlacement::Rewarded ? terms.rewarded : terms.interstitial;
}

// Far below every scene, and beyond the far plane of their cameras, so that none of them sees the street.
constexpr float stageDepth = -6000;

} // namespace

AdvertReel::AdvertReel() : picture(std::make_shared<Texture>(1280, 720)) {}

void AdvertReel::Created()
{
    root = &ui::Load("economy/advert", Hub().panel->Panel("twAds"));
    root->Get<ui::Sprite>("Picture").SetTexture(picture);
    skipButton = &root->OnClick("Skip", [this] { Skip(); });
    root->SetActive(false);
    // Begin pauses the listener to silence the game; these three sources must sound through that
    // pause. They loop because the clip's length comes from the terms and not from the recordings.
    music.ignoreListenerPause = engine.ignoreListenerPause = tyres.ignoreListenerPause = true;
    music.loop = engine.loop = tyres.loop = true;
}

// The back key is the skip button, as on a phone.
void AdvertReel::Frame()
{
    if (playing && Input::KeyPressed("Escape"))
        Skip();
}

void AdvertReel::Show(AdvertPlacement placement)
{
    // The flag goes up here and not in Begin, since Play first waits a frame and a second Show in
    // that gap would start another routine. The ignored call gets no onFinished of its own.
    if (std::exchange(playing, true))
        return;
    // `skipped` is still true after a skipped clip and would end the next one on its first pass.
    skipped = skippable = false;
    Routines::Start(Play(placement), {.owner = this, .time = TimeBase::Real});
}

void AdvertReel::Skip()
{
    if (!playing || !skippable)
        return;
    skipped = true;
    SoundSFX::PlayCancelSFXButton();
}

Routine AdvertReel::Play(AdvertPlacement placement)
{
    // Even the offline failure is reported after Show has returned, so a caller such as
    // ShowRewardAdsMult can finish its own bookkeeping first.
    co_await NextFrame();
    const Network& network = Platform::Get().network;
    if (!network.IsReachable()) {
        Log::Warning("The advert could not load: offline");
        co_return End(placement, AdvertOutcome::Failed);
    }
    Begin(placement);
    if (onStarted)
        onStarted();

    const AdvertTerms::ClipLength& length = LengthOf(placement);
    // The length is tested before the flags: a skip pressed just before the time runs out still
    // counts as watched. Within a pass, a lost network wins over a skip.
    for (float seconds = 0; seconds < length.seconds; seconds += Time::RealDelta()) {
        if (!network.IsReachable()) {
            Log::Warning("The advert stopped: the network went");
            co_return End(placement, AdvertOutcome::Failed);
        }
        if (skipped)
            co_return End(placement, AdvertOutcome::Skipped);
        ShowClock(placement, seconds, length.seconds, length.skippableAfter);
        co_await NextFrame();
    }
    End(placement, AdvertOutcome::Watched);
}

void AdvertReel::ShowClock(AdvertPlacement placement, float seconds, float length, float skippableAfter)
{
    // A `skippableAfter` at or above the length gives a clip that can't be skipped, as `seconds`
    // stays below the length.
    skippable = seconds >= skippableAfter;
    const bool rewarded = placement == AdvertPlacement::Rewarded;
    skipButton->SetActive(skippable);
    root->Get("Forfeit").SetActive(skippable && rewarded);
    ui::Widget& clock = root->Get("Clock");
    clock.SetActive(!skippable || rewarded);
    // With a length of 15, a skip after 5 and 3.2 seconds played, a rewarded clip reads "Reward in
    // 12   Skip in 2". Rounding up keeps either count from showing 0 early.
    const int left = static_cast<int>(std::ceil(length - seconds));
    const int untilSkip = static_cast<int>(std::ceil(skippableAfter - seconds));
    auto& label = clock.Get<ui::Label>("Label");
    if (!rewarded)
        label.SetText(fmt::format("{}", left));
    else if (skippable)
        label.SetText(Translated(fmt::format("Reward in {}", left)));
    else
        label.SetText(Translated(fmt::format("Reward in {}", left)) + "   " +
                      Translated(fmt::format("Skip in {}", untilSkip)));
    root->Get<ui::Slider>("Progress").SetValue(seconds / length);
}

// Each advert plays the next of the game's showreels, on real time, as the game's own time may stand still under it.
void AdvertReel::Begin(AdvertPlacement placement)
{
    // Read before the film is staged, so that End restores the game's own bend.
    bendBefore = WorldBend::Active();
    Object& holder = GetObject().CreateChild("AdvertFilm");
    holder.SetLocalPosition({0, stageDepth, 0});
    stageFilm(holder, picture);
    film = holder;

    // The game, its music too, falls silent under the clip, which has a sound of its own.
    listenerWasPaused = Audio::IsListenerPaused();
    Audio::SetListenerPaused(true);
    music.Play(*AdvertTerms::Get().music);
    engine.volume = 0.45f;
    engine.Play(*AdvertTerms::Get().engine);
    tyres.volume = 0.35f;
    tyres.Play(*AdvertTerms::Get().tyres);

    root->SetActive(true);
    root->Get("Title").Play(true);
    ShowClock(placement, 0, LengthOf(placement).seconds, LengthOf(placement).skippableAfter);
}

void AdvertReel::End(AdvertPlacement placement, AdvertOutcome outcome)
{
    // An offline advert ends before Begin has run. There is then no film, and the saved bend and
    // listener state do not belong to this advert, so nothing is restored.
    if (film) {
        film->Destroy();
        film = nullptr;
        WorldBend::Restore(bendBefore);
        music.Stop();
        engine.Stop();
        tyres.Stop();
        Audio::SetListenerPaused(listenerWasPaused);
    }
    root->SetActive(false);
    // Lowered before the callback, so a Show made from inside it is accepted.
    playing = skippable = false;
    if (onFinished)
        onFinished(placement, outcome);
}

} // namespace torvask
