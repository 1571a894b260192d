// The ways from launch to the menu, the map and a race, which the bots and the play tests share.
#pragma once

#include "client/GameClient.h"

namespace torvask {

/// Before the first wait: a named player who has consented and passed every tutorial. `changes` go over that record.
/// The mixed sound's loudness (root mean square of the 16-bit samples) over the next `seconds` of play.
double Loudness(GameClient& game, double seconds);

void StoreReturningPlayer(GameClient& game, const Json& changes = Json::object());
/// The changes that open every district, zone and race of the map.
const Json& EveryRaceOpen();

bool TutorialIsOpen(GameClient& game);
/// Turns the pages of the tutorial that is open, if one is.
void PassTutorial(GameClient& game);
/// Waits for that screen and for the wipe to leave it, and passes its tutorial.
void ArriveAt(GameClient& game, const std::string& menu);
void Consent(GameClient& game);
/// From the start screen, as a player without a name, to the main menu.
void MakeAvatar(GameClient& game, const std::string& name);
void GoToMainMenu(GameClient& game);
/// From launch, as a returning player with every race open. Returns once the race's scene is loaded.
void LaunchIntoRace(GameClient& game, const std::string& point, Json changes = Json::object());
/// From the home scene, through the driver, as a test's fixture: the bots enter races by touch on the map.
void EnterRace(GameClient& game, const std::string& point);
/// From launch, by touch, into the first district's endless run. Returns once it is the player's to drive.
/// `changes` go over the returning player's record.
void LaunchIntoDriftRun(GameClient& game, const Json& changes = Json::object());
/// The same by touch on the map, as a player does it.
void EnterRaceByTouch(GameClient& game, const std::string& point);
/// As EnterRaceByTouch, up to the tap that starts the race.
void TapIntoRace(GameClient& game, const std::string& point);
void WaitForRaceScene(GameClient& game);
/// Taps through results, level-ups, loot and tutorials until the map takes input, or a gang offers a clash.
/// `watch` is called before each look at the screen.
void ReturnToMap(GameClient& game, const std::function<void()>& watch = {});

/// Whether the race is the player's to drive, as the screen shows it.
bool IsRacing(GameClient& game);
/// Waits for the screen that ends a race, and tells whether it is a won race's results.
bool RaceIsWon(GameClient& game);

} // namespace torvask
