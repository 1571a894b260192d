/*
 * Answers the garage's common questions from the hub, the player's record and the catalogue, and
 * keeps no state of its own.
 */
#include "garage/GarageContext.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/ui/Paint.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {

const CarObjStat& SavedCarStat()
{
    // An index outside the catalogue throws here.
    return Catalogue::Get().cars.at(static_cast<std::size_t>(PlayerRecord().indexCar));
}

CarAttributes& SavedCar()
{
    // Loading a record sees to it that the saved car is owned.
    return *PlayerRecord().cars.Find(SavedCarStat().carId);
}

CarAttributes RecordOf(const CarObjStat& stat)
{
    // This is a copy: changes to it do not reach the player's record, whereas those made through
    // SavedCar do.
    return PlayerRecord().CarRecord(stat);
}

Pricing ShopPricing()
{
    return {Hub().perks.vipPass(), Hub().race.skillDiscount()};
}

const std::string& InPlayerLanguage(const LocalizedString& text)
{
    return HarluneUtil::GetLocalizedLabel(text, Hub().userData->language());
}

Color RarityColor(Rarity rarity)
{
    // Any rarity other than Common and Rare gets the "epic" paint.
    return ui::NamedPaint(rarity == Rarity::Common ? "common" : rarity == Rarity::Rare ? "rare" : "epic");
}

bool ShopsAreBusy()
{
    return Hub().notification->IsBusy() || Hub().transition;
}

} // namespace torvask
