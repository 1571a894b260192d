/*
 * Plays the game by touch and saves a picture of each screen it comes to, for three window shapes
 * and several settings. Every shape has a thread of its own, and on it each tier of settings is
 * first chosen in a game, then kept in a Camera, which makes further games with those settings and
 * names their pictures. The sets of screens are plain functions that take the Camera. A set that
 * throws is reported and the next one still runs, and the final result is false if anything went
 * wrong.
 */
#include "bench/Gallery.h"

#include "bot/Lesson.h"
#include "bot/Steps.h"

#include <filesystem>
#include <fmt/core.h>
#include <future>
#include <mutex>

namespace torvask {
namespace {

struct Ratio {
    const char* name;
    int width;
};

// All windows are 720 high, so the width alone makes the shape: 960 / 720 is 4:3, 1280 / 720 is
// 16:9 and 1680 / 720 is 21:9.
constexpr Ratio ratios[] = {{"4x3", 960}, {"16x9", 1280}, {"21x9", 1680}};

/// A way to have the game set up: what the player chose in the settings, carried into each record made for it.
struct Tier {
    std::string name;
    // Empty for the default tier, whose games then keep the values they start with.
    Json settings = Json::object();
    // Null stands for English, which is why English() tests for it and the games store a language
    // only when there is one.
    Json language; ///< the stored choice, or null
};

// The record's fields that the settings' own screens write.
constexpr const char* settingFields[] = {"graphic",         "postFX",          "useBloom", "useMotionTrall",
                                         "resolutionScale", "postFXIntensity", "camType"};

// Shared by the threads of all shapes, so that their lines do not mix.
std::mutex printing;

void Say(const std::string& line)
{
    const std::lock_guard lock(printing);
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// One ratio and tier: makes the games and names their pictures.
class Camera {
public:
    Camera(const GalleryOptions& galleryOptions, const Ratio& shape, Tier chosen)
        : options(galleryOptions), ratio(shape), tier(std::move(chosen))
    {
    }

    // A game with nothing stored but what is passed in and what the tier needs. The fixed seed
    // makes runs comparable.
    std::unique_ptr<GameClient> Fresh(const Json& record = Json()) const
    {
        auto game = std::make_unique<GameClient>(ClientOptions{.seed = 3, .width = ratio.width, .height = 720});
        Json prepared = record.is_null() ? Json::object() : record;
        // The tier comes last, so its settings win over the same fields in the record.
        prepared.update(tier.settings);
        // With neither a record nor settings nothing is stored, and the game meets a true first
        // launch.
        if (!prepared.empty())
            game->Set("userData", prepared.dump());
        if (!tier.language.is_null())
            game->Set("language", tier.language);
        return game;
    }

    /// A named player who has consented and passed the tutorials, with these changes.
    std::unique_ptr<GameClient> Returning(Json changes = Json::object(),
                                          std::vector<std::string> environment = {}) const
    {
        auto game = std::make_unique<GameClient>(
            ClientOptions{.seed = 3, .width = ratio.width, .height = 720, .environment = std::move(environment)});
        // Here too the tier's settings override the caller's changes.
        changes.update(tier.settings);
        StoreReturningPlayer(*game, changes);
        if (!tier.language.is_null())
            game->Set("language", tier.language);
        return game;
    }

    // Names the file by screen, shape and tier, as in "menu_16x9_high-id.png", so a screen name
    // used twice within a tier would overwrite its first picture.
    void Shot(GameClient& game, const std::string& screen)
    {
        const std::string file = fmt::format("{}_{}_{}.png", screen, ratio.name, tier.name);
        game.Shot((std::filesystem::path(options.folder) / file).string());
        ++shots;
        // Compares with the last count, so an error is reported once, by the first picture after
        // it, and not again by each that follows.
        if (game.Status().errors > errorsSeen) {
            errorsSeen = game.Status().errors;
            Fault(fmt::format("the game logged an error by {}", file));
        }
    }

    // Notes the problem without throwing, so the set goes on after a logged error.
    void Fault(const std::string& problem)
    {
        ok = false;
        Say(fmt::format("gallery {} {}: {}", ratio.name, tier.name, problem));
    }

    /// Runs one set of screens; a screen it cannot reach ends that set only.
    void Take(const std::string& set, void (*screens)(Camera&))
    {
        // Each entry is a part of a set's name: "ra" picks "races". An empty list takes them all.
        if (!options.only.empty() &&
            std::ranges::none_of(options.only, [&](const std::string& part) { return set.find(part) != set.npos; }))
            return;
        // A set makes its own games, so errors counted in the set before do not carry over.
        errorsSeen = 0;
        try {
            screens(*this);
        } catch (const std::exception& error) {
            Fault(fmt::format("{} stopped: {}", set, error.what()));
        }
    }

    bool English() const { return tier.language.is_null(); }

    // Only referred to, so the options must outlive the camera; the shape and the tier are copies.
    const GalleryOptions& options;
    const Ratio ratio;
    const Tier tier;
    int shots = 0;
    int errorsSeen = 0;
    bool ok = true;
};

/// Lets what is moving in settle, and shoots.
void Settled(Camera& camera, GameClient& game, const std::string& screen, double seconds = 0.8)
{
    game.Wait(seconds);
    camera.Shot(game, screen);
}

void TapAndShoot(Camera& camera, GameClient& game, const std::string& button, const std::string& screen,
                 double seconds = 0.8)
{
    game.Tap(button);
    Settled(camera, game, screen, seconds);
}

/// Shoots every page of the guide's tutorial that is open, and turns them.
void ShootGuide(Camera& camera, GameClient& game, const std::string& screen)
{
    game.WaitUntil(
        "the guide", [&] { return game.CanTap("Next"); }, 10);
    // Ends when the guide closes, or after 11 pages if it never does.
    for (int page = 1; TutorialIsOpen(game) && page < 12; ++page) {
        Settled(camera, game, fmt::format("{}_guide{}", screen, page), 1.2);
        game.Tap("Next");
        game.Wait(0.6);
    }
}

void WaitForCountdown(GameClient& game)
{
    // Being in the race already also counts, as a "2" that passed between two looks would
    // otherwise be waited for in vain.
    game.WaitUntil(
        "the countdown", [&] { return game.TextOf("StartCount") == "2" || IsRacing(game); }, 60);
}

// New player: start-up, loading, consent, the lesson with its hints, the start screen and the avatar.
void FirstLaunch(Camera& camera)
{
    Json record = Json::object();
    // Marking the lesson as done takes the game from the consent straight to the start screen,
    // which the wait for "Start" below expects in both cases.
    if (!camera.English())
        record["tutorial"] = {{"Mechanic", 1}}; // the bot reads the lesson's hints in English
    const auto game = camera.Fresh(record);
    game->WaitFrames(20);
    camera.Shot(*game, "startup");
    game->WaitUntil("the loading screen", [&] { return game->Status().scene == "LoadingScreen"; });
    camera.Shot(*game, "loading");
    game->WaitForMenu("Policy");
    game->WaitUntil("the consent", [&] { return game->CanTap("ToggleProceedButton"); });
    Settled(camera, *game, "consent", 1);
    game->Tap("ToggleProceedButton");
    Settled(camera, *game, "consent_ticked", 0.4);
    game->Tap("Proceed");

    if (camera.English()) {
        // Grip and no nitro, so that the driver does not do by itself what a later hint is going
        // to ask for.
        RaceDriver driver(*game, {.style = DrivingStyle::Grip, .useNitro = false});
        const auto driveUntilShown = [&](const std::string& hint, const std::string& screen) {
            driver.DriveUntil(
                "the hint \"" + hint + "\"", [&] { return game->Shows(hint); }, 120);
            // The fingers come off before the picture, so the hint is shot with nothing held.
            driver.GetHands().LetGo();
            Settled(camera, *game, screen, 0.6);
        };
        game->WaitForText("Collect", 60);
        Settled(camera, *game, "lesson_collect", 0.5);
        // This line is followed only until the drift hint comes, and the driver's own is restored
        // right after.
        driver.line = DebrisLine;
        driveUntilShown("Hold Drift", "lesson_drift");
        driver.line = nullptr;
        driver.options.style = DrivingStyle::Drift;
        driver.DriveFor(1.2f);
        camera.Shot(*game, "lesson_drifting");
        driveUntilShown("Swipe up", "lesson_nitro");
        driver.GetHands().FireNitro();
        game->Wait(0.4);
        camera.Shot(*game, "lesson_on_nitro");
        driveUntilShown("second finger", "lesson_brake");
        // Held until the lesson says it is complete, then released before the picture.
        driver.GetHands().HoldBrake(true);
        game->WaitForText("Lesson complete");
        driver.GetHands().HoldBrake(false);
        Settled(camera, *game, "lesson_complete", 1);
        game->Tap("FinishTutorialMechanic");
    }
    game->WaitForMenu("Start", 60);
    Settled(camera, *game, "start", 1.5);
    Settled(camera, *game, "start_later", 4); // once the song's name has gone
    game->Tap("StartGame");
    game->WaitForMenu("AvatarCreation");
    Settled(camera, *game, "avatar", 1.2);
    game->Tap("ButtonChangeAvatarGender");
    Settled(camera, *game, "avatar_female", 0.8);
    game->Tap("NameField");
    game->Type("Ace");
    Settled(camera, *game, "avatar_named", 0.4);
    game->Tap("Proceed");
    game->WaitForMenu("Menu");
    game->Wait(0.6);
    // The guide may or may not be open here, and ShootGuide would throw after ten seconds without
    // one.
    if (TutorialIsOpen(*game))
        ShootGuide(camera, *game, "menu");
    Settled(camera, *game, "menu_first", 1);
}

// The guide's first visit to each screen, for a player who has finished the lesson.
void Guides(Camera& camera)
{
    Json record = EveryRaceOpen();
    // Replaces the whole object, so the lesson is its only finished entry and the guide still has
    // its visits to make.
    record["tutorial"] = {{"Mechanic", 1}};
    const auto game = camera.Returning(record);
    game->Tap("StartGame");
    game->WaitForMenu("Menu");
    ShootGuide(camera, *game, "menu");
    game->Tap("SelectVehicleMenu");
    // Gives the menu time to change before the guide is looked for, here and after each tap below.
    game->Wait(1.2);
    ShootGuide(camera, *game, "dealership");
    game->Tap("CloseVehicleMenu");
    game->Wait(1.2);
    game->Tap("ShopMenu");
    game->Wait(1.2);
    ShootGuide(camera, *game, "shop");
    game->Tap("CloseMenuShop");
    game->Wait(1.2);
    game->Tap("StageSelectMenu");
    game->Wait(1.2);
    ShootGuide(camera, *game, "map");
    EnterRace(*game, "Point 1-1C");
    // A longer wait than ShootGuide's own ten seconds, because the race has to load and make its
    // entrance first.
    game->WaitUntil(
        "the guide", [&] { return game->CanTap("Next"); }, 60);
    ShootGuide(camera, *game, "hud");
}

constexpr const char* everyPart[] = {"spark_plug", "bolt_set",  "air_filter",  "exhaust",  "front_lip", "side_skirt",
                                     "paint_can",  "alloy_rim", "wide_fender", "diffuser", "gt_wing",   "carbon_sheet"};

// Every race open, with enough money and parts for the shops to sell and fit what the pictures
// show.
Json Wealth()
{
    Json record = EveryRaceOpen();
    record["credit"] = 250000;
    record["blitz"] = 400;
    for (const char* part : everyPart)
        record["bag"][part] = 6;
    return record;
}

// The main menu, the garage's shops, and the settings.
void Menus(Camera& camera)
{
    const auto game = camera.Returning(Wealth());
    GoToMainMenu(*game);
    Settled(camera, *game, "menu", 1.5);
    TapAndShoot(camera, *game, "SelectVehicleMenu", "dealership", 1.5);
    Settled(camera, *game, "dealership_later", 4);
    // Starts at 2, as the first car is already in the picture of the dealership itself.
    for (int car = 2; car <= 5; ++car)
        TapAndShoot(camera, *game, "NextCar", fmt::format("dealership_car{}", car), 1.2);
    game->Tap("CloseVehicleMenu");
    game->Wait(1.2);

    game->Tap("ShopMenu");
    ArriveAt(*game, "Shop");
    Settled(camera, *game, "shop", 0.6);
    TapAndShoot(camera, *game, "ShopPerformance", "upgrades");
    TapAndShoot(camera, *game, "OpenRequirementPerformance", "upgrades_ask", 0.6);
    game->Tap("ProceedUpgrade");
    Settled(camera, *game, "upgrades_confirm", 0.5);
    game->Tap("Proceed");
    Settled(camera, *game, "upgrades_fitting", 0.8);
    // The fitting is shot under way first, and again once it has had time to end.
    game->Wait(4);
    camera.Shot(*game, "upgrades_fitted");
    // The request panel may still be open after the fitting, and tapping a button that is not
    // there would stop the set.
    if (game->CanTap("CloseRequirement"))
        game->Tap("CloseRequirement");
    game->Tap("BackToShop");
    TapAndShoot(camera, *game, "ShopVisual", "kits");
    // Index 1 picks the second of several buttons with the same name.
    game->Tap("ChooseVisualStage", 1);
    Settled(camera, *game, "kits_ask", 0.6);
    game->Tap("CloseRequirement");
    game->Tap("BackToShop");
    TapAndShoot(camera, *game, "ShopLivery", "liveries");
    game->Tap("BackToShop");
    TapAndShoot(camera, *game, "ShopItem", "item_shop");
    game->Tap("Buy");
    Settled(camera, *game, "item_shop_ask", 0.5);
    game->Tap("Proceed");
    Settled(camera, *game, "item_shop_bought", 0.8);
    game->PressKey("Escape"); // to the workshop's front page
    game->Wait(0.5);
    game->PressKey("Escape");
    ArriveAt(*game, "Menu");

    game->Tap("MenuSettings");
    ArriveAt(*game, "Settings");
    Settled(camera, *game, "settings_gameplay", 0.6);
    TapAndShoot(camera, *game, "TabController", "settings_controller");
    TapAndShoot(camera, *game, "TabGraphic", "settings_graphic");
    TapAndShoot(camera, *game, "TabCredits", "settings_credits");
    game->Tap("CloseSetting");
    ArriveAt(*game, "Menu");
    TapAndShoot(camera, *game, "Feedback", "feedback");
}

// The supply slots empty, waiting and ready, a box's reveal at each stage, the box shop, and the news.
void Loot(Camera& camera)
{
    // A chest with a three-hour countdown. The copy below differs in its state alone, so the two
    // slots show two stages.
    const Json chest = {
        {"state", 1}, {"type", 1}, {"supplyDropId", 0}, {"countdownStart", "03:00:00"}, {"blitzFee", 24}};
    Json waiting = chest;
    waiting["state"] = 2;
    const auto game = camera.Returning(
        {{"blitz", 400}, {"supplies", {{"0", chest}, {"1", waiting}}}, {"lootboxKeys", {{"rare", 1}}}});
    GoToMainMenu(*game);
    game->Wait(1);
    TapAndShoot(camera, *game, "SupplyDropMenu", "supply_slots", 1);
    TapAndShoot(camera, *game, "SupplySlot1", "supply_prompt", 0.6);
    game->Tap("StartUnlock");
    // Moves the device's clock 3.1 hours on, just past the countdown, so the chest is ready
    // without a real wait.
    game->Ask("device", {{"hours", 3.1}});
    // The slots are closed and opened again, so the picture shows them as they stand after the
    // jump.
    game->Tap("Close");
    game->Tap("SupplyDropMenu");
    Settled(camera, *game, "supply_ready", 1);
    TapAndShoot(camera, *game, "ShowChances", "supply_chances", 0.6);
    game->Tap("HideChances");
    game->Tap("SupplySlot1");
    Settled(camera, *game, "box_pedestal", 1.2);
    game->Tap("OpenBoxes");
    // Each delay follows the picture before it, so the shots come roughly 0.35, 0.85 and 1.45
    // seconds after the tap. The names carry the delay, not the sum: 35, 50 and 60.
    for (const double seconds : {0.35, 0.5, 0.6})
        Settled(camera, *game, fmt::format("box_opening_{}", static_cast<int>(seconds * 100)), seconds);
    game->WaitForText("Your box holds", 20);
    Settled(camera, *game, "box_prize", 0.6);
    // Turns at most 11 cards and shoots only the second; the button goes when there is nothing
    // left to turn.
    for (int card = 1; card < 12 && game->CanTap("ProceedAction"); ++card) {
        game->Tap("ProceedAction");
        game->Wait(0.9);
        if (card == 1)
            Settled(camera, *game, "box_prize_next", 0.3);
    }
    Settled(camera, *game, "box_currency", 0.6);
    // Whatever is left to confirm after the currency is tapped away, so that the box shop can be
    // reached.
    while (game->CanTap("ProceedAction")) {
        game->Tap("ProceedAction");
        game->Wait(0.9);
    }
    game->Wait(1);
    game->Tap("BuyLootbox", 1);
    Settled(camera, *game, "box_shop_ask", 0.6);
    game->Tap("CloseBoxPrompt");
    game->Tap("Close");
    ArriveAt(*game, "Menu");

    TapAndShoot(camera, *game, "NewsLetter", "news_inbox", 1);
    TapAndShoot(camera, *game, "News_welcome_to_the_street", "news_item", 0.6);
    game->Tap("ClaimReward");
    game->Wait(1.5);
    TapAndShoot(camera, *game, "News_welcome_to_the_street", "news_claimed", 0.6);
    game->Tap("CloseNews");
    TapAndShoot(camera, *game, "ShowReedem", "news_redeem", 0.6);

    // The login calendar's box day: the chest goes to a free supply slot, or opens at once when none is free.
    for (const bool free : {true, false}) {
        // Without supplies in the record a slot is free; with both filled there is none, and the
        // same claim opens the box at once.
        const auto daily = camera.Returning(free ? Json::object() : Json{{"supplies", {{"0", chest}, {"1", waiting}}}});
        // Puts the calendar just before its box day, so the claim below is the one that gives a
        // chest.
        daily->Set("LastReward", 3);
        daily->Set("LastRewardTime", "2025-12-31T06:00:00.0000000+00:00"); // 30 hours before the game's clock
        GoToMainMenu(*daily);
        daily->Wait(1);
        daily->Tap("ShowDailyReward");
        ArriveAt(*daily, "DailyReward");
        TapAndShoot(camera, *daily, "ClaimPrize", free ? "calendar_box_stored" : "calendar_box_opens", 1.5);
    }
}

// The cloud-account panel: its main page with the outside sign-ins set up, the three forms and the account page.
void Account(Camera& camera)
{
    // The two environment variables make the outside sign-ins available without a real account
    // being asked.
    const auto game = camera.Returning(Json{{"username", "Ace"}, {"level", 2}, {"totalReputation", 1840}},
                                       {"TORVASK_FACEBOOK_SIGNIN=success:ace", "TORVASK_GOOGLE_SIGNIN=success:ace"});
    // A field has to be tapped before it takes what is typed.
    const auto fill = [&game](const std::string& field, const std::string& text) {
        game->Tap(field);
        game->Type(text);
    };
    GoToMainMenu(*game);
    game->Tap("MenuProfile");
    ArriveAt(*game, "Profile");
    game->Tap("TabAccount");
    Settled(camera, *game, "account", 1);
    TapAndShoot(camera, *game, "ShowLoginField", "account_login");
    fill("IdLog", "ace@example.com");
    fill("PasswordLog", "midnight88");
    Settled(camera, *game, "account_login_filled", 0.4);
    game->Tap("BackLoginPanel");
    TapAndShoot(camera, *game, "ShowRegisterField", "account_register");
    fill("EmailReg", "ace@example.com");
    fill("UsernameReg", "Ace");
    fill("Password1", "midnight88");
    // One character short on purpose, so that registering ends in the message about passwords that
    // differ.
    fill("Password2", "midnight8");
    game->Tap("Register");
    Settled(camera, *game, "account_register_mismatch", 0.5);
    game->Wait(4); // the message's toast goes
    game->Tap("BackLoginPanel");
    // The form for a forgotten password is reached from the login form, so that one is opened
    // again first.
    game->Tap("ShowLoginField");
    TapAndShoot(camera, *game, "ShowResetPasswordField", "account_reset");
    game->Tap("BackLoginPanel");
    TapAndShoot(camera, *game, "ShowProfile", "account_page", 1);
}

// What a player comes back for each day: the tasks, the achievements, the calendar, a daily-run board and the profile.
void Daily(Camera& camera)
{
    Json record = Wealth();
    // Added on top of the rich record. The counts agree with each other: two bosses defeated, and
    // two named.
    record.update({{"level", 2},
                   {"totalExp", 4600},
                   {"skillPoint", 2},
                   {"racesWon", 14},
                   {"bossDefeated", 2},
                   {"defeatedBoss", {{"boss_01", 1}, {"boss_02", 1}}},
                   {"skillSlot", {{"skill_headliners", 1}}},
                   {"totalNearMiss", 86},
                   {"longestChainedDrift", 9100},
                   {"totalDistance", 48210.5}});
    const auto game = camera.Returning(record);
    GoToMainMenu(*game);
    game->Wait(1);
    TapAndShoot(camera, *game, "ShowTaskMenu", "tasks", 1.5);
    TapAndShoot(camera, *game, "AchievementTab", "achievements");
    game->Tap("Close");
    ArriveAt(*game, "Menu");
    TapAndShoot(camera, *game, "ShowDailyReward", "calendar", 1.5);
    game->Tap("Close");
    ArriveAt(*game, "Menu");
    TapAndShoot(camera, *game, "MenuProfile", "profile_player", 1.5);
    TapAndShoot(camera, *game, "TabSkill", "profile_skills");
    TapAndShoot(camera, *game, "In the Fast Line", "profile_skill", 0.5);
    TapAndShoot(camera, *game, "TabHallofFame", "profile_hall_of_fame");
    TapAndShoot(camera, *game, "TabAccount", "profile_account");
    game->Tap("ExitProfileMenu");
    ArriveAt(*game, "Menu");
    game->Tap("StageSelectMenu");
    ArriveAt(*game, "StageSelect");
    // The marker can come later than the map, so arriving at the menu is not enough.
    game->WaitUntil("the daily-run marker", [&] { return game->CanTap("Daily Run 1"); });
    // Two taps with nothing between them make the double tap that selects a marker. A wait in the
    // middle would turn them into two single taps.
    game->Tap("Daily Run 1");
    game->Tap("Daily Run 1");
    game->Wait(1.5);
    TapAndShoot(camera, *game, "Proceed", "daily_run", 1.5);
}

// The world map and its panels.
void WorldMap(Camera& camera)
{
    const auto game = camera.Returning(EveryRaceOpen());
    GoToMainMenu(*game);
    game->Tap("StageSelectMenu");
    ArriveAt(*game, "StageSelect");
    Settled(camera, *game, "map", 1.5);
    TapAndShoot(camera, *game, "Proceed", "map_race");
    game->Tap("Back");
    // The panel needs time to leave before the next button is tapped; the same pause follows every
    // Back in this set.
    game->Wait(0.8);
    TapAndShoot(camera, *game, "ShowHelp", "map_help");
    game->Tap("Back");
    game->Wait(0.8);
    TapAndShoot(camera, *game, "ShowDistrictRules", "map_rules");
    game->Tap("Back");
    game->Wait(0.8);
    game->Tap("Drift Run 1");
    game->Tap("Drift Run 1");
    game->Wait(0.8);
    TapAndShoot(camera, *game, "Proceed", "map_drift_run");
    game->Tap("Back");
    game->Wait(0.8);
    // Another double tap, this time to bring the boss's point to the middle and make it the target
    // of Proceed.
    game->Tap("Point 1-3A");
    game->Tap("Point 1-3A");
    Settled(camera, *game, "map_boss_point", 0.8);
    TapAndShoot(camera, *game, "Proceed", "map_boss");
    game->Tap("Back");
    game->Wait(0.8);
}

// `scene` only names the pictures; the point decides what is raced, so the two have to be kept in
// step by hand.
struct SceneRace {
    const char* scene;
    const char* point;
    DrivingStyle style;
};

// A race on each scene: countdown, HUD, drift and nitro; and on the first, pause, photo mode and the resume.
void Races(Camera& camera)
{
    const SceneRace races[] = {{"expressway", "Point 1-1B", DrivingStyle::Drift},
                               {"harbour", "Point 1-1C", DrivingStyle::Drift},
                               {"pass", "Point 1-2A", DrivingStyle::Drift},
                               {"descent", "Point 1-2C", DrivingStyle::Drift},
                               {"boss", "Point 1-3A", DrivingStyle::Drift}};
    const auto game = camera.Returning(EveryRaceOpen());
    GoToMainMenu(*game);
    // The entrance, pause and photo mode are shot in the first race only.
    bool first = true;
    for (const SceneRace& race : races) {
        EnterRace(*game, race.point);
        if (first) {
            game->WaitUntil("the entrance", [&] { return game->Status().scene != "LoadingScreen"; });
            game->Wait(4); // the scene fades in
            camera.Shot(*game, "race_entrance");
        }
        // Must come before any driving, since the countdown is over once the race has begun.
        WaitForCountdown(*game);
        camera.Shot(*game, fmt::format("{}_countdown", race.scene));
        game->WaitUntil(
            "the start", [&] { return IsRacing(*game); }, 60);
        // A new driver for each race. It holds its nitro back, so the picture of it comes from the
        // one call below.
        RaceDriver driver(*game, {.style = DrivingStyle::Grip, .useNitro = false});
        driver.DriveFor(4);
        camera.Shot(*game, fmt::format("{}_hud", race.scene));
        driver.options.style = race.style;
        driver.DriveFor(2.5f);
        camera.Shot(*game, fmt::format("{}_drift", race.scene));
        driver.GetHands().FireNitro();
        driver.DriveFor(0.6f);
        camera.Shot(*game, fmt::format("{}_nitro", race.scene));
        driver.DriveFor(0.8f);
        // Lets go of the controls before the pause button is tapped.
        driver.GetHands().LetGo();
        game->Tap("PauseGame");
        ArriveAt(*game, "Pause");
        if (first) {
            Settled(camera, *game, "pause", 0.6);
            TapAndShoot(camera, *game, "OpenPauseSetting", "pause_settings");
            game->Tap("ClosePauseSetting");
            game->Wait(0.6);
            game->Tap("OpenPhotoMode");
            ArriveAt(*game, "RacePhotoMode");
            Settled(camera, *game, "photo_mode", 0.6);
            game->Tap("ClosePhotoMode");
            ArriveAt(*game, "Pause");
            game->Tap("Resume");
            game->Wait(0.5);
            camera.Shot(*game, "resume_countdown");
            // Resuming has a countdown of its own, so driving waits until the race is running
            // again.
            game->WaitUntil("the race again", [&] { return IsRacing(*game); });
            driver.DriveFor(1);
            driver.GetHands().LetGo();
            game->Tap("PauseGame");
            ArriveAt(*game, "Pause");
            first = false;
        }
        // Left through the pause menu, unfinished, and back to the main menu, where the next
        // EnterRace sets out as the first did.
        game->Tap("BackToHome");
        GoToMainMenu(*game);
    }
}

/// Taps on through the screens after a race, shooting each as it comes.
void ShootTheReturn(Camera& camera, GameClient& game, const std::string& prefix)
{
    // Numbers the pictures in the order of arrival, and also stops the loop if the screens never
    // end.
    int step = 0;
    int calm = 0;
    // Shown while the buttons wait: the experience gained, the level's prize.
    std::vector<std::string> passing{"Gain", "Headline"};
    game.WaitUntil(
        "the map",
        [&] {
            // Screens without a button to tap are caught here as they pass. Each is shot once and
            // then struck off the list.
            for (auto name = passing.begin(); name != passing.end(); ++name)
                if (std::ranges::count(game.Widgets(), *name, &SeenWidget::name) > 0) {
                    game.Wait(1);
                    camera.Shot(game, fmt::format("{}_{}_{}", prefix, ++step, *name == "Gain" ? "xp" : "level_up"));
                    passing.erase(name);
                    // Needed after the erase, which leaves `name` invalid.
                    break;
                }
            // Taps one button per look at most, then looks again, because the tap may have changed
            // every widget.
            for (const char* onward : {"Next", "Continue", "ProceedAction"})
                if (const auto buttons = game.Buttons(onward); !buttons.empty()) {
                    std::string screen = "step";
                    const auto widgets = game.Widgets();
                    // The loop does not stop at a match, so the last panel in the list wins: with
                    // both Results and LevelUp present, the picture is called "level_up".
                    for (const auto& [panel, name] : {std::pair("Results", "results"),
                                                      {"LevelUp", "level_up"},
                                                      {"Loot", "loot"},
                                                      {"TutorialSeries", "guide"},
                                                      {"Clash", "clash"},
                                                      {"Prizes", "prizes"}})
                        if (std::ranges::count(widgets, std::string(panel), &SeenWidget::name) > 0)
                            screen = name;
                    game.Wait(1.2);
                    camera.Shot(game, fmt::format("{}_{}_{}", prefix, ++step, screen));
                    game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
                    game.Wait(0.3);
                    break;
                }
            // A clash leaves its own button on the map in place of the usual one.
            const bool ready =
                game.Status().menu == "StageSelect" && (game.CanTap("Proceed") || game.CanTap("ProceedClash"));
            // The map must be ready on 16 looks in a row. One screen opening late sets the count
            // back to 0, so a short glimpse of the map between two panels does not end the wait.
            calm = ready ? calm + 1 : 0;
            return calm > 15 || step > 20;
        },
        180);
}

// A win with its results, level-up and loot; a loss; a crash.
void RaceEnds(Camera& camera)
{
    Json record = EveryRaceOpen();
    record["totalExp"] = 950; // the next win is a level
    const auto game = camera.Returning(record);
    GoToMainMenu(*game);
    EnterRace(*game, "Point 1-1C"); // it has a box to open
    RaceDriver(*game, {.style = DrivingStyle::Grip}).DriveRace();
    game->Wait(0.6);
    camera.Shot(*game, "finish");
    game->Wait(0.6); // the banner at its full
    camera.Shot(*game, "finish_banner");
    ShootTheReturn(camera, *game, "won");
    Settled(camera, *game, "map_after_win", 1);

    EnterRace(*game, "Point 1-1B");
    // Nobody drives here: the car is left alone until the race is lost, which may take minutes.
    game->WaitForMenu("GameOver", 600);
    game->WaitUntil("the lose screen", [&] { return game->CanTap("BackToWorldmap"); });
    Settled(camera, *game, "lose", 1);
    game->Tap("BackToWorldmap");
    // Clears whatever follows the loss, so the next race can be entered from the map.
    ReturnToMap(*game);

    EnterRace(*game, "Point 2-1B");
    game->WaitUntil(
        "the start", [&] { return IsRacing(*game); }, 60);
    // Crashes on purpose, to shoot first the crash and then its screen.
    DriveIntoTraffic(*game);
    game->Wait(0.6);
    camera.Shot(*game, "crashing");
    game->WaitUntil("the crash screen", [&] { return game->CanTap("Restart"); });
    Settled(camera, *game, "crash", 1);
}

// The endless run of the first district: the road through its themes, and the high score.
void EndlessRun(Camera& camera)
{
    const auto game = camera.Returning();
    GoToMainMenu(*game);
    game->Tap("StageSelectMenu");
    // A double tap on the marker, as a single one would not select it.
    game->Tap("Drift Run 1");
    game->Tap("Drift Run 1");
    game->Tap("Proceed");
    game->Tap("ProceedDriftRun");
    game->WaitUntil(
        "the start", [&] { return IsRacing(*game); }, 60);
    RaceDriver driver(*game, {.style = DrivingStyle::Drift});
    // Six stretches of 25 seconds, named run_25s to run_150s. An early crash ends the loop with
    // fewer pictures.
    for (int stretch = 1; stretch <= 6 && IsRacing(*game); ++stretch) {
        driver.DriveFor(25);
        camera.Shot(*game, fmt::format("run_{}s", stretch * 25));
    }
    driver.GetHands().LetGo();
    // An endless run has no finish, so a crash is what brings up the score.
    DriveIntoTraffic(*game);
    game->WaitUntil("the buttons", [&] { return game->CanTap("Restart"); });
    Settled(camera, *game, "highscore", 1);
}

/// Sets the highest settings by touch, shooting the graphic page as it goes, and returns them.
Tier ChooseHighest(const GalleryOptions& options, const Ratio& ratio, bool indonesian)
{
    Tier tier{.name = indonesian ? "high-id" : "high"};
    // This camera has the tier's name but none of its settings: they are only about to be chosen,
    // and the page is shot under the name they will have.
    Camera camera(options, ratio, Tier{.name = tier.name});
    const auto client = camera.Returning();
    GameClient& game = *client;
    GoToMainMenu(game);
    game.Tap("MenuSettings");
    ArriveAt(game, "Settings");
    if (indonesian) {
        game.Tap("NextLanguage");
        game.Wait(0.5);
        // Read back from the game, so the tier holds exactly what the settings screen stored.
        tier.language = game.Get("language");
    }
    game.Tap("TabGraphic");
    game.Wait(0.6);
    for (const char* button : {"GraphHigh", "PostHigh", "ToggleMotionTrailFX", "ToggleBloomFX"}) {
        game.Tap(button);
        game.Wait(0.4);
    }
    const SeenWidget slider = game.Buttons("ResolutionScaling").at(0);
    // Starts just inside the left end and goes 40 past the right one, so the slider ends at its
    // highest wherever it stood.
    game.Drag(slider.x + 4, slider.CentreY(), slider.x + slider.width + 40, slider.CentreY());
    Settled(camera, game, "settings_graphic_chosen", 0.8);
    const Json record = game.Record();
    // Copies the settings alone, so nothing else from this game's record reaches the later ones. A
    // field that is missing throws, and ShootRatio reports it.
    for (const char* field : settingFields)
        tier.settings[field] = record.at(field);
    return tier;
}

// Takes the options without using them, so that it has the same signature as ChooseHighest and
// both fit the loop in ShootRatio.
Tier ChooseDefault(const GalleryOptions&, const Ratio& ratio, bool indonesian)
{
    Tier tier{.name = indonesian ? "default-id" : "default"};
    // The default in English needs no game at all: no settings and a null language say it.
    if (!indonesian)
        return tier;
    // The language is chosen in the settings; the rest stays as a new player finds it.
    GameClient game({.width = ratio.width, .height = 720});
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("MenuSettings");
    ArriveAt(game, "Settings");
    game.Tap("NextLanguage");
    game.Wait(0.5);
    tier.language = game.Get("language");
    return tier;
}

bool ShootRatio(const GalleryOptions& options, const Ratio& ratio)
{
    bool ok = true;
    std::vector<bool> languages{false};
    if (options.indonesian)
        languages.push_back(true);
    for (const bool indonesian : languages) {
        for (const auto choose : {ChooseDefault, ChooseHighest}) {
            // Filled inside the try and used after it. The camera has const members and a
            // reference, so it is built in place and not assigned.
            std::optional<Camera> camera;
            try {
                camera.emplace(options, ratio, choose(options, ratio, indonesian));
            } catch (const std::exception& error) {
                Say(fmt::format("gallery {}: the settings could not be chosen: {}", ratio.name, error.what()));
                ok = false;
                // Gives up this tier only; the other tiers of the shape are still shot.
                continue;
            }
            const std::pair<const char*, void (*)(Camera&)> sets[] = {
                {"first", FirstLaunch}, {"guides", Guides}, {"menus", Menus},   {"account", Account},
                {"map", WorldMap},      {"races", Races},   {"ends", RaceEnds}, {"run", EndlessRun},
                {"daily", Daily},       {"loot", Loot}};
            for (const auto& [name, screens] : sets) {
                camera->Take(name, screens);
                Say(fmt::format("gallery {} {}: {} done, {} pictures", ratio.name, camera->tier.name, name,
                                camera->shots));
            }
            // One faulty tier makes the shape fail, whatever the later ones do.
            ok = ok && camera->ok;
        }
    }
    return ok;
}

} // namespace

bool MakeGallery(const GalleryOptions& options)
{
    std::filesystem::create_directories(options.folder);
    EveryRaceOpen(); // made once, before the games that share it start
    std::vector<std::future<bool>> shapes;
    // `ratio` refers to an element of a constant array, so the reference stays good after the loop
    // has moved on.
    for (const Ratio& ratio : ratios)
        shapes.push_back(std::async(std::launch::async, [&options, &ratio] { return ShootRatio(options, ratio); }));
    bool ok = true;
    // `get` stands before `ok` so that it is called for every shape; the other way round, one
    // failure would skip the rest and what they may have thrown.
    for (std::future<bool>& shape : shapes)
        ok = shape.get() && ok;
    return ok;
}

} // namespace torvask
