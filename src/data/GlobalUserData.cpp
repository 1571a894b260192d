/*
 * Brings a player record into memory from the store, the cloud or a fresh start, and writes it
 * back as one document. Each of these ways in passes through Adopt, which repairs the record and
 * brings the play-time clock and the inventory into line with it. Saving runs the other way: the
 * links add their last values to the record, then it is serialised, stored and, on request,
 * uploaded. The links must be set before loading, since an unset one is simply skipped.
 */
#include "data/GlobalUserData.h"

#include "data/Catalogue.h"
#include "data/EnumNames.h"
#include "data/HarluneConstantVariable.h"
#include "data/UserDocument.h"
#include "data/UserRepair.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "platform/Localization.h"

#include <algorithm>

namespace torvask {

namespace Constant = HarluneConstantVariable;

// Members are built in the order the class declares them, so data, with its bag, exists before
// inventory is given that bag.
GlobalUserData::GlobalUserData(Store& settings, const Catalogue& content)
    : inventory(data.bag, content.parts, content.starterPack), store(settings), catalogue(content)
{
}

void GlobalUserData::Load()
{
    if (store.Has(Constant::userData)) {
        LoadLocally();
    } else {
        GenerateNewUserData(store.GetString(Constant::playfabId));
    }
    SetAccountDataManager();
    if (links.applyResolution) {
        links.applyResolution(ResolutionFactor());
    }
    // The list is walked when the delay ends, so a listener added shortly after Load is still
    // called, and it finds saveLoaded already true.
    const auto announce = [this] {
        for (const auto& listener : OnLoadSuccess) {
            listener();
        }
    };
    Routines::After(0.5f, announce, {.owner = this});
    saveLoaded = true;
}

void GlobalUserData::Load(User user)
{
    // The link flags that come with a cloud record are dropped before the account mirror is filled
    // from it.
    user.googleLinked = false;
    user.facebookLinked = false;
    Adopt(std::move(user));
    SetAccountDataManager();
    Log::Info("<color=yellow> Success Load User Data : {}</ color > ", data.username);
    saveLoaded = true;
}

void GlobalUserData::LoadLocally()
{
    std::optional<UserDocument> stored = ReadUserDocument(store.GetString(Constant::userData));
    if (!stored) {
        // Must come before GenerateNewUserData, which saves the new record under the same key.
        KeepUnreadableRecordAside();
        recordWasUnreadable = true;
        GenerateNewUserData(store.GetString(Constant::playfabId));
        return;
    }
    if (!stored->damaged.empty()) {
        KeepUnreadableRecordAside();
        recordWasRepaired = true;
    }
    // Adopted first: saving copies the play-time clock, which must hold this record's time by then.
    Adopt(std::move(stored->user));
    if (data.playfabId.empty()) {
        data.playfabId = store.GetString(Constant::playfabId);
        SaveLocally();
    }
}

// The copy is in the store before anything can replace the record, and reaches the disk with it or earlier.
void GlobalUserData::KeepUnreadableRecordAside()
{
    // Looks for a free key so that no earlier copy is overwritten: with the plain key and ".2"
    // taken, the loop stops at ".3".
    std::string key = Constant::unreadableUserData;
    for (int number = 2; store.Has(key); ++number) {
        key = fmt::format("{}.{}", Constant::unreadableUserData, number);
    }
    // The dereference relies on a stored record being there; Load checks that before it calls
    // LoadLocally.
    store.Set(key, *store.Get(Constant::userData));
    Log::Warning("The unreadable record is kept under \"{}\"", key);
}

void GlobalUserData::GenerateNewUserData(std::string playerId)
{
    Adopt(User(CarAttributes(catalogue.StarterCar())));
    // Set after Adopt, which replaces the whole record, id included.
    data.playfabId = std::move(playerId);
    if (links.mirrorAccount) {
        links.mirrorAccount({}, {});
    }
    // Follows Adopt because that replaces the bag, and precedes the save so that the stored record
    // includes the result.
    inventory.GenerateNewItemBag();
    SaveLocally();
}

void GlobalUserData::ResetUserData()
{
    GenerateNewUserData(links.backendPlayerId ? links.backendPlayerId() : "");
}

void GlobalUserData::Adopt(User user)
{
    data = std::move(user);
    // The assignment above also replaced this pointer, so it is aimed at this object's links
    // again.
    data.reports = &links.reports;
    RepairUser(data, catalogue);
    if (links.writePlaytime) {
        links.writePlaytime(data.playtime);
    }
    // Last, so that the inventory loads from the repaired record.
    inventory.Load();
}

void GlobalUserData::SetAccountDataManager()
{
    if (!links.mirrorAccount) {
        return;
    }
    // Built anew on each call, so later changes to the record reach the mirror only when this
    // method is called again.
    links.mirrorAccount({.accountPlayfabId = data.playfabId,
                         .accountUsername = data.username,
                         .accountemail = data.email,
                         .accountGangId = data.GangId,
                         .accountGangName = data.GangName,
                         .accountDoneRegister = data.doneRegister,
                         .accountLinkGoogle = data.googleLinked,
                         .accountLinkFacebook = data.facebookLinked,
                         .accountLevel = data.level,
                         .accountReputation = data.totalReputation,
                         .accountFollower = data.follower},
                        data.Avatar());
}

bool GlobalUserData::SaveLocally()
{
    if (links.beforeSave) {
        links.beforeSave();
    }
    if (links.readPlaytime) {
        data.playtime = links.readPlaytime();
    }
    // Serialised only after beforeSave and the clock have updated the record; anything they
    // changed later would miss this save.
    store.SetString(Constant::userData, WriteUserDocument(data));
    return store.Save();
}

bool GlobalUserData::Save(bool cloud)
{
    const bool saved = SaveLocally();
    if (cloud && links.uploadToCloud && links.cloudReachable && links.cloudReachable()) {
        // Sends the very text that SaveLocally has just stored. This happens even if the disk
        // write failed, and the returned value tells only of the local save.
        links.uploadToCloud(store.GetString(Constant::userData));
        Log::Info("<color=cyan>Cloud Save Inited</color>");
    }
    return saved;
}

void GlobalUserData::Spend(int& balance, int amount)
{
    // Widened before negating, because the lowest int has no positive counterpart. Spending 150
    // from a balance of 100 leaves 0, so callers must check beforehand that the player can pay.
    User::Increase(balance, -static_cast<std::int64_t>(amount));
    balance = std::max(balance, 0);
}

void GlobalUserData::SetRaceRating(std::string_view raceId, int stars)
{
    if (Race* race = data.races.Find(raceId)) {
        // Keeps the best result: 2 stars after an earlier 3 leave 3.
        race->star = std::max(race->star, stars);
    }
}

AvailableLanguages GlobalUserData::language() const
{
    return MemberNamed<AvailableLanguages>(Localization::CurrentLanguage(store)).value_or(AvailableLanguages::English);
}

float GlobalUserData::WinRate() const
{
    // Without races the rate is 0, which avoids dividing by zero; 3 wins in 4 races give 75.
    return data.totalRaces == 0 ? 0 : 100 * static_cast<float>(data.racesWon) / static_cast<float>(data.totalRaces);
}

std::string_view GlobalUserData::streetCredTitle() const
{
    const std::optional<AvatarGender> gender = MemberNamed<AvatarGender>(data.avatarGender);
    if (!gender) {
        return {};
    }
    const auto& titles = gender == AvatarGender::Female ? Constant::streetCredFemale : Constant::streetCredMale;
    // The rank must be 0 to 6, as each list has seven titles; at throws for anything else, a
    // negative rank included.
    return titles.at(static_cast<std::size_t>(data.streetCred));
}

int GlobalUserData::totalStars() const
{
    int stars = 0;
    for (const auto& [id, race] : data.races) {
        stars += race.star;
    }
    return stars;
}

int GlobalUserData::completedRaces() const
{
    // Counts races whose state is beyond Race::won; one exactly at that value is left out.
    return static_cast<int>(
        std::ranges::count_if(data.races, [](const auto& entry) { return entry.second.state > Race::won; }));
}

float GlobalUserData::ResolutionFactor() const
{
    // A scale under 0.2 means full resolution, not the minimum: 0.1 gives 1, 0.5 stays 0.5 and 1.5
    // is cut to 1.
    return data.resolutionScale < 0.2f ? 1 : std::min(data.resolutionScale, 1.0f);
}

} // namespace torvask
