/*
 * Reads the lens shifts for the garage's screens from a JSON file and hands out the one shared
 * copy.
 */
#include "garage/display/CarFraming.h"

#include "engine/content/Content.h"

namespace torvask {

static void Read(const ContentNode& node, CarFraming& framing)
{
    // A further screen needs a field in CarFraming, a line here and an entry in the JSON file.
    node.Required("dealership", framing.dealership);
    node.Required("frontPage", framing.frontPage);
    node.Required("shops", framing.shops);
}

static const Tuning<CarFraming> tuning("data/garage/framing.json");

const CarFraming& CarFraming::Get()
{
    return *tuning;
}

} // namespace torvask
