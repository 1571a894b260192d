// A bot that shops for cars and upgrades. It sees only the driver's `widgets`, and acts only by touch.
#pragma once

#include "client/GameClient.h"

namespace torvask {

enum class Statistic { TopSpeed, Acceleration, Handling };

/// Each errand starts and ends in the main menu, and returns false, with nothing spent, when it cannot be afforded.
class Shopper {
public:
    explicit Shopper(GameClient& client) : game(client) {}

    /// Credit that upgrades and kits leave unspent, to save up for a car.
    int reserve = 0;

    /// Buys the missing parts and the next tier. Also false when the statistic is maxed out.
    bool Upgrade(Statistic statistic);
    /// Buys the missing parts and the kit, unless it is owned, and fits it.
    bool FitKit(std::size_t stage);
    /// Of the kit that the car wears; buys it unless it is owned.
    bool WearLivery(std::size_t position);
    /// `name` is as the dealership shows it, in either case. Buys the car unless it is owned.
    bool BuyAndSelectCar(const std::string& name);

private:
    struct MissingPart {
        std::string name;
        int quantity = 0;
    };
    /// The way to a requirement panel: the shop's tile, the button there, and the item shop's tab for its parts.
    struct Counter {
        std::string shop;
        std::string button;
        std::size_t index = 0;
        std::string partsTab;
    };

    void Enter(const std::string& button, const std::string& menu);
    void LeaveShop();
    void Press(const std::string& button, std::size_t index = 0);
    /// Answers the prompt with yes, or sits out the alert that came in its place. True when the purchase went through.
    bool Confirm();

    bool BuyAtCounter(const Counter& counter);
    std::vector<MissingPart> ReadMissingParts();
    bool BuyParts(const std::vector<MissingPart>& parts, const std::string& tab, int budget);
    /// Scrolls the item shop to that part, and returns its buy button, whose text is then its price.
    SeenWidget FindOnShelf(const std::string& part, const std::string& tab);

    GameClient& game;
};

} // namespace torvask
