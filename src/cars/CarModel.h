// A dressed car: every kit's body, wheels, lamps, flames and moving parts, over its shadow and underglow.
// The race, the rivals, the menus and the dealership all build theirs here.
#pragma once

#include "cars/CarModelData.h"
#include "engine/scene/Component.h"

namespace torvask {

class LightBlinker;
class MeshRenderer;
class VisualKitManager;
class WheelRotate;

enum class CarDetail { Full, Reduced };
/// A car that never changes its kit, as in a race, builds only the one it wears: the others would take memory for
/// nothing. Their entries are left empty, so that a kit's number means the same on every car.
enum class CarKits { Every, Worn };

class CarModel : public Component {
public:
    explicit CarModel(const CarModelData& art) : data(art) {}

    /// Shows a kit in a livery, with the underglow to match. Out of range means entry 0.
    void Dress(int kit, int livery);
    /// Turns the wheels as if the car drove this fast.
    void SetWheelSpeed(float metresPerSecond);

    const CarModelData& data;
    Handle<VisualKitManager> kitManager;
    Handle<LightBlinker> lightBlinker;
    /// Lies on the road under the car, however the body leans.
    Handle<Object> ground;
    Handle<MeshRenderer> underglow;
    /// The headlights' light on the road. Disable it where there is no floor.
    Handle<MeshRenderer> headlightPool;
    std::vector<Handle<WheelRotate>> spinners;
};

/// Makes a child of `parent`, on its layer. The origin is on the ground between the axles, and the nose points to +Z.
CarModel& BuildCar(Object& parent, std::string_view carId, int kit, int livery, CarDetail detail = CarDetail::Full,
                   CarKits kits = CarKits::Every);

} // namespace torvask
