// What a designer tunes of a race's credit and stars and of the VIP pass, read at launch from
// content/data/balance.json.
#pragma once

namespace torvask {

/// Three stars at the first limit of a race's type, two at the second.
struct StarLimits {
    float outrunStars3 = 0; ///< seconds
    float outrunStars2 = 0;
    float distDuelStars3 = 0; ///< metres of gap
    float distDuelStars2 = 0;
    float scoreTougeStars3 = 0; ///< multiples of the rival's score
    float scoreTougeStars2 = 0;
    float scoreFreestyleStars3 = 0; ///< multiples of the target score
    float scoreFreestyleStars2 = 0;
};

/// A race's credit, before the skills' bonus.
struct CreditRule {
    float perMetre = 0;
    int driftPointsPerCredit = 1;
    int perNearMiss = 0;
};

/// Percentages for the holders of the pass.
struct VipPercents {
    int discount = 0;
    int expMult = 0;
    int creditMult = 0;
    int blitzMult = 0;
};

struct Balance {
    CreditRule credit;
    StarLimits stars;
    VipPercents vip;
};

const Balance& GameBalance();

class ContentNode;
void Read(const ContentNode& node, Balance& balance);

} // namespace torvask
