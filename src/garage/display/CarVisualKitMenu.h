// One car on display: switches its body kits, paints them, greys it out as locked and blinks its lights.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class CarModel;
struct CarObjStat;

/// The model is built at the first call, so a car that is never looked at costs nothing.
/// A kit or a livery position that is out of range means entry 0.
class CarVisualKitMenu : public Component {
public:
    /// Makes a child of `parent`.
    static CarVisualKitMenu& Create(Object& parent, const CarObjStat& car);
    explicit CarVisualKitMenu(const CarObjStat& car) : stat(car) {}

    const CarObjStat& stat;

    /// Shows that kit in the paint that it last had.
    void CommenceVisualTier(int index);
    void CommenceVisualTierLivery(int kitIndex, int liveryPos);
    /// A locked car shows its stock kit, greyed.
    void ToggleCarLocked(bool locked);
    CarModel& Model();

private:
    void Blink();

    Handle<CarModel> model;
};

} // namespace torvask
