// The game-wide constants.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace torvask {

// A source of network time. Its host is a setting, so `URL` has "{host}" in that place.
struct ClockData {
    std::string_view name;
    std::string_view URL;
    std::string_view timeFormat;
};

namespace HarluneConstantVariable {

inline constexpr const char* homeScreen = "Home";

// Keys of the store.
inline constexpr const char* userData = "userData";
inline constexpr const char* playfabId = "userplayfabid";
inline constexpr const char* gamertag = "gamerTag";
inline constexpr const char* garageId = "garageData";
inline constexpr const char* cutsceneId = "cutsceneId";
// 1 once the player has consented to the privacy policy.
inline constexpr const char* policy = "policy";
// As many characters as the gamer tag's field takes.
inline constexpr std::size_t longestGamerTag = 14;
// A record that could not be read is kept here; later ones get ".2", ".3" and so on.
inline constexpr const char* unreadableUserData = "userData.unreadable";

// Driving and races.
inline constexpr float steeringResponse = 2.5f;
inline constexpr float driftNormalizeResponse = 1.0f;
inline constexpr float driftDeceleration = 5.0f;
inline constexpr float feedbackResponeMult = 0.5f;
inline constexpr int maxSpeed = 40;
inline constexpr int maxAccel = 7;
inline constexpr float maxHandlingResponse = 1.0f;
inline constexpr float minHandlingResponse = 0.25f;
// The settings' lowest steering sensitivity: at 0 a car would not steer at all.
inline constexpr float lowestSteeringSensitivity = 0.1f;
inline constexpr float fogEndDistance = 450;
inline constexpr int inertialDriftCombo = 1000;
inline constexpr float distanceOutrun = 80; // metres

inline constexpr const char* Notification_Generic_Android = "channel_generic";
inline constexpr const char* Notification_TurfWars_Android = "channel_turfwars";
inline constexpr const char* Notification_SupplyDrop_Android = "channel_supplyDrop";
inline constexpr const char* smallIcon = "icon_small";
inline constexpr const char* largeIcon = "icon_large";
inline constexpr const char* PlayerTag = "[PLAYER NAME]";

inline constexpr std::array<std::string_view, 7> streetCredMale{
    "Street Rascal", "Greased Bullet", "Daredevil", "Lightspeed King", "Drifting Baron", "Reckless King", "Drift King"};
inline constexpr std::array<std::string_view, 7> streetCredFemale{
    "Street Rascal",  "Street Diva",    "Black Widow", "Lightspeed Queen",
    "Drifting Baron", "Reckless Queen", "Drift Queen"};

// In the order they are asked.
inline constexpr std::array<ClockData, 2> clocks{{
    {"World Time API", "https://{host}/api/timezone/EST", "yyyy-MM-dd'T'HH:mm:ss.ffffffzzz"},
    {"World Clock API", "http://{host}/api/json/est/now", "yyyy-MM-dd'T'HH:mmzzz"},
}};

// The kit stage that a prize's tier unlocks.
constexpr int KitIndex(int tier)
{
    return tier >= 1 && tier <= 5 ? tier : 0;
}

} // namespace HarluneConstantVariable
} // namespace torvask
