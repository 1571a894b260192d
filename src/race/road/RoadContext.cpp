/*
 * Carries questions and news between the road and the other systems of the race, which are all
 * reached through Hub(). Where a system is checked for and absent, a question gets a neutral
 * answer (null, zero, false or default orders) and news is dropped. SelectedRace needs the race
 * manager to exist, and Collect the player handler.
 */
#include "race/road/RoadContext.h"

#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/hud/HudManager.h"
#include "race/hud/RaceDirectionManager.h"
#include "race/hud/RewardIndicator.h"
#include "race/lesson/TutorialMechanic.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "race/scoring/SkillGameplayManager.h"

namespace torvask::RoadContext {
namespace {

void AddToCounter(int& counter, int amount, RewardType shownAs)
{
    // The count goes up even when there is no HUD, and the HUD is given the new total, not the
    // amount added.
    counter += amount;
    if (Hub().hudManager)
        Hub().hudManager->rewardIndicator->DoAnimationReward(shownAs, counter);
}

} // namespace

RoadOrders SelectedRace()
{
    const MapControls& map = Hub().map;
    RoadOrders orders = map.roadOrders ? map.roadOrders() : RoadOrders{};
    // Set after the map's orders are fetched, so the race manager's type replaces whatever the map
    // filled in.
    orders.race = Hub().raceManager->raceType;
    return orders;
}

const Object* PlayerCar()
{
    return Hub().playerHandler ? &Hub().playerHandler->GetObject() : nullptr;
}

float PlayerTopSpeed()
{
    return Hub().playerHandler ? Hub().playerHandler->topSpeed : 0;
}

void ApplyLuckyCharm()
{
    if (Hub().skill)
        Hub().skill->SkillLuckyCharm();
}

float BonusLootChance()
{
    // The skill holds a percentage, so 25 becomes 0.25.
    return Hub().skill ? static_cast<float>(Hub().skill->bonusLootChance) / 100 : 0;
}

bool LessonWantsDebris()
{
    return Hub().tutorialMechanic && Hub().tutorialMechanic->spawnDebris;
}

void AnnounceBend(RaceDirection direction)
{
    if (Hub().raceDirectionManager)
        Hub().raceDirectionManager->Show(direction);
}

void Collect(SpawnedType type, int value, SupplyDropType dropType)
{
    PlayerScoreSystem& score = *Hub().playerHandler->scoreSystem;
    switch (type) {
    case SpawnedType::Credit: AddToCounter(score.creditCollect, value, RewardType::Credit); break;
    case SpawnedType::Blitz: AddToCounter(score.blitzCollect, value, RewardType::Blitz); break;
    case SpawnedType::SupplyDrop:
        // `value` plays no part for a drop: one box is counted, and a later drop overwrites the
        // type of an earlier one.
        Hub().raceManager->dropType = dropType;
        Hub().raceManager->gainDrop = true;
        AddToCounter(score.supplyDropBox, 1, RewardType::SupplyDrop);
        break;
    case SpawnedType::Debris:
        // Debris counts down instead of up, and surplus pieces cannot take the counter below 0.
        if (Hub().tutorialMechanic->debrisCollect > 0)
            --Hub().tutorialMechanic->debrisCollect;
        break;
    }
}

} // namespace torvask::RoadContext
