/*
 * Holds a won bundle twice: `whole` stays as it was after the constructor's clean-up, for screens
 * to read, while `unpaid` is emptied piece by piece. Each Pay method marks its piece as paid
 * before handing it over, so screens may pay in their own order and Settle pays the remainder.
 * Kits and liveries are tracked by flags beside `packs` instead. The car and part pointers are
 * borrowed and must outlive the prize.
 */
#include "economy/rewards/Prize.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "hub/GameManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvask {

Prize::Prize(GameManager& owner, LootReward bundle, Statistics counting)
    : hub(&owner), whole(std::move(bundle)), statistics(counting)
{
    // PayLoot follows carParts without a check and relies on this. It also comes before the copy
    // to `unpaid`, so that a line has the same index in both.
    std::erase_if(whole.loot, [](const Loot& line) { return !line.carParts || line.quantity <= 0; });
    // Has to come before an owned car is cleared below, or the player would lose the kits and
    // liveries along with the car.
    if (whole.prizeCar.car && whole.prizeCar.unlockVisual) {
        packCar = whole.prizeCar.car;
        packs = whole.prizeCar.visualPacks;
        kitPaid.assign(packs.size(), false);
        for (const VisualPack& pack : packs)
            liveryPaid.emplace_back(pack.liveryUnlock.size(), false);
    }
    if (whole.prizeCar.car && hub->userData->data.garage.contains(whole.prizeCar.car->carId))
        whole.prizeCar = {};
    whole.rewardCredit = std::max(whole.rewardCredit, 0);
    whole.rewardBlitz = std::max(whole.rewardBlitz, 0);
    // Copied last, so that what is owed has the dropped lines, the owned car and the negative
    // amounts already taken out.
    unpaid = whole;
}

Prize::Prize(GameManager& owner, int credit, int blitz)
    : Prize(owner, {.rewardCredit = credit, .rewardBlitz = blitz}, Statistics::Counted)
{
}

// Any value but Credit reads the blitz balance. Follows `hub`, so a default-constructed prize must
// not be asked.
int Prize::Balance(CurrencyRewardState currency) const
{
    const User& user = hub->userData->data;
    return currency == CurrencyRewardState::Credit ? user.credit : user.blitz;
}

int Prize::Amount(CurrencyRewardState currency) const
{
    const bool credit = currency == CurrencyRewardState::Credit;
    const int owed = credit ? unpaid.rewardCredit : unpaid.rewardBlitz;
    if (owed == 0)
        return credit ? paidCredit : paidBlitz;
    // With a balance of 2,147,483,600 and 100 owed, only 47 fit. The room is worked out in 64
    // bits.
    return static_cast<int>(
        std::min<std::int64_t>(owed, std::numeric_limits<int>::max() - std::int64_t{Balance(currency)}));
}

// Lets a screen count up from the old balance even after payment: 500 now with 120 of it paid
// gives 380. Before payment it is simply the balance.
int Prize::BalanceBefore(CurrencyRewardState currency) const
{
    return Balance(currency) - (currency == CurrencyRewardState::Credit ? paidCredit : paidBlitz);
}

void Prize::PayLoot(std::size_t line)
{
    // An index out of range throws here, whereas PayKit and PayLivery ignore one. A paid line
    // stays in place with quantity 0, so later indexes do not shift.
    const CarParts& part = *unpaid.loot.at(line).carParts;
    const int quantity = std::exchange(unpaid.loot[line].quantity, 0);
    if (quantity == 0)
        return;
    if (part.bagType == Bag::Blueprint)
        hub->userData->data.AddBlueprint(part.partsId, quantity);
    else if (part.bagType == Bag::Parts)
        hub->userData->inventory.AddItem(part.partsId, quantity);
}

void Prize::PayCar()
{
    if (const CarObjStat* car = std::exchange(unpaid.prizeCar.car, nullptr))
        hub->carGifts.give(*car);
}

void Prize::PayKit(std::size_t pack)
{
    // A pack that passes this check also proves that packCar is set, as the two are filled
    // together.
    if (pack >= packs.size() || kitPaid[pack])
        return;
    kitPaid[pack] = true;
    const int kit = HarluneConstantVariable::KitIndex(static_cast<int>(packs[pack].visualKitTierUnlock));
    CarAttributes& car = hub->userData->data.cars[packCar->carId];
    car.UpgradeVisualTier(kit);
    car.AddUnlockedVisualStage(kit);
}

void Prize::PayLivery(std::size_t pack, std::size_t livery)
{
    if (pack >= packs.size() || livery >= liveryPaid[pack].size() || liveryPaid[pack][livery])
        return;
    liveryPaid[pack][livery] = true;
    const int kit = HarluneConstantVariable::KitIndex(static_cast<int>(packs[pack].visualKitTierUnlock));
    const int position = packs[pack].liveryUnlock[livery].indexLivery;
    CarAttributes& car = hub->userData->data.cars[packCar->carId];
    car.SetLiveryIndex(position);
    // The pack gives the livery's position within its kit; the unlock is stored under the index
    // that the car's requirement data assigns to that kit and position.
    car.AddUnlockedLivery(packCar->requirement.LiveryIndex(kit, position));
}

void Prize::Pay(CurrencyRewardState currency)
{
    // Only the named row is taken, and None takes neither, so a call for None or for a paid row
    // ends at the check below.
    const int credit = currency == CurrencyRewardState::Credit ? std::exchange(unpaid.rewardCredit, 0) : 0;
    const int blitz = currency == CurrencyRewardState::Blitz ? std::exchange(unpaid.rewardBlitz, 0) : 0;
    if (credit == 0 && blitz == 0)
        return;
    GlobalUserData& userData = *hub->userData;
    // A balance stops at the top of its range: the rest of the prize is not paid, and is not counted as paid.
    const int creditBefore = userData.Credit();
    const int blitzBefore = userData.Blitz();
    userData.AddCredit(credit);
    userData.AddBlitz(blitz);
    // Counted from the change in the balance and not from the amount owed, so BalanceBefore stays
    // right when the balance hits its top.
    paidCredit += userData.Credit() - creditBefore;
    paidBlitz += userData.Blitz() - blitzBefore;
    if (statistics == Statistics::Counted) {
        userData.data.AddCreditCollected(userData.Credit() - creditBefore);
        userData.data.AddBlitzCollected(userData.Blitz() - blitzBefore);
    }
}

// Can follow any mix of single payments, or an earlier Settle, since each piece skips itself once
// paid. The car goes before its kits and liveries.
void Prize::Settle()
{
    for (std::size_t line = 0; line < unpaid.loot.size(); ++line)
        PayLoot(line);
    PayCar();
    for (std::size_t pack = 0; pack < packs.size(); ++pack) {
        PayKit(pack);
        for (std::size_t livery = 0; livery < packs[pack].liveryUnlock.size(); ++livery)
            PayLivery(pack, livery);
    }
    Pay(CurrencyRewardState::Credit);
    Pay(CurrencyRewardState::Blitz);
}

} // namespace torvask
