// Where the car stands in the picture on each of the garage's screens, from content/data/garage/framing.json.
#pragma once

#include "engine/math/Math.h"

namespace torvask {

/// Each is a camera's lens shift.
struct CarFraming {
    static const CarFraming& Get();

    Vec2 dealership;
    Vec2 frontPage;
    Vec2 shops;
};

} // namespace torvask
