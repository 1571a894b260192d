/*
 * Keeps the login limiter, the sessions, and the making of player ids and password hashes. The
 * limiter lives in memory under its own mutex: a caller asks Check before a try and reports the
 * result through Failed or Succeeded. Sessions live in the database under the hash of their
 * ticket, so OpenSession and SessionPlayer must hash it alike.
 */
#include "Services.h"

#include <algorithm>
#include <array>
#include <sodium.h>

namespace backend {

namespace {

// Both the cap on a single wait and the quiet time after which a key's failures are forgotten.
constexpr std::int64_t longestWait = 15 * 60;

std::string Hex(const unsigned char* bytes, std::size_t size, bool upper)
{
    static constexpr char lower[] = "0123456789abcdef";
    static constexpr char capital[] = "0123456789ABCDEF";
    const char* digits = upper ? capital : lower;
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Takes no salt, unlike HashPassword: the same ticket must give the same text for SessionPlayer to
// find its row by primary key.
std::string TicketHash(const std::string& ticket)
{
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(ticket.data()), ticket.size(),
                       nullptr, 0);
    return Hex(hash.data(), hash.size(), false);
}

std::int64_t WaitAfter(int failures, int freeTries)
{
    if (failures < freeTries)
        return 0;
    // With three free tries, the third failure brings a wait of 1, the fourth 2, the fifth 4 and
    // the twelfth 512; from the thirteenth on, 1024 is cut to 900. The limit of ten also keeps the
    // shift in range.
    const int doublings = std::min(failures - freeTries, 10);
    return std::min<std::int64_t>(std::int64_t{1} << doublings, longestWait);
}

} // namespace

void LoginThrottle::Check(const std::string& key, std::int64_t now, int freeTries)
{
    std::lock_guard lock(mutex);
    const auto found = records.find(key);
    if (found == records.end())
        return;
    // No wait is longer than this, so dropping the record cannot cut one short; the next failure
    // counts as the first.
    if (now - found->second.last > longestWait) {
        records.erase(found);
        return;
    }
    const std::int64_t until = found->second.last + WaitAfter(found->second.failures, freeTries);
    if (now < until)
        throw errors::TooManyAttempts(until - now);
}

void LoginThrottle::Failed(const std::string& key, std::int64_t now)
{
    std::lock_guard lock(mutex);
    // A key not seen before gets a record with zero failures here.
    Record& record = records[key];
    ++record.failures;
    record.last = now;
    // Forget the quiet ones, so that a server that runs for weeks keeps only the recent.
    if (records.size() > 100000)
        std::erase_if(records, [now](const auto& entry) { return now - entry.second.last > longestWait; });
}

void LoginThrottle::Succeeded(const std::string& key)
{
    std::lock_guard lock(mutex);
    records.erase(key);
}

std::string Services::OpenSession(Call& call, const std::string& player)
{
    std::array<unsigned char, 32> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    const std::string ticket = Hex(bytes.data(), bytes.size(), false);
    // A few expired sessions go with every new one, so the table stays the size of the live ones.
    call.database
        .Prepare("DELETE FROM sessions WHERE ticket IN (SELECT ticket FROM sessions WHERE expires <= ? LIMIT 20)")
        .Bind(call.now)
        .Run();
    // The row holds the hash and an absolute expiry; the ticket itself leaves only through the
    // return value.
    call.database.Prepare("INSERT INTO sessions(ticket, player, expires) VALUES(?, ?, ?)")
        .Bind(TicketHash(ticket), player, call.now + ticketLifetime)
        .Run();
    return ticket;
}

std::string Services::SessionPlayer(Database& database, const std::string& ticket, std::int64_t now)
{
    if (ticket.empty())
        throw errors::NotAuthenticated("This operation needs a session ticket in X-Authorization.");
    Statement& find = database.Prepare("SELECT player, expires FROM sessions WHERE ticket = ?");
    find.Bind(TicketHash(ticket));
    if (!find.Step())
        throw errors::NotAuthenticated("The session ticket is not valid.");
    // A session ends at the very moment of its expiry, the same boundary that OpenSession's
    // clean-up uses.
    if (find.Int(1) <= now)
        throw errors::NotAuthenticated("The session has expired. Log in again.");
    return find.Text(0);
}

std::string Services::NewPlayerId(Database& database)
{
    Statement& taken = database.Prepare("SELECT 1 FROM players WHERE id = ?");
    // Draws again while the id is taken. Nothing is reserved, so the caller has to insert the
    // player in the same write transaction.
    for (;;) {
        std::array<unsigned char, 8> bytes{};
        randombytes_buf(bytes.data(), bytes.size());
        std::string id = Hex(bytes.data(), bytes.size(), true);
        if (!taken.Bind(id).Step())
            return id;
    }
}

std::string Services::HashPassword(const std::string& password)
{
    // The result is a null-terminated text that carries its salt and cost settings, so
    // PasswordMatches needs nothing else and still checks hashes made with other settings.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw errors::InternalError();
    return hash.data();
}

bool Services::PasswordMatches(const std::string& hash, const std::string& password)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace backend
