// What the start-up and the consent page ask of the player's account. The online feature's back end answers; the
// assembly that makes it fills these in, before the hub exists, as the start-up signs in first:
//
//     if (accounts.offers(Accounts::Provider::Google)) ...
#pragma once

#include <functional>

namespace torvask {

struct Accounts {
    /// The outside accounts that a player may sign in with to take their record back.
    enum class Provider { Facebook, Google };

    /// This build can sign in with it.
    std::function<bool(Provider)> offers;
    /// The back end has a session.
    std::function<bool()> signedIn;
    /// Signs in with it and takes that account's record, then calls one or the other.
    std::function<void(Provider, std::function<void()> onSuccess, std::function<void()> onError)> retrieve;

    // The start-up's sign-in.
    /// Silently, as the device is known; true once it has.
    std::function<void()> signInAtLaunch;
    std::function<bool()> signedInAtLaunch;
    /// Asks for the cloud copy of the record, for a device that has none; true once it came or was found missing.
    std::function<void()> fetchCloudCopy;
    std::function<bool()> cloudCopyIn;
    /// A copy that comes after the start-up must not replace the record the home scene made meanwhile.
    std::function<void()> stopWaitingForCloudCopy;
};

} // namespace torvask
