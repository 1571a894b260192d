// The prices against what the career pays. Only a first win's fixed reward counts: pickups and scores come on top.
#include "cars/CarModelData.h"
#include "data/Catalogue.h"
#include "data/User.h"
#include "garage/shop/ShopStock.h"
#include "garage/upgrades/UpgradeRules.h"
#include "worldmap/career/DistrictContainer.h"

#include <gtest/gtest.h>
#include <limits>

namespace torvask {
namespace {

class Prices : public testing::Test {
protected:
    /// Of the first so many districts.
    std::vector<RacePointData> Races(std::size_t districtCount = 99) const
    {
        std::vector<RacePointData> races;
        // Asking a span for more than it holds is undefined, so the count is cut to what there is.
        // That also makes the default of 99 mean every district, as long as there are no more than
        // 99.
        for (const DistrictContainer& district : std::span(districts).first(std::min(districtCount, districts.size())))
            for (const Zones& zone : district.zones)
                for (const RacePoints& point : zone.points)
                    races.push_back(point.raceDataObj);
        return races;
    }

    // The member pointer picks which reward to add, so credit and blitz share one loop.
    static int Sum(std::span<const RacePointData> races, int RacePointData::*reward)
    {
        int sum = 0;
        for (const RacePointData& race : races)
            sum += race.*reward;
        return sum;
    }

    /// What the worst luck with the boxes still gives.
    int SureLoot(const CarParts* part) const
    {
        int sure = 0;
        for (const RacePointData& race : Races()) {
            // Stays empty for a race without a box, which then adds nothing.
            std::optional<int> least;
            for (const LootReward& bundle : catalogue.bundles) {
                if (race.lootType == LootBoxType::None || bundle.type != race.lootType)
                    continue;
                const auto loot = std::ranges::find(bundle.loot, part, &Loot::carParts);
                // Keeps the smallest quantity among the bundles the box could hold: 3 and 2 give
                // 2, and a bundle without the part gives 0. The 99 only starts the comparison, so
                // a larger quantity would count as 99.
                least = std::min(least.value_or(99), loot == bundle.loot.end() ? 0 : loot->quantity);
            }
            sure += least.value_or(0);
        }
        return sure;
    }

    // The price for a player who owns none of the parts: 500 credit and two parts at 50 come to
    // 600.
    static int WithParts(const Cost& cost)
    {
        int credit = cost.credit;
        for (const auto& [part, quantity] : cost.parts)
            credit += part->creditCost * quantity;
        return credit;
    }

    const Catalogue& catalogue = Catalogue::Get();
    User user;
    // Loaded from user and catalogue, so it must stay declared after both.
    std::vector<DistrictContainer> districts = LoadDistricts(user, catalogue);
};

TEST_F(Prices, ThreeRacesPayForAFirstUpgrade)
{
    // Races come in the order of zones and points, so the first three are the first ones listed in
    // the district, which must have at least three. Each upgrade is held against their pay alone,
    // not all of them together.
    const std::vector<RacePointData> races = Races(1);
    for (const PerformanceType type : performanceTypes)
        EXPECT_LE(WithParts(*TierCost(catalogue.StarterCar(), type, 0, {})),
                  Sum(std::span(races).first(3), &RacePointData::rewardCredit));
}

TEST_F(Prices, ASecondCarComesAfterTheFirstDistrictAndByTheThird)
{
    int cheapest = std::numeric_limits<int>::max();
    for (const CarObjStat& car : catalogue.cars)
        if (&car != &catalogue.StarterCar() && car.unlockType == UnlockType::Credit)
            cheapest = std::min(cheapest, car.creditPrice);
    int firstTiers = 0;
    for (const PerformanceType type : performanceTypes)
        firstTiers += WithParts(*TierCost(catalogue.StarterCar(), type, 0, {}));
    // user.credit is what a new player starts with. Even with every race of the first district
    // won, that must not yet buy the cheapest car.
    EXPECT_GT(cheapest, user.credit + Sum(Races(1), &RacePointData::rewardCredit));
    // The starter car's first tier of each type is added in, so a player who upgraded along the
    // way can still afford the car after three districts.
    EXPECT_LE(cheapest + firstTiers, user.credit + Sum(Races(3), &RacePointData::rewardCredit));
}

TEST_F(Prices, EveryCarCanBeHadByPlay)
{
    int credit = 0;
    int blitz = 0;
    for (const CarObjStat& car : catalogue.cars) {
        if (car.unlockType == UnlockType::Credit)
            credit += car.creditPrice;
        else if (car.unlockType == UnlockType::Blitz)
            blitz += car.blitzPrice;
        else if (car.unlockType == UnlockType::Blueprint)
            EXPECT_GE(SureLoot(car.blueprintKey), car.requiredBlueprint) << car.carId;
        else
            ADD_FAILURE() << "nothing unlocks " << car.carId;
    }
    EXPECT_LE(credit, Sum(Races(), &RacePointData::rewardCredit));
    EXPECT_LE(blitz, Sum(Races(), &RacePointData::rewardBlitz));
}

TEST_F(Prices, EveryUpgradeHasItsPartsOnTheShelfAndItsLookInTheModel)
{
    // The assertion returns from this lambda alone, so after a missing cost the test goes on with
    // the next upgrade.
    const auto expectSold = [](const std::optional<Cost>& cost, ItemShopType tab) {
        ASSERT_TRUE(cost);
        const std::vector<ShopItem> shelf = ShopStock::Get().ItemsOf(tab);
        for (const auto& [part, quantity] : cost->parts) {
            // Exactly one: a part missing from its tab and a part listed twice both fail.
            EXPECT_EQ(std::ranges::count(shelf, part, &ShopItem::part), 1) << part->partsId;
            EXPECT_GE(part->Price({}), 10) << part->partsId;
        }
    };
    for (const CarObjStat& car : catalogue.cars) {
        SCOPED_TRACE(car.carId);
        // Demands at least one stage more than the car has tiers.
        EXPECT_GT(catalogue.guide.stages.size(), car.requirement.performance.size());
        for (int tier = 0; tier < std::ssize(car.requirement.performance); ++tier)
            for (const PerformanceType type : performanceTypes)
                expectSold(TierCost(car, type, tier, {}), ItemShopType::Performance);
        for (int kit = 0; kit < car.visualUpgradeAbility; ++kit) {
            expectSold(KitCost(car, kit, {}), ItemShopType::Visual);
            // Compares names in order as well as number, so a livery added, dropped or moved on
            // one side alone fails. A kit the model lacks makes at() throw.
            EXPECT_TRUE(std::ranges::equal(car.requirement.LiveriesOf(kit),
                                           CarModelData::Of(car.carId).kits.at(static_cast<std::size_t>(kit)).liveries,
                                           {}, &Livery::matLivery, &LiveryArt::material));
        }
    }
}

} // namespace
} // namespace torvask
