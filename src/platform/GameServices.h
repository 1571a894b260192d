// The outside game service: the player's sign-in and the achievements it keeps.
#pragma once

#include "platform/BackgroundWork.h"

#include <functional>
#include <set>
#include <string>

namespace torvask {

class Store;

class GameServices {
public:
    enum class Answer { Success, Error, Cancel };
    using Completed = std::function<void(Answer)>;

    virtual ~GameServices() = default;
    /// Signs in without asking the player when it can. The answer comes on a later frame.
    virtual void SignIn(Completed completed) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Reports an achievement as unlocked; refused while signed out.
    virtual void UnlockAchievement(const std::string& achievementId, Completed completed) = 0;
};

/// The stand-in for a device without the service: it signs in at once and keeps the unlocked achievements in the
/// store under "gameServices". TORVASK_GAME_SERVICE=error or =cancel makes every sign-in answer so, for tests.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(Store& saves, BackgroundWork& work);

    void SignIn(Completed completed) override;
    bool IsSignedIn() const override { return signedIn; }
    void UnlockAchievement(const std::string& achievementId, Completed completed) override;

    /// What it has been told of, across launches.
    std::set<std::string> Unlocked() const;

private:
    Store& store;
    BackgroundWork& background;
    bool signedIn = false;
};

} // namespace torvask
