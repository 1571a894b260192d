// A place on the map where a race starts, and its status in the player record.
#pragma once

#include "data/CareerData.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvask {

struct User;

struct DriftRunContainer {
    std::string districtId;
    std::string districtName;
    std::string sceneName;
};

class RacePoints {
public:
    RacePoints(const User& record, RacePointType kind, const RacePointObj& asset, Gangs homeGang);

    RacePointType racePointType;
    RacePointObj raceDataObj; // as designed
    RacePointData data;       // as it is raced now
    std::string id;
    std::optional<DriftRunContainer> driftRunContainer;
    int districtIndex = 0;
    // Only `Underground` points have these three.
    int zone = 0;
    int pointIndex = 0;
    int raceIndex = 0;
    bool nerfed = false;

    // A point that has been won pays less from then on.
    void CheckUnlockStatus();

    // The saved `Race::state`; 0 while it is locked.
    int Point() const;
    int Star() const;
    bool unlock() const { return Point() > 0; }
    // Won and still the player's.
    bool Claimed() const;
    // Won at some time. Also true while it is locked.
    bool Completed() const;
    bool CapturedByEnemy() const;
    Gangs Controlled() const;
    // The box that winning it has yet to give; `None` when there is none, or no longer.
    LootBoxType LootToWin() const;
    RaceType type() const { return data.raceType; }
    bool IsOrdinary() const { return racePointType == RacePointType::Underground; }

    // The marker's text.
    std::string RacePointStatus() const;
    std::string_view GangName() const;

private:
    const User* user;
    Gangs districtGang;
};

// True for the race types that are run against a rival drawn at random.
bool HasRandomRival(RaceType type);

} // namespace torvask
