/*
 * Plays out a sign-in as an environment variable dictates, and derives a device identifier that
 * stays the same between launches. The variable is read once, at construction, so changing it
 * later has no effect on an existing object.
 */
#include "platform/OutsideSignIn.h"

#include "platform/BackgroundWork.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace torvask {

StandInSignIn::StandInSignIn(const char* variable, BackgroundWork& work) : background(work)
{
    if (const char* value = std::getenv(variable))
        behaviour = value;
}

void StandInSignIn::SignIn(Completed completed)
{
    SignInResult result;
    if (behaviour.starts_with("success:")) {
        result.outcome = SignInResult::Outcome::Success;
        // The prefix has 8 characters, so "success:p1" gives the token "test:p1".
        result.token = "test:" + behaviour.substr(8);
        result.raw = R"({"result":"signed in"})";
        // Set during the call, before the callback has run.
        signedIn = true;
    } else if (behaviour.starts_with("error:")) {
        result.outcome = SignInResult::Outcome::Error;
        result.error = behaviour.substr(6);
        result.raw = R"({"result":"error"})";
    } else {
        // Any other text ends here, an empty one included.
        result.outcome = SignInResult::Outcome::Cancelled;
        result.raw = R"({"result":"cancelled"})";
    }
    // The callback is called without a check, so it must not be empty.
    background.Post([completed = std::move(completed), result] { completed(result); });
}

std::string DeviceUniqueIdentifier()
{
    if (const char* chosen = std::getenv("TORVASK_DEVICE_ID"); chosen && *chosen)
        return chosen;
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    if (machine.empty())
        std::ifstream("/var/lib/dbus/machine-id") >> machine;
    char host[256] = "";
    // gethostname need not terminate a name that it cuts short; the last byte, left out here,
    // stays zero.
    gethostname(host, sizeof host - 1);
    // Changing the order or the separators of these parts would give every device a new
    // identifier.
    const std::string seed = machine + "/" + host + "/" + std::to_string(getuid());
    // Not a secret, only stable across launches and builds: 64-bit FNV-1a of the machine and the user.
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : seed)
        hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace torvask
