// What the dealership and the shops keep asking the hub.
#pragma once

#include "data/CarAttributes.h"
#include "data/CarObjStat.h"
#include "hub/GameManager.h"

namespace torvask {

/// The definition and the record of the car that the player races.
const CarObjStat& SavedCarStat();
CarAttributes& SavedCar();
/// The player's record of that car; for one that is not owned, a record as from the factory.
CarAttributes RecordOf(const CarObjStat& stat);

Pricing ShopPricing();
const std::string& InPlayerLanguage(const LocalizedString& text);
Color RarityColor(Rarity rarity);

/// A prompt or an alert is showing, or the screen is being left: the shops then ignore taps.
bool ShopsAreBusy();

} // namespace torvask
