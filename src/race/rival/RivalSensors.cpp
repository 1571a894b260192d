/*
 * Turns what the rays and collisions report into reactions of the rival. AISensor looks in every
 * frame of play and calls RivalAI, while RivalCollisionCheck cuts the speed on impact, by an
 * amount that depends on the tag of the object hit.
 */
#include "race/rival/RivalSensors.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/rival/RivalAI.h"
#include "race/road/Traffic.h"

namespace torvask {

void AISensor::Created()
{
    AI = GetObject().GetInParents<RivalAI>();
}

void AISensor::Frame()
{
    if (!GameIsPlaying())
        return; // or a pause beside traffic would pile up reactions
    if (AnySees(RaceLayer::rivalBorder))
        AI->counterSteer = true;
    const bool blocked = Sees(Beam::Front, RaceLayer::traffic);
    if (blocked)
        AI->Brake();
    AI->state = blocked ? RivalAIState::Braking : RivalAIState::Idle;
    // The right side goes first and leaves its mark in the state. With the front clear and traffic
    // at both corners, the right call steers and the left one then finds the state no longer Idle.
    WatchSide(Beam::Right, 2, RivalAIState::TurnRight);
    WatchSide(Beam::Left, -2, RivalAIState::TurnLeft);
}

void AISensor::WatchSide(Beam beam, float steering, RivalAIState turning)
{
    const bool seen = Sees(beam, RaceLayer::traffic);
    if (seen && AI->state == RivalAIState::Idle)
        AI->DoSteeringBalance(steering);
    AI->state = seen ? turning : RivalAIState::Idle;
}

void RivalCollisionCheck::CollisionEnter(const Collision& collision)
{
    if (!RaceIsOn())
        return;
    const std::string& tag = collision.other.tag;
    if (tag == RaceTag::traffic) {
        SlowDownTo(0.6f);
        if (Traffic* traffic = collision.other.GetInParents<Traffic>())
            traffic->DisableCollisionTemprorary();
    } else if (tag == RaceTag::border) {
        SlowDownTo(0.9f);
    } else if (tag == RaceTag::player) {
        SlowDownTo(0.95f);
    }
}

// The target is fixed from the speed at impact: at 40, traffic eases it to 24, a border to 36 and
// the player to 38.
void RivalCollisionCheck::SlowDownTo(float share)
{
    RivalAI& rival = *GetObject().Get<RivalAI>();
    Tweens::Field(rival, rival.accel, rival.accel * share, 1).SetEase(Ease::InFlash);
}

} // namespace torvask
