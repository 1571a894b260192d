/*
 * Links contact at a corner of the car to the score. Entering traffic or a wall breaks the chain
 * and sets playerHit, which lets Step cast a ray until the exit.
 */
#include "race/scoring/HitboxSpark.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/audio/RaceSFX.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/driving/CarRig.h"
#include "race/driving/PlayerHandler.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {

void HitboxSpark::Created()
{
    player = GetObject().GetInParents<PlayerHandler>();
}

void HitboxSpark::Step()
{
    constexpr float sensorLenght = 0.8f;
    if (!playerHit)
        return;
    PlayerScoreSystem& score = *player->scoreSystem;
    // Refreshed on each step of contact, so scoring resumes once the ray no longer finds the wall,
    // even before the trigger is left.
    score.stayBreak = RayHits(GetObject(), direction, sensorLenght, RaceLayer::border);
    // With the nose at a wall as well, scoring is still blocked by stayBreak, but the chain is not
    // closed from here.
    if (score.stayBreak && player->comboSensor->CheckFront())
        score.BreakDriftContinously();
}

void HitboxSpark::TriggerEnter(Object& other)
{
    const bool counts =
        other.tag == RaceTag::traffic || other.tag == RaceTag::borderLeft || other.tag == RaceTag::borderRight;
    if (!RaceIsOn() || !counts)
        return;
    if (spark)
        spark->Play();
    RaceSFX::Play(RaceSound::Scrape);
    if (other.tag != RaceTag::traffic && Hub().camShake)
        Hub().camShake->Shake(CameraShakeType::Light);
    player->scoreSystem->CollideBreakDrift();
    playerHit = true;
}

void HitboxSpark::TriggerExit(Object&)
{
    // Step stops updating stayBreak once playerHit is false, so a value left at true would go on
    // blocking the score.
    player->scoreSystem->stayBreak = false;
    playerHit = false;
    if (spark)
        spark->Stop();
}

} // namespace torvask
