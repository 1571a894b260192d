/*
 * Starts a program with two pipes as its standard input and output, and exchanges lines with it
 * through buffered streams. The exit status is stored once the child has been waited for, and from
 * then on it guards against signalling or waiting for that pid again. LinkContent stands apart and
 * mirrors a folder tree with links.
 */
#include "client/Process.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvask {
namespace {

// Takes copies because putenv keeps pointers into the strings and execvp wants writable ones; they
// must live until the new program takes over.
[[noreturn]] void Become(std::vector<std::string> command, std::vector<std::string> environment,
                         const std::string& errorFile)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // An ignored signal stays ignored across exec, so the parent's setting is undone for the
    // child.
    std::signal(SIGPIPE, SIG_DFL);
    if (!errorFile.empty())
        dup2(open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
    for (std::string& setting : environment)
        putenv(setting.data());
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    std::perror(arguments[0]);
    // Reached only when execvp fails. _exit leaves the stream buffers copied from the parent
    // unflushed.
    _exit(127);
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::string& errorFile)
{
    std::signal(SIGPIPE, SIG_IGN); // a child that dies shows as the end of its output
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (pid = fork()) < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (pid == 0) {
        // The copies made by dup2 lack the close-on-exec flag, so only these two pipe ends reach
        // the new program.
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        Become(command, environment, errorFile);
    }
    close(toChild[0]);
    // While the parent held this end, ReadLine would never see the end of the output.
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

Process::~Process()
{
    Signal(SIGKILL);
    Wait();
    std::fclose(output);
}

std::string Process::Sibling(const std::string& program)
{
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void Process::WriteLine(const std::string& line)
{
    if (!input)
        return;
    std::fprintf(input, "%s\n", line.c_str());
    std::fflush(input);
}

std::optional<std::string> Process::ReadLine()
{
    std::string line;
    // Joins chunks until a newline: a line of 10000 characters takes three reads. Text cut off
    // before its newline is dropped.
    for (char chunk[4096]; std::fgets(chunk, sizeof chunk, output);) {
        if (line.append(chunk).ends_with('\n')) {
            line.pop_back();
            return line;
        }
    }
    return std::nullopt;
}

void Process::Signal(int number)
{
    if (!status)
        kill(pid, number);
}

int Process::Wait()
{
    if (!status) {
        // A child that reads to the end of its input can finish now. One ended by SIGKILL, signal
        // 9, gives 137.
        std::fclose(input);
        input = nullptr;
        int result = 0;
        waitpid(pid, &result, 0);
        status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
    }
    return *status;
}

void LinkContent(const std::string& folder)
{
    namespace fs = std::filesystem;
    const fs::path content = fs::canonical(Process::Sibling("../content"));
    // A directory comes before its contents, so it exists by the time links are put in it.
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const fs::path link = folder / entry.path().lexically_relative(content);
        entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(entry, link);
    }
}

} // namespace torvask
