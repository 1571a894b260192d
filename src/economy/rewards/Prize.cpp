#include "economy/rewards/Prize.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "garage/dealership/UserGarage.h"
#include "garage/visual/VisualManager.h"
#include "shell/hub/GameManager.h"

namespace torvask {

Prize::Prize(GameManager& owner, LootReward bundle, Statistics counting)
    : hub(&owner), whole(std::move(bundle)), statistics(counting)
{
    std::erase_if(whole.loot, [](const Loot& line) { return !line.carParts || line.quantity <= 0; });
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
    unpaid = whole;
}

Prize::Prize(GameManager& owner, int credit, int blitz)
    : Prize(owner, {.rewardCredit = credit, .rewardBlitz = blitz}, Statistics::Counted)
{
}

int Prize::Amount(CurrencyRewardState currency) const
{
    return currency == CurrencyRewardState::Credit ? whole.rewardCredit : whole.rewardBlitz;
}

int Prize::BalanceBefore(CurrencyRewardState currency) const
{
    const User& user = hub->userData->data;
    return currency == CurrencyRewardState::Credit ? user.credit - (whole.rewardCredit - unpaid.rewardCredit)
                                                   : user.blitz - (whole.rewardBlitz - unpaid.rewardBlitz);
}

void Prize::PayLoot(std::size_t line)
{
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
        hub->garage->AddUnlockedCars(car->carId, CarAttributes(*car));
}

void Prize::PayKit(std::size_t pack)
{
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
    car.AddUnlockedLivery(VisualManager::liveryIndexInfo(*packCar, kit, position));
}

void Prize::Pay(CurrencyRewardState currency)
{
    const int credit = currency == CurrencyRewardState::Credit ? std::exchange(unpaid.rewardCredit, 0) : 0;
    const int blitz = currency == CurrencyRewardState::Blitz ? std::exchange(unpaid.rewardBlitz, 0) : 0;
    if (credit == 0 && blitz == 0)
        return;
    GlobalUserData& userData = *hub->userData;
    userData.AddCredit(credit);
    userData.AddBlitz(blitz);
    if (statistics == Statistics::Counted) {
        userData.data.AddCreditCollected(credit);
        userData.data.AddBlitzCollected(blitz);
    }
}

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
