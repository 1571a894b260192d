// Three short rays from a car's nose: straight ahead, and 30 degrees to each side from the corners.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class SensorFan : public Component {
public:
    explicit SensorFan(Vec3 carSize) : size(carSize) {}

protected:
    enum class Beam { Front, Right, Left };

    bool Sees(Beam beam, int layer) const;
    bool AnySees(int layer) const
    {
        return Sees(Beam::Front, layer) || Sees(Beam::Right, layer) || Sees(Beam::Left, layer);
    }

private:
    Vec3 size;
};

} // namespace torvask
