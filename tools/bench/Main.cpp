// torvask-bench: the figures that ./bench prints.
#include "bench/Balance.h"
#include "bench/Gallery.h"
#include "bench/ServerLoad.h"
#include "bench/Speed.h"
#include "bot/Monkey.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

// Options bind straight to the fields of the option structs, so parsing fills them and one Print
// or Make function then does the work. The exit code is 0 on success and 1 when that function
// returns false or throws.
int main(int argc, char** argv)
{
    using namespace torvask;

    // Shared by the plain run and the profile command: `bench --highest` and `bench profile
    // --highest` set the same field.
    SpeedOptions speed;
    CLI::App commandLine("Measures Harlune Torvask through the driver. With no command, its speed.", "bench");
    commandLine.add_option("--runs", speed.runs, "How often to measure")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    commandLine.add_option("--only", speed.only, "Only the places whose names contain one of these, such as harbour");
    commandLine.add_flag("--default", speed.defaultOnly, "Only on the default settings");
    commandLine.add_flag("--highest", speed.highestOnly, "Only on the highest settings");
    // One command at a time, so that a value such as `gallery --only first races` is read as a value and does not
    // start the command of that name.
    commandLine.require_subcommand(0, 1);
    // The values these structs start with are the defaults: capture_default_str copies them into
    // the help text when an option is added, so a default has to be set before that call.
    BalanceOptions balance;
    CLI::App* career =
        commandLine.add_subcommand("career", "Have the bot play the whole career, and print its win rates");
    career->add_option("--careers", balance.careers, "How many, each with its own seed")->capture_default_str();
    career->add_option("--seed", balance.firstSeed, "The first career's seed")->capture_default_str();
    CLI::App* races =
        commandLine.add_subcommand("races", "Have the bot drive each race in the stock starter, and print the same");
    races->add_option("--point", balance.points, "Only the races whose id, type or difficulty contains one of these");
    races->add_option("--seeds", balance.seeds, "How often to drive each")->capture_default_str();
    races->add_option("--record", balance.record, "JSON to lay over the player's record, for another car");
    // Serves twice: its keys are the names that --player accepts, and after parsing it turns the
    // chosen name into the enum value.
    const std::map<std::string, Player> players{{"practised", Player::Practised},
                                                {"keyboard", Player::Keyboard},
                                                {"beginner", Player::Beginner},
                                                {"idle", Player::Idle}};
    // Has to be a key of the map above, as the default does not pass through the IsMember check.
    std::string player = "practised";
    // Both commands write to the same variables. They cannot clash, since at most one command is
    // accepted in a run.
    for (CLI::App* command : {career, races}) {
        command->add_option("--player", player, "Who drives")->check(CLI::IsMember(players))->capture_default_str();
        command->add_option("--jobs", balance.jobs, "Games at once")->check(CLI::PositiveNumber)->capture_default_str();
        command->add_flag("--verbose", balance.verbose, "Print every race");
    }
    MonkeyRuns monkeys;
    CLI::App* monkey =
        commandLine.add_subcommand("monkey", "Random play from several saved states, looking for faults");
    monkey->add_option("--seed", monkeys.firstSeed, "The first seed")->capture_default_str();
    monkey->add_option("--seeds", monkeys.seeds, "How many seeds")->check(CLI::PositiveNumber)->capture_default_str();
    monkey->add_option("--minutes", monkeys.minutes, "Game time for each seed and state")->capture_default_str();
    const std::map<std::string, SavedState> states{
        {"fresh", SavedState::Fresh}, {"lesson", SavedState::AfterLesson}, {"career", SavedState::MidCareer}};
    // Unlike --player, this converts while parsing: the transformer swaps a name such as lesson
    // for its enum value, so monkeys.from needs no lookup later.
    monkey->add_option("--from", monkeys.from, "Only these saved states")->transform(CLI::CheckedTransformer(states));
    monkey->add_option("--jobs", monkeys.jobs, "Games at once")->check(CLI::PositiveNumber)->capture_default_str();
    GalleryOptions gallery;
    CLI::App* pictures = commandLine.add_subcommand("gallery", "Write a screenshot of every screen into DIR");
    // Required only once the gallery command is given; the other commands run without it.
    pictures->add_option("DIR", gallery.folder, "Where the pictures go")->required();
    pictures->add_option("--only", gallery.only,
                         "Only these sets: first, guides, menus, account, map, races, ends, run, daily, loot");
    pictures->add_flag("--indonesian", gallery.indonesian, "Also in Indonesian");
    CLI::App* profile = commandLine.add_subcommand("profile", "Print where the drawing time goes in each place");
    profile->add_flag("--highest", speed.highestOnly, "On the highest settings");
    profile->add_option("--only", speed.only, "Only the places whose names contain one of these");
    ServerLoadOptions serverLoad;
    CLI::App* server =
        commandLine.add_subcommand("server", "Load our back-end server with many simulated players at once");
    // Every number is a level of its own, run one after another against the same server: 10 and
    // 100 give two rows in the table.
    server->add_option("--players", serverLoad.players, "Players at once, a level each")->capture_default_str();
    server->add_option("--seconds", serverLoad.seconds, "How long each level lasts")->capture_default_str();
    // The macro returns from main on a bad argument or on --help, so what follows can rely on
    // checked values.
    CLI11_PARSE(commandLine, argc, argv);
    // This lookup stands outside the try block, and cannot throw because the name is either the
    // default or has passed IsMember.
    balance.player = players.at(player);

    // An App converts to true if its command was on the command line, so at most one of these
    // branches is taken.
    try {
        if (*career)
            return PrintCareers(balance) ? 0 : 1;
        if (*monkey)
            return PrintMonkeys(monkeys) ? 0 : 1;
        if (*pictures)
            return MakeGallery(gallery) ? 0 : 1;
        if (*server)
            return PrintServerLoad(serverLoad) ? 0 : 1;
        // The comma drops whatever PrintProfile gives and returns 0, so profile fails only by an
        // exception.
        if (*profile)
            return PrintProfile(speed), 0;
        *races ? PrintRaces(balance) : PrintSpeed(speed);
        // Reached by races and by a run with no command. Neither reports a failed result here;
        // only an exception gives 1.
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
