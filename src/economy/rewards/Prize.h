// A bundle that the player has won. Each piece is paid when a screen shows it or when it is settled, and never twice.
#pragma once

#include "data/LootReward.h"

namespace torvask {

class GameManager;

/// A row of the shared reward panel.
enum class CurrencyRewardState { None, Credit, Blitz };

class Prize {
public:
    /// Whether its credit and blitz enter the collected statistics.
    enum class Statistics { Counted, Uncounted };

    Prize() = default;
    /// Empty lines, and a car that the player owns, are left out.
    Prize(GameManager& hub, LootReward bundle, Statistics statistics);
    Prize(GameManager& hub, int credit, int blitz);

    const LootReward& Bundle() const { return whole; }
    /// What paying the row adds, or added: no more than the balance has room for.
    int Amount(CurrencyRewardState currency) const;
    /// The player's balance without this prize, paid or not.
    int BalanceBefore(CurrencyRewardState currency) const;

    void PayLoot(std::size_t line);
    void PayCar();
    /// The car that the bundle's kits and liveries are for: the prize car, also when the player owns it already.
    /// Null when the bundle unlocks no kits.
    const CarObjStat* PackCar() const { return packCar; }
    const std::vector<VisualPack>& Packs() const { return packs; }
    /// Puts the kit of that pack on the car, and unlocks it.
    void PayKit(std::size_t pack);
    /// Puts that livery of the pack on the car, and unlocks it.
    void PayLivery(std::size_t pack, std::size_t livery);
    void Pay(CurrencyRewardState currency);
    /// Pays all that is left.
    void Settle();

private:
    int Balance(CurrencyRewardState currency) const;

    GameManager* hub = nullptr;
    LootReward whole;
    LootReward unpaid;
    const CarObjStat* packCar = nullptr;
    std::vector<VisualPack> packs;
    std::vector<bool> kitPaid;
    std::vector<std::vector<bool>> liveryPaid;
    Statistics statistics = Statistics::Counted;
    int paidCredit = 0;
    int paidBlitz = 0;
};

} // namespace torvask
