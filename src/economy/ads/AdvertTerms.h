// What a designer sets for the adverts, in content/data/economy/adverts.json.
#pragma once

#include <vector>

namespace torvask {

struct AudioClip;
class ContentNode;

struct AdvertTerms {
    struct ClipLength {
        float seconds = 0;
        // Seconds into the clip from which the skip button shows; 0 allows it from the start.
        float skippableAfter = 0;
    };

    int multiplier = 0;
    // Indexed by rung from 0; the Box rung has no entry.
    std::vector<int> rungBlitz;
    float ladderHours = 0;
    ClipLength rewarded, interstitial;
    const AudioClip* music = nullptr;
    const AudioClip* engine = nullptr;
    const AudioClip* tyres = nullptr;

    static const AdvertTerms& Get();
};

void Read(const ContentNode& node, AdvertTerms::ClipLength& length);
void Read(const ContentNode& node, AdvertTerms& terms);

} // namespace torvask
