/*
 * Finds a kit stage's liveries and their place in the car's joint numbering.
 */
#include "data/CarObjStat.h"

namespace torvask {

int UpgradeRequirement::LiveryIndex(int stage, int position) const
{
    constexpr int stagesWithLiveries = 3;
    if (stage < 0 || stage >= stagesWithLiveries)
        return 0;
    // With lists of 3, 2 and 4 liveries, position 1 of stage 2 becomes 1 + 3 + 2 = 6.
    for (int earlier = 0; earlier < stage; ++earlier)
        position += static_cast<int>(LiveriesOf(earlier).size());
    return position;
}

const std::vector<Livery>& UpgradeRequirement::LiveriesOf(int stage) const
{
    static const std::vector<Livery> none;
    switch (stage) {
    case 0: return liveryTier1;
    case 1: return liveryTier2;
    case 2: return liveryTier3;
    default: return none;
    }
}

} // namespace torvask
