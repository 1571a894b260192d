/*
 * Reads the time from the network in two independent ways. GetNetTime sends one datagram through
 * Exchange and decodes the server's transmit time from the reply, while GetNetTimeURL starts a web
 * transfer and lets NoteDateHeader pick the date out of the headers. The first turns its own
 * errors into an empty DateTime, the second reports a missing date as an empty optional.
 */
#include "platform/SpareClocks.h"

#include "platform/Curl.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace torvask {
namespace {

constexpr long timeoutSeconds = 5;
// 70 years with 17 leap days: 25,567 days of 86,400 seconds.
constexpr std::int64_t secondsFrom1900To1970 = 2'208'988'800;

using SntpPacket = std::array<unsigned char, 48>;

SntpPacket Exchange(const std::string& host, const std::string& port)
{
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (const int fault = getaddrinfo(host.c_str(), port.c_str(), &wanted, &found))
        throw std::runtime_error(gai_strerror(fault));
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> server(found, freeaddrinfo);

    // The same buffer carries the request and then the reply.
    SntpPacket packet{0x1B}; // no leap warning, version 3, client
    const auto whole = std::ssize(packet);
    const timeval timeout{timeoutSeconds, 0};
    errno = EPROTO; // stands when the answer is merely too short
    const int line = socket(server->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The steps run in order and stop at the first failure. The receive timeout must be set before
    // recv, or a lost datagram would block for ever. Connecting lets send and recv go without an
    // address, and only accepts datagrams from that server.
    const bool answered = setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0 &&
                          connect(line, server->ai_addr, server->ai_addrlen) == 0 &&
                          send(line, packet.data(), packet.size(), 0) == whole &&
                          recv(line, packet.data(), packet.size(), 0) == whole;
    // Kept before close, which may overwrite errno.
    const int fault = errno;
    close(line);
    if (!answered)
        throw std::runtime_error(std::strerror(fault));
    return packet;
}

std::int64_t BigEndianAt(const SntpPacket& packet, std::size_t first)
{
    std::int64_t value = 0;
    for (std::size_t byte = first; byte < first + 4; ++byte)
        value = value << 8 | packet[byte];
    return value;
}

std::size_t NoteDateHeader(char* bytes, std::size_t, std::size_t count, void* unixSeconds)
{
    const std::string line(bytes, count);
    constexpr std::string_view name = "date:";
    // Header names are matched without regard to case. A date that cannot be parsed gives -1, the
    // same as no header.
    if (strncasecmp(line.c_str(), name.data(), name.size()) == 0)
        *static_cast<std::time_t*>(unixSeconds) = curl_getdate(line.c_str() + name.size(), nullptr);
    return count;
}

} // namespace

DateTime GetNetTime(const std::string& host, const std::string& port)
{
    try {
        const SntpPacket answer = Exchange(host, port);
        // Bytes 40 to 43 hold whole seconds since 1900, bytes 44 to 47 the fraction in units of
        // 1/2^32 second. A fraction of 0x80000000 times 1000, shifted right by 32, gives 500
        // milliseconds.
        const std::int64_t milliseconds =
            (BigEndianAt(answer, 40) - secondsFrom1900To1970) * 1000 + (BigEndianAt(answer, 44) * 1000 >> 32);
        return DateTime::FromUnixTicks(milliseconds * (DateTime::ticksPerSecond / 1000));
    } catch (const std::runtime_error& fault) {
        std::fprintf(stderr, "Error getting time from NTP server: %s\n", fault.what());
        return {};
    }
}

std::optional<DateTime> GetNetTimeURL(const std::string& url)
{
    std::time_t unixSeconds = -1;
    CurlTransfer transfer(url, timeoutSeconds, {});
    transfer.Set(CURLOPT_HEADERFUNCTION, NoteDateHeader);
    transfer.Set(CURLOPT_HEADERDATA, &unixSeconds);
    // Taking none of the body ends the transfer once the headers are in.
    transfer.Set(
        CURLOPT_WRITEFUNCTION, +[](char*, std::size_t, std::size_t, void*) { return std::size_t{0}; });
    // Refusing the body makes curl report a write error even when the date was read, so only
    // `unixSeconds` decides the outcome.
    transfer.Perform();
    if (unixSeconds < 0)
        return std::nullopt;
    return DateTime::FromUnixTicks(unixSeconds * DateTime::ticksPerSecond);
}

} // namespace torvask
