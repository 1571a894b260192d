// What the garage lends the features that give cars and their looks (prizes, loot boxes, the store's offers): a car
// joining the garage, and the showcase that draws a won car, kit or livery into a picture for a reward screen. The
// garage's assembly fills these in.
#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <string_view>

namespace torvask {

struct CarObjStat;

struct CarGifts {
    /// Joins the garage as from the factory.
    std::function<void(const CarObjStat& car)> give;

    /// Puts the car on the pedestal; an empty id does nothing, an unknown one shows the bare pedestal.
    std::function<void(std::string_view car)> show;
    /// Dresses the car on show in that kit and, unless it is negative, that livery.
    std::function<void(std::string_view car, int kit, int livery)> dress;
    /// 16:9, and transparent around the pedestal.
    std::function<const TexturePtr&()> picture;
    std::function<void()> endShow;
};

} // namespace torvask
