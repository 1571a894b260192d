/*
 * Starts xdg-open with the address as its single argument and leaves a detached thread to reap the
 * process, so the caller never waits.
 */
#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace torvask {

bool OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    std::string program = "xdg-open";
    std::string address = url;
    // The argument array needs writable, null-terminated strings, hence the local copies.
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return false;
    // It may live as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // True means only that the opener started; its exit status is not looked at.
    return true;
}

} // namespace torvask
