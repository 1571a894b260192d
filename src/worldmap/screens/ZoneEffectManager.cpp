/*
 * Plays a banner as one timed routine: the loaded widget grows from nothing, holds, then squashes
 * flat while the panel fades, and the race's loot follows if it was asked for. Show first stops
 * the routine and tweens of a running banner, so that two sequences do not pull at the same
 * widget.
 */
#include "worldmap/screens/ZoneEffectManager.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {

void ZoneEffectManager::Created()
{
    fade = GameManager::instance->panel->twZoneEffect;
    container = &ui::Load("worldmap/banner", *fade);
}

void ZoneEffectManager::Show(std::string_view msg, bool withReward)
{
    showing.Kill();
    Tweens::Kill(*container);
    container->scale = Vec2(0);
    container->Get<ui::Label>("Message").SetText(Translated(msg));
    showReward = withReward;
    fade->fadeSeconds = 0.1f;
    showing = Routines::Start(Sequence(), {.owner = this, .tag = {}});
}

Routine ZoneEffectManager::Sequence()
{
    co_await Seconds(0.2f);
    container->TweenScale(1, 0.1f).SetEase(Ease::InOutQuad);
    fade->PlayForward();
    SoundSFX::PlayRewardSFX();
    co_await Seconds(1.5f);

    fade->fadeSeconds = 1;
    fade->PlayReverse();
    container->TweenScale({3, 0}, 0.1f).SetEase(Ease::InOutQuad);
    co_await Seconds(0.25f);

    // The flag is cleared as it is read, so one request pays once.
    if (std::exchange(showReward, false))
        GameManager::instance->worldMap->RewardRace();
}

} // namespace torvask
