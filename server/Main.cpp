// torvask-server: our back end, as a program of its own.
//     torvask-server --data DIR [--listen 127.0.0.1:PORT] [--test-identities] [--test-functions] [--title ID]
//                    [--threads N]
#include "backend/BackendServer.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

int Usage(const char* problem)
{
    std::cerr << "torvask-server: " << problem << "\n"
              << "usage: torvask-server --data DIR [--listen HOST:PORT] [--test-identities] [--test-functions] "
                 "[--title ID] [--threads N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    backend::ServerOptions options;
    // A thread answers one request at a time, and a write keeps its thread until the write is on disk; with few
    // threads a crowd's writes queue behind each other instead of sharing a commit.
    options.threads = std::max(64u, 4 * std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (argument == "--listen" && hasValue) {
            const std::string listen = argv[++i];
            const std::size_t colon = listen.rfind(':');
            if (colon == std::string::npos)
                return Usage("--listen takes HOST:PORT");
            options.host = listen.substr(0, colon);
            options.port = static_cast<std::uint16_t>(std::stoul(listen.substr(colon + 1)));
        } else if (argument == "--test-identities") {
            options.testIdentities = true;
        } else if (argument == "--test-functions") {
            options.testFunctions = true;
        } else if (argument == "--title" && hasValue) {
            options.titleId = argv[++i];
        } else if (argument == "--threads" && hasValue) {
            options.threads = static_cast<unsigned>(std::stoul(argv[++i]));
        } else if (argument == "--help") {
            Usage("our back-end server");
            return 0;
        } else {
            return Usage(("unknown argument " + argument).c_str());
        }
    }
    if (options.dataFolder.empty())
        return Usage("--data is required");

    std::mutex output;
    options.log = [&output](std::string_view line) {
        std::lock_guard lock(output);
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        backend::BackendServer server(options);
        server.Start();
        options.log("listening on " + server.Url());
        int received = 0;
        sigwait(&stopSignals, &received);
        server.Stop();
        options.log(std::string("stopped on ") + strsignal(received));
    } catch (const std::exception& error) {
        std::cerr << "torvask-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
