#include "online/social/FriendData.h"

#include "data/HarluneConstantVariable.h"
#include "data/UserDocument.h"

#include <limits>

namespace torvask {

using nlohmann::json;

namespace {

void Read(const json& entry, const char* key, std::string& field)
{
    if (const auto found = entry.find(key); found != entry.end() && found->is_string())
        field = found->get<std::string>();
}

void Read(const json& entry, const char* key, int& field)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer())
        return;
    const auto value = found->get<long long>();
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
        field = static_cast<int>(value);
}

} // namespace

FriendData ReadFriendData(const json& entry)
{
    FriendData data;
    if (!entry.is_object())
        return data;
    Read(entry, "friendId", data.friendId);
    Read(entry, "friendUsername", data.friendUsername);
    Read(entry, "friendGangId", data.friendGangId);
    Read(entry, "friendGangName", data.friendGangName);
    if (const auto tags = entry.find("friendTags"); tags != entry.end() && tags->is_array())
        for (const json& tag : *tags)
            if (tag.is_string())
                data.friendTags.push_back(tag.get<std::string>());
    Read(entry, "friendStreetCredibility", data.friendStreetCredibility);
    Read(entry, "friendLevel", data.friendLevel);
    Read(entry, "friendReputation", data.friendReputation);
    Read(entry, "friendFollower", data.friendFollower);
    Read(entry, "friendRacesWon", data.friendRacesWon);
    Read(entry, "friendTotalRaces", data.friendTotalRaces);
    Read(entry, "friendLongestChainedDrift", data.friendLongestChainedDrift);
    Read(entry, "friendAvatarGender", data.friendAvatarGender);
    Read(entry, "friendAvatarHead", data.friendAvatarHead);
    Read(entry, "friendAvatarBody", data.friendAvatarBody);
    Read(entry, "friendAvatarLeg", data.friendAvatarLeg);
    Read(entry, "friendAvatarAcc", data.friendAvatarAcc);
    Read(entry, "friendCarId", data.friendCarId);
    // The cars go through the player record's own reader, which drops what it cannot read.
    if (const auto cars = entry.find("friendCarData"); cars != entry.end() && cars->is_object())
        if (const auto document = ReadUserDocument(json{{"cars", *cars}}.dump()))
            data.friendCarData = document->user.cars;
    if (const auto garage = entry.find("friendGarageData"); garage != entry.end() && garage->is_object())
        data.friendGarageData = *garage;
    return data;
}

CarAttributes FriendData::CarData() const
{
    if (const CarAttributes* car = friendCarData.Find(friendCarId))
        return *car;
    CarAttributes car;
    car.carId = friendCarId;
    return car;
}

std::string FriendData::StreetCredTitle() const
{
    namespace Constant = HarluneConstantVariable;
    const auto rank = static_cast<std::size_t>(friendStreetCredibility);
    if (friendStreetCredibility < 0 || rank >= Constant::streetCredMale.size())
        return {};
    if (friendAvatarGender == "Female")
        return std::string(Constant::streetCredFemale[rank]);
    if (friendAvatarGender == "Male")
        return std::string(Constant::streetCredMale[rank]);
    return {};
}

int FriendData::WinRate() const
{
    if (friendTotalRaces <= 0)
        return 0;
    return static_cast<int>(std::clamp(100LL * friendRacesWon / friendTotalRaces, 0LL, 100LL));
}

} // namespace torvask
