// What the player pays for a listed price.
#pragma once

namespace torvask {

struct Pricing {
    bool vipPass = false;
    int discountCut = 0; // the skills' extra percent, which counts only with the pass

    int Of(int listedPrice) const;
};

} // namespace torvask
