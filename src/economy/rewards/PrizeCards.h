// The two cards on which a level-up or a loot box presents a part and a car.
#pragma once

#include "data/LootReward.h"
#include "engine/ui/Forward.h"

namespace torvask {

class PrizeCards {
public:
    /// `screen` includes the layout "rewards/prize_cards".
    explicit PrizeCards(ui::Widget& screen);

    void ShowPart(const Loot& line, AvailableLanguages language) const;
    void ShowCar(const CarObjStat& car) const;
    void Hide() const;

private:
    void Present(ui::Widget& strip) const;

    ui::Widget& twPrize;
    ui::Widget& twCarPrize;
};

} // namespace torvask
