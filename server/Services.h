// What the operations share across requests: sessions, secrets, the limiter of wrong passwords and the settings.
#pragma once

#include "Api.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace backend {

/// Slows repeated wrong passwords, per account and per address: after a few free tries, each further failure doubles
/// the wait before the next try is heard.
class LoginThrottle {
public:
    /// Refuses with TooManyAttempts while the key must wait.
    void Check(const std::string& key, std::int64_t now, int freeTries);
    void Failed(const std::string& key, std::int64_t now);
    void Succeeded(const std::string& key);

private:
    struct Record {
        int failures = 0;
        std::int64_t last = 0;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Record> records;
};

/// Takes every key that names an e-mail address (any case, "email" at its end) out of a value, however deep: what one
/// player stored is shown to another without it.
void RemoveEmails(json& value);

class Services {
public:
    bool testIdentities = false;
    std::string titleId;
    std::int64_t ticketLifetime = 0;
    LoginThrottle throttle;
    const Registry* registry = nullptr;

    /// A new session for the player: 32 random bytes in hex. Only a hash of it is stored.
    std::string OpenSession(Call& call, const std::string& player);
    /// The player of a live session, or a NotAuthenticated refusal.
    std::string SessionPlayer(Database& database, const std::string& ticket, std::int64_t now);
    /// A fresh player id of 16 upper-case hex digits.
    std::string NewPlayerId(Database& database);

    static std::string HashPassword(const std::string& password);
    static bool PasswordMatches(const std::string& hash, const std::string& password);
};

} // namespace backend
