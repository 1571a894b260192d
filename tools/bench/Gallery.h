// A screenshot of every screen and race scene, at three shapes of window, on the default and the highest settings.
#pragma once

#include <string>
#include <vector>

namespace torvask {

struct GalleryOptions {
    std::string folder;
    /// Only the sets of screens whose name contains one of these: first, guides, menus, account, map, races, ends, run,
    /// daily, loot.
    std::vector<std::string> only;
    /// Also in Indonesian, as the settings switch it.
    bool indonesian = false;
};

/// Writes NAME_RATIO_TIER.png into the folder, the three ratios at once. Returns false if a screen could not be
/// reached or the game logged an error; what was reached is still written.
bool MakeGallery(const GalleryOptions& options);

} // namespace torvask
