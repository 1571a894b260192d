/*
 * Answers sign-ins and achievement reports locally, and posts each answer to the background work
 * instead of calling back directly. The signed-in flag lives in memory only, while the unlocked
 * ids are kept in the store as a JSON array, so each launch has to sign in before it can unlock
 * anything.
 */
#include "platform/GameServices.h"

#include "platform/Store.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

namespace torvask {
namespace {

constexpr const char* storeKey = "gameServices";

GameServices::Answer SignInAnswer()
{
    const char* answer = std::getenv("TORVASK_GAME_SERVICE");
    const std::string_view given = answer ? answer : "";
    if (given == "error")
        return GameServices::Answer::Error;
    return given == "cancel" ? GameServices::Answer::Cancel : GameServices::Answer::Success;
}

} // namespace

LocalGameServices::LocalGameServices(Store& saves, BackgroundWork& work) : store(saves), background(work) {}

void LocalGameServices::SignIn(Completed completed)
{
    const Answer answer = SignInAnswer();
    background.Post([this, answer, completed = std::move(completed)] {
        // An earlier success outlasts a later error or cancel. The flag changes only when this
        // posted step runs, so an unlock requested before then is refused.
        signedIn = signedIn || answer == Answer::Success;
        if (completed)
            completed(answer);
    });
}

std::set<std::string> LocalGameServices::Unlocked() const
{
    // With exceptions turned off, unreadable text parses to a discarded value, which is not an
    // array and so counts as no achievements.
    const auto stored = nlohmann::json::parse(store.GetString(storeKey, "[]"), nullptr, false);
    std::set<std::string> ids;
    if (stored.is_array())
        for (const auto& id : stored)
            if (id.is_string())
                ids.insert(id.get<std::string>());
    return ids;
}

void LocalGameServices::UnlockAchievement(const std::string& achievementId, Completed completed)
{
    const Answer answer = signedIn ? Answer::Success : Answer::Error;
    if (answer == Answer::Success) {
        std::set<std::string> ids = Unlocked();
        // An id that is already stored costs no write, and is still answered with Success.
        if (ids.insert(achievementId).second)
            store.SetString(storeKey, nlohmann::json(ids).dump());
    }
    background.Post([answer, completed = std::move(completed)] {
        if (completed)
            completed(answer);
    });
}

} // namespace torvask
