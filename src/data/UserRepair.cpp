/*
 * Brings a player record into the ranges the game can work with, changing it in place. Numbers are
 * clamped, and positions and enum values that are not listed fall back to the first. Cars are
 * checked against the catalogue, which also settles the current car and makes the two lists of
 * owned cars agree. What a new record has in districts and races is added where it is missing,
 * without touching progress already made.
 */
#include "data/UserRepair.h"

#include "data/Catalogue.h"
#include "data/EnumNames.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "data/Inventory.h"
#include "data/User.h"

#include <algorithm>

namespace torvask {
namespace {

// type_identity_t keeps the bounds out of deduction, so Number comes from value alone and a plain
// 0 or 1 works for a float.
template <class Number>
void Limit(Number& value, std::type_identity_t<Number> low, std::type_identity_t<Number> high)
{
    value = std::clamp(value, low, high);
}

void FirstEntryUnlessListed(int& index, std::size_t count)
{
    // Negatives are tested first, since the cast would turn -1 into a huge number. With 3 entries,
    // 2 stays, while 3 and -1 become 0.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        index = 0;
    }
}

template <class Enum>
void FirstMemberUnlessListed(Enum& value)
{
    if (NameOf(value).empty()) {
        value = Enum{};
    }
}

void RepairCar(CarAttributes& car, const CarObjStat& stat)
{
    namespace Constant = HarluneConstantVariable;
    const UpgradeRequirement& table = stat.requirement;
    car.carId = stat.carId;
    for (int* tier : {&car.indexTopSpeed, &car.indexAccel, &car.indexHandling}) {
        // The size itself is allowed: with 5 entries a tier runs from 0 to 5, where a position in
        // such a list would end at 4.
        Limit(*tier, 0, static_cast<int>(table.performance.size()));
    }
    Limit(car.topSpeedPlus, 0, Constant::maxSpeed);
    Limit(car.accelerationPlus, 0, Constant::maxAccel);
    Limit(car.handlingPlus, 0, Constant::maxHandlingResponse);
    // The race divides by these, and they are never copied from the definition again.
    for (float* seconds : {&car.brakeCooldown, &car.nitroAccelPlusTime}) {
        Limit(*seconds, 0.01f, 60);
    }
    FirstEntryUnlessListed(car.visualStageIndex, static_cast<std::size_t>(stat.visualUpgradeAbility));
    // Needs the stage repaired above, as the stage picks the list. Stage 0 and livery 0 are
    // unlocked next because a bad position falls back to them.
    FirstEntryUnlessListed(car.liveryIndexPos, table.LiveriesOf(car.visualStageIndex).size());
    car.AddUnlockedVisualStage(0);
    car.AddUnlockedLivery(0);
}

void RepairCars(User& user, const Catalogue& catalogue)
{
    const bool owned = user.cars.contains(user.carId) || user.garage.contains(user.carId);
    if (!owned || !catalogue.FindCar(user.carId)) {
        user.carId = User::starterCarId;
    }
    // Must come before the loop, which makes a cars entry for each catalogue car in the garage.
    // With both maps empty, the starter car enters the garage here and gets its record below,
    // provided the catalogue lists it.
    user.garage.Add(user.carId, 1);
    user.indexCar = catalogue.CarIndex(user.carId);

    // `garage` and `cars` both say what is owned: either is believed.
    for (const CarObjStat& stat : catalogue.cars) {
        if (user.garage.contains(stat.carId)) {
            user.cars.Add(stat.carId, CarAttributes(stat));
        }
        if (CarAttributes* car = user.cars.Find(stat.carId)) {
            user.garage.Add(stat.carId, 1);
            RepairCar(*car, stat);
        }
    }
}

void RepairBalances(User& user)
{
    for (int* balance : {&user.credit, &user.blitz, &user.skillPoint, &user.level, &user.totalReputation}) {
        *balance = std::max(*balance, 0);
    }
    Limit(user.totalExp, 0, 1e9f); // so that it still fits a whole number
    FirstEntryUnlessListed(user.streetCred, HarluneConstantVariable::streetCredMale.size());
    for (auto& [id, count] : user.bag) {
        Limit(count, 0, Inventory::maxQuantity);
    }
    for (IdMap<int>* counts : {&user.lootboxKeys, &user.blueprintContainer}) {
        for (auto& [id, count] : *counts) {
            count = std::max(count, 0);
        }
    }
}

void RepairProgress(User& user)
{
    // Without the first district and its races there would be nothing to play.
    const User fresh;
    // Add leaves present entries alone, so earned reputation and won races stay.
    for (const auto& [id, reputation] : fresh.district) {
        user.district.Add(id, reputation);
    }
    for (const auto& [id, race] : fresh.races) {
        user.races.Add(id, race);
    }
    for (auto& [id, reputation] : user.district) {
        reputation = std::max(reputation, 0);
    }
    for (auto& [id, race] : user.races) {
        // A state of 0 becomes 1, and 9 becomes 4. This relies on unlocked and captured being the
        // lowest and highest states.
        Limit(race.state, Race::unlocked, Race::captured);
        Limit(race.star, 0, 3);
    }
    for (auto& [id, zone] : user.zones) {
        zone.zoneId = id;
        FirstMemberUnlessListed(zone.gang);
    }
    for (auto& [id, gang] : user.capturedRaces) {
        FirstMemberUnlessListed(gang);
    }
    for (auto& [id, state] : user.userAchievement) {
        FirstMemberUnlessListed(state);
    }
    for (auto& [slot, supply] : user.supplies) {
        FirstMemberUnlessListed(supply.state);
        FirstMemberUnlessListed(supply.type);
    }
    for (auto& [slot, state] : user.supplySlot) {
        FirstMemberUnlessListed(state);
    }
}

void RepairSettings(User& user)
{
    user.username = HarluneUtil::FirstCharacters(user.username, HarluneConstantVariable::longestGamerTag);
    Limit(user.steeringSensitivity, HarluneConstantVariable::lowestSteeringSensitivity, 1);
    for (float* slider :
         {&user.BGMVolume, &user.SFXVolume, &user.CarSoundVolume, &user.resolutionScale, &user.postFXIntensity}) {
        Limit(*slider, 0, 1);
    }
    FirstMemberUnlessListed(user.unit);
    FirstMemberUnlessListed(user.controllerType);
    // The settings offer no Ultra: it plays as High.
    for (GraphicTier* tier : {&user.graphic, &user.postFX}) {
        // The member check goes first: an unlisted number falls to the first member, where Limit
        // alone would turn a large one into High.
        FirstMemberUnlessListed(*tier);
        Limit(*tier, GraphicTier::Low, GraphicTier::High);
    }
    FirstMemberUnlessListed(user.camType);
}

} // namespace

void RepairUser(User& user, const Catalogue& catalogue)
{
    // The four passes change separate fields, so none relies on another having run.
    RepairCars(user, catalogue);
    RepairBalances(user);
    RepairProgress(user);
    RepairSettings(user);
}

} // namespace torvask
