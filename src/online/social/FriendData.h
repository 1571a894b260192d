// One friend or friend request as the back end's friend list delivers it. Every value in it is another player's
// upload, so it is read defensively: a missing or mistyped value keeps its default.
#pragma once

#include "data/AvatarData.h"
#include "data/CarAttributes.h"
#include "data/OrderedMap.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace torvask {

struct FriendData {
    std::string friendId;
    std::string friendUsername;
    std::string friendGangId;
    std::string friendGangName;
    /// The relation in element 0: "Friend", "Request" (the player asked) or "Requester" (the friend asks).
    std::vector<std::string> friendTags;
    int friendStreetCredibility = 0;
    int friendLevel = 0;
    int friendReputation = 0;
    int friendFollower = 0;
    int friendRacesWon = 0;
    int friendTotalRaces = 0;
    int friendLongestChainedDrift = 0;
    std::string friendAvatarGender;
    std::string friendAvatarHead;
    std::string friendAvatarBody;
    std::string friendAvatarLeg;
    std::string friendAvatarAcc;
    std::string friendCarId;
    IdMap<CarAttributes> friendCarData;
    /// The friend's garage layout as a JSON object; empty when there is none.
    nlohmann::json friendGarageData = nlohmann::json::object();

    /// The relation, or empty when the list gave none.
    std::string Relation() const { return friendTags.empty() ? std::string() : friendTags.front(); }
    /// The current car's record; a car that is missing reads as a new record of that id.
    CarAttributes CarData() const;
    /// Empty for a rank outside the titles or a gender that is neither.
    std::string StreetCredTitle() const;
    /// Races won of every hundred raced; 0 before the first race.
    int WinRate() const;
    /// Female exactly for "Female", else male; the four parts as named.
    AvatarData Avatar() const;
};

FriendData ReadFriendData(const nlohmann::json& entry);

/// Another player's text as it may be shown on one line: without control characters, bytes that are no UTF-8 as
/// U+FFFD, and at most `longest` characters (an ellipsis ends a longer one). Markup stays: labels show it as text.
std::string ShownName(std::string_view text, std::size_t longest = 32);

/// The car's overall index from its catalogue statistics and its record's upgrades; 0 for a car the catalogue does
/// not know. Upgrades outside the range an upgrade can reach count as the nearest end of it.
int OverallIndexOf(const CarAttributes& car);

} // namespace torvask
