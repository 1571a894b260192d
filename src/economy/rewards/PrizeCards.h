// The two cards on which a level-up or a loot box presents a part and a car.
#pragma once

#include "data/LootReward.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class PrizeCards {
public:
    /// `screen` includes the layout "rewards/prize_cards".
    explicit PrizeCards(ui::Widget& screen);

    void ShowPart(const Loot& line, AvailableLanguages language) const;
    void ShowCar(const CarObjStat& car) const;
    /// The car wearing a kit, or one of the kit's liveries (`liveryPos` -1 for none), under `caption`.
    void ShowCarLook(const CarObjStat& car, int kit, int liveryPos, std::string_view caption) const;
    void Hide() const;

private:
    void Present(ui::Widget& strip) const;
    void ShowCarCaption(bool unlocked) const;

    ui::Widget& twPrize;
    ui::Widget& twCarPrize;
};

} // namespace torvask
