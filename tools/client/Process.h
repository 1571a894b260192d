// A child process, spoken to a line at a time over its standard input and output.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class Process {
public:
    /// `command[0]` is looked up on the PATH. `environment` holds "NAME=value" to set, or "NAME" to unset.
    /// Standard error is appended to `errorFile` when one is named.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {},
                     const std::string& errorFile = {});
    /// Kills the process when it is still running.
    ~Process();
    Process(const Process&) = delete;

    /// A program built beside the running one.
    static std::string Sibling(const std::string& program);

    void WriteLine(const std::string& line);
    /// Empty once the process has closed its output.
    std::optional<std::string> ReadLine();
    void Signal(int number);
    /// Closes its input and waits: the exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    int pid = -1;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
    std::optional<int> status;
};

/// The game's content, as links in `folder` that a test can replace one by one.
void LinkContent(const std::string& folder);

} // namespace torvask
