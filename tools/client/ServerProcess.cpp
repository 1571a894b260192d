/*
 * Starts the server, learns its address from its first line of output, and then keeps reading so
 * that the server can go on writing. The reading thread starts only after that first line, so two
 * readers never compete for it.
 */
#include "client/ServerProcess.h"

#include <csignal>
#include <stdexcept>

namespace torvask {

namespace {

std::vector<std::string> Command(const std::string& dataFolder, const std::vector<std::string>& options)
{
    // Port 0 lets the system pick a free port.
    std::vector<std::string> command{Process::Sibling("torvask-server"), "--data", dataFolder, "--listen",
                                     "127.0.0.1:0"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

} // namespace

ServerProcess::ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options)
    : process(Command(dataFolder, options))
{
    constexpr std::string_view greeting = "listening on ";
    const std::optional<std::string> first = process.ReadLine();
    if (!first || !first->starts_with(greeting))
        throw std::runtime_error("torvask-server did not start: " + first.value_or("(no output)"));
    url = first->substr(greeting.size());
    // A line a request: a pipe left full would stop it.
    drain = std::thread([this] {
        while (process.ReadLine()) {
        }
    });
}

ServerProcess::~ServerProcess()
{
    // Ends the server's output, which lets the drain thread leave its loop and be joined.
    Kill();
    drain.join();
}

void ServerProcess::Kill()
{
    process.Signal(SIGKILL);
    // Returns once the server is gone; a second Kill does nothing more.
    process.Wait();
}

} // namespace torvask
