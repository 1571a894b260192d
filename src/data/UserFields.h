// The stored fields of the player record and of the records inside it: each key and its member, in stored order.
#pragma once

#include "data/User.h"

#include <concepts>
#include <type_traits>

namespace torvask {

// One list serves both reading and writing, so it takes the record const or not.
template <class Given, class Record>
concept Is = std::same_as<std::remove_const_t<Given>, Record>;

// Calls visit once for each stored member, with its key and a reference to it. The writer passes a
// const record and the reader one that visit may assign to. The key is what saved documents hold:
// a member can be renamed freely, but under a changed key its saved value would be ignored as
// unknown.
void VisitFields(Is<Race> auto& record, auto visit)
{
    visit("state", record.state);
    visit("star", record.star);
}

// zoneId is stored although it is also the zone's key in the zones map. SetZoneData finds a zone
// by it, and RepairProgress sets it from the key in case the two differ.
void VisitFields(Is<Zone> auto& record, auto visit)
{
    visit("gang", record.gang);
    visit("unlocked", record.unlocked);
    visit("claimed", record.claimed);
    visit("animated", record.animated);
    visit("zoneId", record.zoneId);
}

void VisitFields(Is<Supply> auto& record, auto visit)
{
    visit("state", record.state);
    visit("type", record.type);
    visit("supplyDropId", record.supplyDropId);
    // Stored as text through TimeSpan::ToString and Parse. A text that does not parse leaves the
    // span of a new Supply.
    visit("countdownStart", record.countdownStart);
    visit("blitzFee", record.blitzFee);
}

// Base statistics are stored along with the upgrades, so a saved car keeps its old ones when its
// definition changes, until ResetCoreAttributes brings them in line.
void VisitFields(Is<CarAttributes> auto& record, auto visit)
{
    visit("carId", record.carId);
    visit("topSpeed", record.topSpeed);
    visit("acceleration", record.acceleration);
    visit("brakeDuration", record.brakeDuration);
    visit("handlingResponseTime", record.handlingResponseTime);
    visit("brakeCooldown", record.brakeCooldown);
    visit("nitroAccelPlusTime", record.nitroAccelPlusTime);
    visit("nitroDuration", record.nitroDuration);
    visit("nitroNerfDuration", record.nitroNerfDuration);
    visit("topSpeedPlus", record.topSpeedPlus);
    visit("accelerationPlus", record.accelerationPlus);
    visit("handlingPlus", record.handlingPlus);
    visit("indexTopSpeed", record.indexTopSpeed);
    visit("indexAccel", record.indexAccel);
    visit("indexHandling", record.indexHandling);
    visit("visualStageIndex", record.visualStageIndex);
    visit("visualUpgrades", record.visualUpgrades);
    // Counted within the liveries of the stage in visualStageIndex, so a change of stage can put
    // it out of range.
    visit("liveryIndexPos", record.liveryIndexPos);
    visit("livery", record.livery);
}

// A member of User is saved only if it has a line here. reports has none, since a pointer means
// nothing in a later run. The order shapes the written text alone: the reader looks each key up by
// name, so a document in another order reads the same.
void VisitFields(Is<User> auto& record, auto visit)
{
    visit("username", record.username);
    // WriteField compares against this key's text to write an empty id as "" and not as null, so
    // the two must change together.
    visit("playfabId", record.playfabId);
    visit("email", record.email);
    visit("doneRegister", record.doneRegister);
    visit("googleLinked", record.googleLinked);
    visit("facebookLinked", record.facebookLinked);
    // Held as a name, while the enums below are stored as numbers: reordering AvatarGender does no
    // harm, but reordering Unit would change what a saved number means.
    visit("avatarGender", record.avatarGender);
    visit("avatarHead", record.avatarHead);
    visit("avatarBody", record.avatarBody);
    visit("avatarLeg", record.avatarLeg);
    visit("avatarAccessories", record.avatarAccessories);
    visit("level", record.level);
    visit("totalReputation", record.totalReputation);
    visit("follower", record.follower);
    visit("streetCred", record.streetCred);
    visit("GangId", record.GangId);
    visit("GangName", record.GangName);
    visit("credit", record.credit);
    visit("blitz", record.blitz);
    visit("indexCar", record.indexCar);
    visit("carId", record.carId);
    visit("unit", record.unit);
    visit("indexNews", record.indexNews);
    visit("adsCount", record.adsCount);
    visit("LastAdsAccess", record.LastAdsAccess);
    visit("skillPoint", record.skillPoint);
    visit("totalExp", record.totalExp);
    visit("cars", record.cars);
    visit("garage", record.garage);
    visit("fullyUpgradedCars", record.fullyUpgradedCars);
    visit("races", record.races);
    visit("district", record.district);
    visit("defeatedBoss", record.defeatedBoss);
    visit("zones", record.zones);
    visit("highScoreRun", record.highScoreRun);
    visit("blueprintContainer", record.blueprintContainer);
    visit("carKeyContainer", record.carKeyContainer);
    visit("propLibrary", record.propLibrary);
    visit("lootboxKeys", record.lootboxKeys);
    visit("bag", record.bag);
    visit("skillSlot", record.skillSlot);
    visit("supplies", record.supplies);
    visit("supplySlot", record.supplySlot);
    visit("lastChestOpen", record.lastChestOpen);
    visit("userAchievement", record.userAchievement);
    visit("tutorial", record.tutorial);
    // One item that is not text costs the whole list, where a map would lose just that entry.
    visit("codex", record.codex);
    visit("capturedRaces", record.capturedRaces);
    visit("newsletters", record.newsletters);
    visit("steeringSensitivity", record.steeringSensitivity);
    visit("controllerType", record.controllerType);
    visit("BGMVolume", record.BGMVolume);
    visit("SFXVolume", record.SFXVolume);
    visit("CarSoundVolume", record.CarSoundVolume);
    visit("droneSight", record.droneSight);
    visit("invertControl", record.invertControl);
    visit("dynamicCam", record.dynamicCam);
    visit("useBloom", record.useBloom);
    visit("useMotionTrall", record.useMotionTrall);
    visit("graphic", record.graphic);
    visit("postFX", record.postFX);
    visit("resolutionScale", record.resolutionScale);
    visit("postFXIntensity", record.postFXIntensity);
    visit("camType", record.camType);
    visit("playtime", record.playtime);
    // Read as a double, while playtime is a float: a number too large stops at the limit of the
    // member's own type.
    visit("totalDistance", record.totalDistance);
    visit("longestDrift", record.longestDrift);
    visit("longestChainedDrift", record.longestChainedDrift);
    visit("totalNearMiss", record.totalNearMiss);
    visit("creditCollected", record.creditCollected);
    visit("totalCreditSpend", record.totalCreditSpend);
    visit("blitzCollected", record.blitzCollected);
    visit("totalBlitzSpend", record.totalBlitzSpend);
    visit("racesWon", record.racesWon);
    visit("racesLose", record.racesLose);
    visit("totalRaces", record.totalRaces);
    visit("bossDefeated", record.bossDefeated);
    visit("totalUpgradePerformance", record.totalUpgradePerformance);
    visit("totalUpgradeVisual", record.totalUpgradeVisual);
    visit("changeLiveryCount", record.changeLiveryCount);
    visit("dailyRunWin", record.dailyRunWin);
    visit("totalCleanRace", record.totalCleanRace);
    visit("UseCustomMusic", record.UseCustomMusic);
}

} // namespace torvask
