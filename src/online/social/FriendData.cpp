/*
 * Turns one friend-list entry into a FriendData and derives from it what the pages show.
 * ReadFriendData fills the record field by field through the two Read helpers, and the record's
 * methods then work out car, title, win rate and avatar from those fields. ShownName and
 * OverallIndexOf stand apart from the record, so the player's own page uses them as well.
 */
#include "online/social/FriendData.h"

#include "data/Catalogue.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "data/UserDocument.h"

#include <cmath>
#include <limits>

namespace torvask {

using nlohmann::json;

namespace {

void Read(const json& entry, const char* key, std::string& field)
{
    // The type is tested before get, which throws on a mismatch; a number under a text key leaves
    // the field as it was.
    if (const auto found = entry.find(key); found != entry.end() && found->is_string())
        field = found->get<std::string>();
}

void Read(const json& entry, const char* key, int& field)
{
    const auto found = entry.find(key);
    if (found == entry.end() || !found->is_number_integer())
        return;
    // Read wide first, so the range can be tested before narrowing: 3000000000 lies above the int
    // maximum of 2147483647 and leaves the field alone instead of turning negative.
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
    // Elements that are no strings are skipped, so the first string becomes the relation: [5,
    // "Friend"] reads as "Friend".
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
    // The id is carried over so that OverallIndexOf can still find the car in the catalogue and
    // rate it without upgrades.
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
    // No fallback to male here, unlike Avatar(): an unknown gender gives no title, and the profile
    // page then hides the title's plate.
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
    // The product is taken in 64 bits, since a hundred times a large int would overflow. The
    // division drops the remainder: 3 wins in 8 races give 300 / 8 = 37. The clamp holds uploads
    // with more wins than races at 100 and negative wins at 0.
    return static_cast<int>(std::clamp(100LL * friendRacesWon / friendTotalRaces, 0LL, 100LL));
}

AvatarData FriendData::Avatar() const
{
    return {.avatarGender = friendAvatarGender == "Female" ? AvatarGender::Female : AvatarGender::Male,
            .avatarHead = friendAvatarHead,
            .avatarBody = friendAvatarBody,
            .avatarLeg = friendAvatarLeg,
            .avatarAccessories = friendAvatarAcc};
}

std::string ShownName(std::string_view text, std::size_t longest)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte gives the length of the character. Length 0 marks a byte that cannot
        // start one: a continuation byte (0x80 to 0xBF), or 0xC0 and 0xC1.
        std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                             : lead >= 0xE0                ? 3
                             : lead >= 0xC2                ? 2
                                                           : 0;
        // The length is checked against the end of the text first, so the loop below never reads
        // past it when a character is cut short.
        bool valid = length > 0 && at + length <= text.size();
        for (std::size_t next = 1; valid && next < length; ++next)
            valid = (static_cast<unsigned char>(text[at + next]) & 0xC0) == 0x80;
        // Only the one bad byte is consumed, so the scan picks up again at the very next byte:
        // 'A', 0xC3, 'B' comes out as A, U+FFFD, B.
        if (!valid)
            length = 1;
        const std::string_view character = text.substr(at, length);
        at += length;
        if (valid && length == 1 && (lead < 0x20 || lead == 0x7F))
            continue;
        // C1 controls, U+0080 to U+009F.
        if (valid && length == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
            continue;
        // Counts characters, not bytes, and dropped controls do not count. With a limit of 3,
        // "ABC" stays whole and "ABCD" becomes "ABC" plus the ellipsis.
        if (++characters > longest) {
            shown += "\u2026";
            break;
        }
        shown += valid ? character : std::string_view("\uFFFD");
    }
    return shown;
}

int OverallIndexOf(const CarAttributes& car)
{
    namespace Constant = HarluneConstantVariable;
    const CarObjStat* stat = Catalogue::Get().FindCar(car.carId);
    if (!stat)
        return 0;
    // The finite test comes first because a clamp lets NaN through; a value that is not finite
    // counts as no upgrade.
    const auto within = [](float plus, float most) {
        return std::isfinite(plus) ? std::clamp(plus, 0.0f, most) : 0.0f;
    };
    const float speed = stat->topSpeed + within(car.topSpeedPlus, static_cast<float>(Constant::maxSpeed));
    const float accel = stat->acceleration + within(car.accelerationPlus, static_cast<float>(Constant::maxAccel));
    const float handling = stat->handlingResponseTime + within(car.handlingPlus, Constant::maxHandlingResponse);
    // Capped once more, as base and upgrade can each be in range while their sum is not: with a
    // maximum of 300, 250 + 100 counts as 300.
    return HarluneUtil::OveralIndex(std::min(speed, static_cast<float>(Constant::maxSpeed)),
                                    std::min(accel, static_cast<float>(Constant::maxAccel)),
                                    std::min(handling, Constant::maxHandlingResponse));
}

} // namespace torvask
