// Sign-in with an outside provider (the two social networks and the game service), whose token the back end checks.
// None of them can be reached from here: each is a stand-in that a test sets up through the environment, and a
// provider that is not set up offers no button.
#pragma once

#include <functional>
#include <string>

namespace torvask {

class BackgroundWork;

struct SignInResult {
    enum class Outcome { Success, Error, Cancelled };
    Outcome outcome = Outcome::Cancelled;
    /// What the back end checks: an access token, or a server auth code.
    std::string token;
    std::string error;
    /// The provider's whole answer, for a report.
    std::string raw;
};

class OutsideSignIn {
public:
    using Completed = std::function<void(const SignInResult&)>;

    virtual ~OutsideSignIn() = default;
    virtual bool IsSetUp() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// Interactive. The result comes on the main thread, never inside the call.
    virtual void SignIn(Completed completed) = 0;
};

/// Set by a variable such as TORVASK_FACEBOOK_SIGNIN: "success:IDENTITY", "error:TEXT" or "cancel". A success gives
/// the token "test:IDENTITY", which our server accepts when started with --test-identities.
class StandInSignIn : public OutsideSignIn {
public:
    StandInSignIn(const char* variable, BackgroundWork& work);

    bool IsSetUp() const override { return !behaviour.empty(); }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(Completed completed) override;

private:
    std::string behaviour;
    bool signedIn = false;
    BackgroundWork& background;
};

/// The identifier of this device: from the machine and the user, so that clearing the game's data keeps it.
/// TORVASK_DEVICE_ID sets it, so that one machine can be several devices.
std::string DeviceUniqueIdentifier();

} // namespace torvask
