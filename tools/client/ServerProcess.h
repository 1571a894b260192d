// build/torvask-server as a child process on 127.0.0.1, port 0, over a data folder. Its log is read and dropped.
#pragma once

#include "client/Process.h"

#include <string>
#include <thread>
#include <vector>

namespace torvask {

class ServerProcess {
public:
    /// Throws when it does not say where it listens.
    explicit ServerProcess(const std::string& dataFolder, const std::vector<std::string>& options = {});
    /// Kills it when it is still running.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;

    const std::string& Url() const { return url; }
    void Kill();

private:
    Process process;
    std::string url;
    std::thread drain;
};

} // namespace torvask
