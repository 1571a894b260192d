/*
 * Returns the listed price unrounded without the pass, and otherwise leaves the calculation to
 * `DiscountPrize`.
 */
#include "data/Pricing.h"

#include "data/HarluneUtil.h"

namespace torvask {

int Pricing::Of(int listedPrice) const
{
    return vipPass ? HarluneUtil::DiscountPrize(listedPrice, discountCut) : listedPrice;
}

} // namespace torvask
