/*
 * Turns a race's data into the English texts of the race panels: the goal, the rewards and what
 * each star asks for. The functions keep no state; the star limits come from the game's balance
 * data.
 */
#include "worldmap/screens/RaceTexts.h"

#include "data/Balance.h"
#include "data/EnumNames.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"

#include <fmt/format.h>

namespace torvask {
namespace {

using namespace HarluneConstantVariable;

std::string RoadLength(float length, Unit unit)
{
    // Rounds to hundredths in double, so 1.2345 prints as 1.23 without stray float digits.
    const double rounded = std::nearbyint(static_cast<double>(length) * 100) / 100;
    return fmt::format("Road Lenght : {} {}", rounded, unit == Unit::Imperial ? "Mile" : "Km");
}

std::string TimeText(float seconds)
{
    return HarluneUtil::ConvertTime2(static_cast<int>(seconds));
}

std::string Goal(const RacePointData& race, Unit unit)
{
    switch (race.raceType) {
    case RaceType::Duel: return RoadLength(race.raceLenghtDuel, unit);
    case RaceType::Touge: return RoadLength(race.raceLenghtTouge, unit);
    case RaceType::Outrun: return fmt::format("Beat Rival with minimum distance {} Meter", distanceOutrun);
    case RaceType::FreeStyle:
    case RaceType::Downhill:
        // The time is kept in minutes: 1.5 becomes 90 seconds.
        return fmt::format("Target Score : {}\nTime : {}", race.targetDriftScore, TimeText(race.minimumTime * 60));
    default: return {};
    }
}

// Puts the two limits into words through the given function; the last star asks only for a win.
std::array<std::string, 3> Goals(auto describe, float threeStars, float twoStars)
{
    return {describe(threeStars), describe(twoStars), "Win race"};
}

} // namespace

std::string RaceDetails(const RacePointData& race, Unit unit, LootBoxType loot)
{
    // The road's own drop goes before the winner's box.
    const std::string_view box = race.dropType == SupplyDropType::None ? NameOf(loot) : NameOf(race.dropType);
    return fmt::format("{}\n\n\nBoxes : {}", Goal(race, unit), box);
}

std::string RaceRewards(const RacePointData& race)
{
    return fmt::format("{} blitz\n{} credit\n{} exp\n{} rep", race.rewardBlitz, race.rewardCredit, race.rewardExp,
                       race.baseRep);
}

std::array<std::string, 3> StarRequirement(const RacePointData& race, RaceBossType bossRule)
{
    const auto gap = [](float metres) { return fmt::format("Finish race with distance > {}", metres); };
    const auto time = [](float seconds) { return "Win outrun under time : " + TimeText(seconds); };
    // The factor is a share, so 1.5 reads as 150%.
    const auto lead = [](float factor) { return fmt::format("Score drift point {}% from rivals", factor * 100); };
    const auto score = [&race](float factor) {
        // The product is cut to a whole number: 1001 points at 0.5 ask for 500.
        return fmt::format("{} Drift Point", static_cast<int>(static_cast<float>(race.targetDriftScore) * factor));
    };
    const RaceType bossType = bossRule == RaceBossType::Duel ? RaceType::Duel : RaceType::Touge;
    const StarLimits& stars = GameBalance().stars;
    // A boss race is described by the rule the boss races under, where any rule but Duel counts as
    // Touge. A type with no case gives three empty texts.
    switch (race.raceType == RaceType::BossRace ? bossType : race.raceType) {
    case RaceType::Duel: return Goals(gap, stars.distDuelStars3, stars.distDuelStars2);
    case RaceType::Outrun: return Goals(time, stars.outrunStars3, stars.outrunStars2);
    case RaceType::Touge: return Goals(lead, stars.scoreTougeStars3, stars.scoreTougeStars2);
    case RaceType::FreeStyle:
    case RaceType::Downhill: return Goals(score, stars.scoreFreestyleStars3, stars.scoreFreestyleStars2);
    default: return {};
    }
}

} // namespace torvask
