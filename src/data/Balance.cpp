/*
 * Fills the balance from its content node and hands the one loaded copy to the rest of the game.
 * Callers get a const reference, so the numbers are changed in the content file and not in play.
 */
#include "data/Balance.h"

#include "engine/content/Content.h"

namespace torvask {

void Read(const ContentNode& node, Balance& balance)
{
    const ContentNode credit = node["credit"];
    credit.Required("perMetre", balance.credit.perMetre);
    credit.Required("driftPointsPerCredit", balance.credit.driftPointsPerCredit);
    credit.Required("perNearMiss", balance.credit.perNearMiss);
    // This many drift points make one credit, so 0 or less gives no usable rate. The field is an
    // int: 1 is the lowest value that passes, while 0 and -5 fail at this very entry.
    if (balance.credit.driftPointsPerCredit <= 0)
        credit["driftPointsPerCredit"].Fail("must be above 0");

    StarLimits& stars = balance.stars;
    const ContentNode limits = node["stars"];
    limits.Required("outrunStars3", stars.outrunStars3);
    limits.Required("outrunStars2", stars.outrunStars2);
    limits.Required("distDuelStars3", stars.distDuelStars3);
    limits.Required("distDuelStars2", stars.distDuelStars2);
    limits.Required("scoreTougeStars3", stars.scoreTougeStars3);
    limits.Required("scoreTougeStars2", stars.scoreTougeStars2);
    limits.Required("scoreFreestyleStars3", stars.scoreFreestyleStars3);
    limits.Required("scoreFreestyleStars2", stars.scoreFreestyleStars2);

    const ContentNode vip = node["vip"];
    vip.Required("discount", balance.vip.discount);
    vip.Required("expMult", balance.vip.expMult);
    vip.Required("creditMult", balance.vip.creditMult);
    vip.Required("blitzMult", balance.vip.blitzMult);
}

namespace {

const Tuning<Balance> balance("data/balance.json");

} // namespace

const Balance& GameBalance()
{
    return *balance;
}

} // namespace torvask
