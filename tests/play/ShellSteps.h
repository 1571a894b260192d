// The first steps that most play tests share: from launch to the start screen and the main menu.
#pragma once

#include "client/GameClient.h"

namespace torvask {

/// Before the first wait: a named player who has consented and passed every tutorial. `changes` go over that record.
inline void StoreReturningPlayer(GameClient& game, const Json& changes = Json::object())
{
    Json record = {{"username", "Ace"}, {"avatarGender", "Male"}};
    for (const char* tutorial : {"Mechanic", "MainMenu", "Shop", "Garage", "Worldmap", "BasicHUD", "Traffic"})
        record["tutorial"][tutorial] = 1;
    record.update(changes);
    game.Set("policy", 1);
    game.Set("userData", record.dump());
}

/// Waits for that screen, and for the wipe to leave it.
inline void ArriveAt(GameClient& game, const std::string& menu)
{
    game.WaitForMenu(menu);
    game.Wait(0.6);
}

inline void GoToMainMenu(GameClient& game)
{
    game.Tap("StartGame");
    ArriveAt(game, "Menu");
}

} // namespace torvask
