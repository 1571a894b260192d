/*
 * Picks the cost that matches the part's unlock type and passes it through `pricing`.
 */
#include "data/CarParts.h"

namespace torvask {

int CarParts::Price(const Pricing& pricing) const
{
    switch (unlockType) {
    case UnlockType::Credit: return pricing.Of(creditCost);
    case UnlockType::Blitz: return pricing.Of(blitzCost);
    default: return 0;
    }
}

} // namespace torvask
