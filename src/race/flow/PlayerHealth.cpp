/*
 * Tracks the car's health, answers its collisions and ends the run. CollisionEnter slows the car
 * for a wall, traffic or the rival, but only traffic costs health, through HitTraffic. Frame
 * watches for a car that has left the ground and for a lost run, and starts GameOverUI once. The
 * crash state links the two sides: it shuts out further damage until the blink routine sets it
 * back to Idle.
 */
#include "race/flow/PlayerHealth.h"

#include "cars/VisualKitManager.h"
#include "data/HarluneUtil.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/audio/CarSFXManager.h"
#include "race/audio/RaceSFX.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/camera/DriftCamera.h"
#include "race/driving/CarEffects.h"
#include "race/driving/PlayerHandler.h"
#include "race/gameover/GameOverHandler.h"
#include "race/hud/HudManager.h"
#include "race/road/Traffic.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

constexpr float barSeconds = 0.3f;
constexpr float startGraceSeconds = 3;

} // namespace

int PlayerHealth::health() const
{
    // DecreaseHealthBar divides 100 by this, so a traffic hit costs 25 at kit stage 1 and 20 at
    // stage 2.
    return player->visualIndex == 2 ? 5 : player->visualIndex == 1 ? 4 : 3;
}

void PlayerHealth::Start()
{
    player = GetObject().Get<PlayerHandler>();
    // For the first three seconds a car that is not grounded is not counted as lost, which gives
    // it time to settle on the road.
    graceEnds = Time::Now() + startGraceSeconds;
    Tweens::Between(*this, 0.0f, 1, barSeconds, [](float fill) {
        Hub().hudManager->healthbar->fillAmount = fill;
        Hub().hudManager->healthbar2->fillAmount = fill;
    });
    SetHPLabel(remainingHealth);
}

void PlayerHealth::Frame()
{
#ifndef NDEBUG
    if (Input::KeyPressed("G"))
        Routines::Start(SequenceBlinkEffect(), {.owner = this, .time = TimeBase::Real});
#endif
    if (!RaceIsOn() || Hub().isGameOver)
        return;
    if (!player->Grounded() && Time::Now() >= graceEnds)
        gameOver = Hub().isGameOver = true;
    // The check above returns early on later frames once isGameOver is set, so a fall has to be
    // handled in the frame that finds it. The exchange runs only for a lost run and lets the
    // routine start once.
    if (IsLost() && !std::exchange(wreckExecuted, true))
        Routines::Start(GameOverUI(), {.owner = this, .time = TimeBase::Real});
}

void PlayerHealth::CollisionEnter(const Collision& collision)
{
    // The player is looked up in Start, so a contact before that finds it null.
    if (!RaceIsOn() || !player)
        return;
    const std::string& tag = collision.other.tag;
    if (tag == RaceTag::borderLeft || tag == RaceTag::borderRight) {
        SlowDownCars(0.9f);
        player->carSFX->PlayCrashSFX();
        RaceSFX::Play(RaceSound::Scrape);
        player->scoreSystem->CollideBreakDrift();
        Hub().camShake->Shake(CameraShakeType::Light);
    } else if (tag == RaceTag::traffic) {
        SlowDownCars(0.9f);
        // Touching traffic while the car still blinks slows it, but takes no health.
        if (state == CarCrashState::Idle)
            HitTraffic(collision.other);
    } else if (tag == RaceTag::rival) {
        SlowDownCars(0.75f);
        player->isHitSomething = true;
        player->carSFX->PlayCrashSFX();
        Hub().camShake->Shake(CameraShakeType::Brutal);
    }
}

void PlayerHealth::HitTraffic(Object& car)
{
    state = CarCrashState::Crashed;
    // The collider may sit on a child of the traffic car, hence the search through the parents.
    // Its collision goes off so that the same car cannot be hit again.
    if (Traffic* traffic = car.GetInParents<Traffic>())
        traffic->DisableCollision();
    player->effects->look.crashVFX->Play();
    DecreaseHealthBar();
    player->Crash = 1;
    player->isHitSomething = true;
    player->hitTraffic = true;
    player->scoreSystem->CollideBreakDrift();
    // DecreaseHealthBar must have run by now, as this tests the new value. The last hit starts no
    // blink, so the state stays Crashed and no more damage follows.
    if (remainingHealth <= 0) {
        stopEngine = true;
        SetHPLabel(0);
    } else {
        Routines::Start(SequenceBlinkEffect(), {.owner = this});
    }
    player->carSFX->PlayCrashSFX();
    Hub().camShake->Shake(CameraShakeType::Brutal);
}

void PlayerHealth::SlowDownCars(float percentage)
{
    const auto setSpeed = [this](float accel) { player->SetterAccel(accel); };
    // Start and target are fixed at the moment of impact: at a speed of 40, a factor of 0.9 eases
    // to 36 within a tenth of a second.
    Tweens::Between(*this, player->accel, player->accel * percentage, 0.1f, setSpeed).SetEase(Ease::InFlash);
}

void PlayerHealth::DecreaseHealthBar()
{
    remainingHealth = std::max(remainingHealth - static_cast<float>(100 / health()), 0.0f);
    const float fill = HarluneUtil::Scaling(0, 100, 0, 1, remainingHealth);
    // The ring uses only the middle half of its circle. With 75 left, the plain bar shows 0.75 and
    // the ring ends at 0.625.
    const float ringFill = HarluneUtil::Scaling(0, 100, 0.25f, 0.75f, remainingHealth);
    Hub().hudManager->healthbar2->fillAmount = fill;
    Tweens::Between(*this, fill, ringFill, barSeconds, [](float amount) {
        // The label waits for the ring, then reads remainingHealth afresh, so a second hit in
        // between is included.
        Hub().hudManager->healthbar->fillAmount = amount;
    }).OnComplete([this] { SetHPLabel(remainingHealth); });
}

void PlayerHealth::SetHPLabel(float value)
{
    Hub().hudManager->healthbarLabel->Format("HP\n[sub]{}%", value);
}

Routine PlayerHealth::SequenceBlinkEffect()
{
    Hub().driftCam->ToggleGlitch(true);
    // Ten toggles a tenth of a second apart give about one second without damage after a hit.
    for (int blink = 0; blink < 10; ++blink) {
        player->kitManager->ToggleMesh();
        co_await Seconds(0.1f);
    }
    // Forces the mesh on, whatever the toggles left behind.
    player->kitManager->SetMeshVisible();
    Hub().driftCam->ToggleGlitch(false);
    state = CarCrashState::Idle;
}

Routine PlayerHealth::GameOverUI()
{
    // Frame starts this routine on real time, so the wait does not depend on the game's clock.
    co_await Seconds(0.25f);
    GameManager& hub = Hub();
    hub.GameOverScreen();
    hub.events.Send(RaceLost{});
    AnalyticEventManager::SendLogEvent("GameOver",
                                       {{"Score", player->scoreSystem->driftScore}, {"Racepoint", hub.map.raceId()}});
    if (hub.raceType() == RaceType::Endless)
        hub.gameOverHandler->ShowHighScore();
    else {
        hub.gameOverHandler->ShowCrash();
        // RaceLost goes out for any lost run, CrashedOut only outside endless mode.
        hub.events.Send(CrashedOut{});
    }
}

} // namespace torvask
