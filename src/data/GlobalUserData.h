// Owns the player record: loads it, saves it, and offers the small changes that every feature makes to it.
#pragma once

#include "data/AccountData.h"
#include "data/Inventory.h"
#include "data/User.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

class Store;
struct Catalogue;

// What the record's owner needs of the rest of the game. Any may be left unset.
struct UserDataLinks {
    std::function<float()> readPlaytime;
    std::function<void(float seconds)> writePlaytime;
    std::function<void(float factor)> applyResolution;
    std::function<void(const AccountData&, const AvatarData&)> mirrorAccount;
    std::function<std::string()> backendPlayerId;
    // Online, and not restricted to local saves.
    std::function<bool()> cloudReachable;
    std::function<void(const std::string& document)> uploadToCloud;
    // The last chance to put into the record what must be saved with it.
    std::function<void()> beforeSave;
    ScoreReports reports;
};

class GlobalUserData : public Component {
public:
    GlobalUserData(Store& store, const Catalogue& catalogue);

    User data;
    Inventory inventory;
    UserDataLinks links; // set before `Load`
    bool saveLoaded = false;
    // `Load` found a record that it could not read, kept it aside and began a new one. The player must be told.
    bool recordWasUnreadable = false;
    // `Load` found values that it could not read: it kept the record aside, and they took a new record's values.
    bool recordWasRepaired = false;
    std::vector<std::function<void()>> OnLoadSuccess; // run 0.5 s after `Load`

    void Load();
    // Adopts a record from the cloud.
    void Load(User user);
    // Both return false when the record could not be written; the store reports why.
    bool SaveLocally();
    bool Save(bool cloud);
    void ResetUserData();
    void SetAccountDataManager();

    // None of these saves: callers do, when their flow ends.
    void AddCredit(int amount) { User::Increase(data.credit, amount); }
    void DecreaseCredit(int amount) { Spend(data.credit, amount); }
    void AddBlitz(int amount) { User::Increase(data.blitz, amount); }
    void DecreaseBlitz(int amount) { Spend(data.blitz, amount); }
    void AddSkillPoint() { User::Increase(data.skillPoint, 1); }
    void RemoveSkillPoint(int amount) { Spend(data.skillPoint, amount); }
    void LevelUp() { User::Increase(data.level, 1); }
    void AddTotalExp(float exp) { data.totalExp += exp; }
    void SetRaceRating(std::string_view raceId, int stars);
    void AddIndexNews(std::string_view id) { data.newsletters.Add(id, 1); }
    void SetindexCar(int index) { data.indexCar = index; }
    void SetSteeringSensitivity(float value) { data.steeringSensitivity = value; }
    void SetBGMVolume(float value) { data.BGMVolume = value; }
    void SetSFXVolume(float value) { data.SFXVolume = value; }
    void SetCarSFXVolume(float value) { data.CarSoundVolume = value; }
    void SetResolutionScale(float value) { data.resolutionScale = value; }
    void SetPostFXIntensity(float value) { data.postFXIntensity = value; }
    void SetCamType(CameraType type) { data.camType = type; }
    void SetInverControl(bool invert) { data.invertControl = invert; }
    void SetControllerType(ControllerType type) { data.controllerType = type; }

    int Credit() const { return data.credit; }
    int Blitz() const { return data.blitz; }
    int Level() const { return data.level; }
    int follower() const { return data.follower; }
    int reputation() const { return data.totalReputation; }
    int indexNews() const { return data.indexNews; }
    int indexCar() const { return data.indexCar; }
    const std::string& gamerTag() const { return data.username; }
    AvailableLanguages language() const;
    float WinRate() const; // percent
    std::string_view streetCredTitle() const;
    int totalStars() const;
    int completedRaces() const;
    // The share of the native resolution to render at: 0.2 to 1.
    float ResolutionFactor() const;

private:
    static void Spend(int& balance, int amount);
    void LoadLocally();
    void GenerateNewUserData(std::string playerId);
    void Adopt(User user);
    void KeepUnreadableRecordAside();

    Store& store;
    const Catalogue& catalogue;
};

} // namespace torvask
