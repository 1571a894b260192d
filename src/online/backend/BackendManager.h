// The back end's client. No service stands behind this build: the device is its own account, it has no cloud copy, and
// no other account can be signed in to. Every answer comes in a later frame, as a service's would.
#pragma once

#include <functional>
#include <string>

namespace torvask {

class BackendManager {
public:
    using Reply = std::function<void()>;

    static inline bool loggedIn = false;
    /// The cloud copy has been fetched, or fetching it has failed.
    static inline bool cloudSaveisLoaded = false;
    static inline std::string playfabId;

    static bool IsLoggedIn() { return loggedIn; }
    /// Whether an account can be retrieved through Facebook or Google.
    static bool HasSignInProviders() { return false; }

    /// The silent device login; with `load`, the cloud copy is fetched after it.
    static void Login(bool load);
    static void LoadGameDataUser();
    static void LoginFacebook(Reply onSuccess, Reply onError);
    static void LoginGoogle(Reply onSuccess, Reply onError);
};

} // namespace torvask
