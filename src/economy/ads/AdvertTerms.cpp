/*
 * Reads the advert settings from their content file and checks them, so that the ladder,
 * AdsManager and the reel can share one set through Get.
 */
#include "economy/ads/AdvertTerms.h"

#include "economy/ads/AdsLadder.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"

namespace torvask {

// Found by the content reader through the type's namespace.
void Read(const ContentNode& node, AdvertTerms::ClipLength& length)
{
    node.Required("seconds", length.seconds);
    node.Required("skippableAfter", length.skippableAfter);
}

void Read(const ContentNode& node, AdvertTerms& terms)
{
    node.Required("multiplier", terms.multiplier);
    node.Required("rungBlitz", terms.rungBlitz);
    // Four amounts are needed, for rungs 0 to 3. AdsRewardManager indexes the list by rung without
    // a check of its own, so a shorter list has to be refused here.
    if (terms.rungBlitz.size() != boxRung)
        throw ContentError(node["rungBlitz"].Where() + ": one amount for each blitz rung of the ladder");
    node.Required("ladderHours", terms.ladderHours);
    node.Required("rewarded", terms.rewarded);
    node.Required("interstitial", terms.interstitial);
    node.Required("music", terms.music);
    node.Required("engine", terms.engine);
    node.Required("tyres", terms.tyres);
}

namespace {

const Tuning<AdvertTerms> terms("data/economy/adverts.json");

} // namespace

const AdvertTerms& AdvertTerms::Get()
{
    return *terms;
}

} // namespace torvask
