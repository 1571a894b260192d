// torvask-bench: the figures that ./bench prints.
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
    CLI11_PARSE(commandLine, argc, argv);

    try {
        PrintSpeed(runs);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
