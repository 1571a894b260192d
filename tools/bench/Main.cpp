// torvask-bench: the figures that ./bench prints.
#include "bench/Balance.h"
#include "bench/Speed.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace torvask;

    int runs = 3;
    CLI::App commandLine("Measures Harlune Torvask through the driver. With no command, its speed.", "bench");
    commandLine.add_option("--runs", runs, "How often to measure")->check(CLI::PositiveNumber)->capture_default_str();
    BalanceOptions balance;
    CLI::App* career =
        commandLine.add_subcommand("career", "Have the bot play the whole career, and print its win rates");
    career->add_option("--careers", balance.careers, "How many, each with its own seed")->capture_default_str();
    career->add_flag("--verbose", balance.verbose, "Print every race");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (*career)
            return PrintCareers(balance) ? 0 : 1;
        PrintSpeed(runs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
