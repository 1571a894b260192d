#include "data/CarObjStat.h"

namespace torvask {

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
