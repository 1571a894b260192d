// A race point's marker: its icon and stars, and the card that opens under it while it is selected.
#pragma once

#include "data/Enums.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class RacePoints;

// The image for a kind of race; empty for one that the map does not offer.
std::string_view RaceIcon(RaceType type);
// Colours the chip named "Difficulty" in the panel, and names the difficulty on it.
void SetDifficultyBadge(const ui::Widget& panel, Difficulty difficulty);

class RacePointUI {
public:
    RacePointUI(RacePoints& point, ui::Widget& markerWidget);

    RacePoints* racePoint;
    ui::Widget* marker;
    ui::Widget* pin; // the part that takes taps

    // Shows the point's status.
    void Init() const;
    void ShowAttributesUI(bool show);
    // Answers a tap.
    void Bounce() const;

private:
    bool attributesShown = false;
};

// Tells a double tap on one marker from two single ones.
class RacePointButton {
public:
    // True for the second tap on `point` within `waitTime` seconds.
    bool Tap(const RacePoints& point, double now, float waitTime);

private:
    const RacePoints* pending = nullptr;
    double clickTime = 0;
};

} // namespace torvask
