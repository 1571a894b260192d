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
    void Pay(CurrencyRewardState currency);
    /// Pays all that is left.
    void Settle();

private:
    int Balance(CurrencyRewardState currency) const;

    GameManager* hub = nullptr;
    LootReward whole;
    LootReward unpaid;
    Statistics statistics = Statistics::Counted;
    int paidCredit = 0;
    int paidBlitz = 0;
};

} // namespace torvask
