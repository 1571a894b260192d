/*
 * Plays a race signal through the shared SFXManager source, raising its pitch by steps of a major
 * scale. The clips come from a content file, with one key for each RaceSound.
 */
#include "race/audio/RaceSFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "ui/audio/SFXManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvask {
namespace {

// In the order of RaceSound.
constexpr std::array keys{"countdown",   "go",     "nearMiss", "combo",      "multiplier", "driftBanked",
                          "driftBroken", "credit", "blitz",    "supplyDrop", "scrape",     "win"};
// Catches a sound added without its key, but not two keys in the wrong order.
static_assert(keys.size() == static_cast<std::size_t>(RaceSound::Win) + 1);

constexpr std::array<float, 8> scaleSemitones{0, 2, 4, 5, 7, 9, 11, 12};

struct RaceClips {
    std::array<const AudioClip*, keys.size()> bySound;
};

void Read(const ContentNode& node, RaceClips& clips)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        node.Required(keys[i], clips.bySound[i]);
}

const Tuning<RaceClips> clips("data/audio/race.json");

} // namespace

void RaceSFX::Play(RaceSound sound, int step)
{
    if (!SFXManager::instance)
        return;
    // Steps outside 0 to 7 are clamped to the ends. Step 4 is 7 semitones up, a factor of 2^(7/12)
    // or about 1.5; from step 7 on it stays at the octave, 2.
    const auto note = std::min(static_cast<std::size_t>(std::max(step, 0)), scaleSemitones.size() - 1);
    const AudioClip& clip = *clips->bySound[static_cast<std::size_t>(sound)];
    SFXManager::instance->audioSource.PlayOneShot(clip, 1, std::exp2(scaleSemitones[note] / 12));
}

} // namespace torvask
