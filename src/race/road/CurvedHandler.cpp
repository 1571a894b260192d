/*
 * Picks a target bend at intervals and eases the rendered bend toward it. The Generate routine
 * alternates between waiting and choosing targets through PickBend, and Step moves the WorldBend
 * toward them. Both look at the game manager's state, so that bends appear only while it says
 * Generate.
 */
#include "race/road/CurvedHandler.h"

#include "engine/core/Random.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "race/road/RoadContext.h"

namespace torvask {
namespace {

constexpr float lessonBend = 5;

bool Generating()
{
    return GameManager::instance->CState == CurvedHandlerState::Generate;
}

} // namespace

CurvedHandler::CurvedHandler(const BendSettings& bendSettings, RoadSpawnerType road, RaceType race, Difficulty level)
    : settings(bendSettings), spawnType(road), raceType(race), difficulty(level)
{
}

float CurvedHandler::currentHorizontal() const
{
    // There is no WorldBend before Created, and the road then counts as straight.
    return curved ? curved->horizontal : 0;
}

float CurvedHandler::currentVertical() const
{
    return curved ? curved->vertical : 0;
}

float CurvedHandler::currentCornerPreset()
{
    cornerType = static_cast<CornerType>(Random::Range(1, 7));
    return CornerBend(cornerType, difficulty);
}

float CurvedHandler::randomHorizontal()
{
    // A lesson has one fixed strength and draws only the side, so the corner presets and the
    // difficulty play no part.
    if (raceType == RaceType::Tutorial)
        return Random::Value() > 0.5f ? lessonBend : -lessonBend;
    const float corner = currentCornerPreset();
    return Random::Range(-1, 1) == -1 ? -corner : corner;
}

int CurvedHandler::TimeInterval() const
{
    const BendInterval interval = IntervalBetweenBends(raceType, difficulty);
    return Random::Range(interval.min, interval.max);
}

void CurvedHandler::ReadRoadDirection(float value)
{
    raceDirection = AnnouncedDirection(value, currentHorizontal(), raceDirection);
    if (raceDirection != RaceDirection::Straight)
        RoadContext::AnnounceBend(raceDirection);
}

void CurvedHandler::Created()
{
    curved = &GetObject().Add<WorldBend>();
    curved->strength = settings.strength;
}

void CurvedHandler::Start()
{
    Routines::Start(Generate(), {.owner = this});
}

Routine CurvedHandler::Generate()
{
    co_await Until(Generating);
    while (true) {
        PickBend();
        co_await Seconds(static_cast<float>(TimeInterval()));
        // This second draw serves only for the comparison. If it differs from the present bend, a
        // straight always follows; if it matches, a coin toss decides whether the next bend
        // follows directly.
        if (randomHorizontal() != bufferHorizontal || Random::Value() > 0.5f) {
            newHorizontal = 0;
            co_await Seconds(static_cast<float>(TimeInterval()));
        }
    }
}

void CurvedHandler::PickBend()
{
    newHorizontal = Generating() ? randomHorizontal() : 0;
    if (settings.useCurvedVertical)
        newVertical = Generating() ? Random::Range(settings.minV, settings.maxV) : 0;
    bufferHorizontal = newHorizontal;
    // The direction is read from the target while currentHorizontal still gives the eased value,
    // so a bend is announced as it is chosen and not once it shows.
    ReadRoadDirection(bufferHorizontal);
}

void CurvedHandler::Step()
{
    // The routine may be in the middle of a wait when generating stops. Clearing the target here
    // lets the road straighten at once.
    if (!Generating())
        newHorizontal = 0;
    curved->horizontal = Eased(curved->horizontal, newHorizontal, velocityX, settings.smoothSpeedX);
    if (settings.useCurvedVertical)
        curved->vertical = Eased(curved->vertical, newVertical, velocityY, settings.smoothSpeedY);
}

float CurvedHandler::Eased(float current, float target, float& velocity, float smoothTime) const
{
    const float next = SmoothDamp(current, target, velocity, smoothTime, Time::Delta());
    // Variation goes only part of the way to the smoothed value: from 0 toward 1, with a step of
    // 0.02 s and a lerpSpeed of 5, it reaches 0.1.
    return spawnType == RoadSpawnerType::Variation ? Lerp(current, next, Time::Delta() * settings.lerpSpeed) : next;
}

} // namespace torvask
