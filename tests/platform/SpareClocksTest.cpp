/*
 * Checks the spare time sources against servers on local ports: an SNTP exchange over UDP and the
 * Date header of a web reply. Each server runs on its own thread and answers a single request with
 * a fixed moment, noon on 1 January 2026, so the expected ticks can be compared exactly. One test
 * goes through the network clock instead, and another has no server at all.
 */
#include "platform/SpareClocks.h"
#include "platform/BackgroundWork.h"
#include "platform/NetworkClock.h"

#include <arpa/inet.h>
#include <array>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace torvask {
namespace {

constexpr std::int64_t noonIn2026 = 1'767'268'800; // 1 January, in seconds since 1970

/// A socket on a free local port.
struct LocalServer {
    explicit LocalServer(int type) : line(socket(AF_INET, type, 0))
    {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(line, Address(), length), 0);
        // Binding to port zero lets the system choose, and only this call tells which port it
        // chose. The text copy in port stays valid when address is overwritten later.
        getsockname(line, Address(), &length);
        port = std::to_string(ntohs(address.sin_port));
    }
    ~LocalServer() { close(line); }

    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    int line;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::string port;
};

/// Answers one request with half a second past noon.
std::jthread AnswerSntp(LocalServer& server)
{
    return std::jthread([&server] {
        std::array<std::uint32_t, 12> packet{};
        // Overwrites the server's address with the sender's, which is where sendto then returns
        // the packet.
        recvfrom(server.line, packet.data(), sizeof packet, 0, server.Address(), &server.length);
        // The top byte 0x1B is binary 00 011 011: no leap warning, version 3, client mode.
        EXPECT_EQ(ntohl(packet[0]), 0x1B000000u);
        // SNTP counts seconds from 1900, which is 2,208,988,800 before 1970. The sum,
        // 3,976,257,600, still fits in 32 bits.
        packet[10] = htonl(static_cast<std::uint32_t>(noonIn2026 + 2'208'988'800));
        // The fraction is in units of 1/2^32 second, so 0x80000000 is one half, or 5,000,000
        // ticks.
        packet[11] = htonl(0x80000000u);
        sendto(server.line, packet.data(), sizeof packet, 0, server.Address(), server.length);
    });
}

TEST(SpareClocks, ReadsTheTransmitTimeOfAnSntpAnswer)
{
    LocalServer server(SOCK_DGRAM);
    // Declared after the server, so the thread is joined before the socket it uses is closed.
    const std::jthread answering = AnswerSntp(server);
    EXPECT_EQ(GetNetTime("127.0.0.1", server.port), DateTime::FromUnixTicks(noonIn2026 * 10'000'000 + 5'000'000));
}

TEST(SpareClocks, TheNetworkClockAsksTheSntpServerOnceItsHostIsSet)
{
    LocalServer server(SOCK_DGRAM);
    ManualClock device;
    // Puts the device at 08:13:20 on the day before, so falling back to it could not pass the
    // check at the end.
    device.Advance(-100'000 * DateTime::ticksPerSecond);
    BackgroundWork background;
    NetworkClock clock(device, background);
    setenv("TORVASK_NTP_HOST", ("127.0.0.1:" + server.port).c_str(), 1);
    clock.Start({});
    unsetenv("TORVASK_NTP_HOST");
    // The server may start after the request was sent, because the bound socket already queues the
    // datagram.
    const std::jthread answering = AnswerSntp(server);
    for (int tries = 0; tries < 3000 && !clock.IsReady(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        background.Deliver();
    }
    EXPECT_GT(clock.Now(), DateTime::FromUnixTicks(noonIn2026 * 10'000'000));
}

TEST(SpareClocks, ARefusedExchangeGivesTheSmallestDate)
{
    // The temporary server is gone at the end of this statement, leaving a port that was free a
    // moment ago and has nothing bound to it.
    const std::string closedPort = LocalServer(SOCK_DGRAM).port;
    // Failure is reported as the default DateTime and not by an exception, so callers have to
    // compare against it.
    EXPECT_EQ(GetNetTime("127.0.0.1", closedPort), DateTime{});
}

TEST(SpareClocks, ReadsTheDateHeaderOfAWebSite)
{
    LocalServer server(SOCK_STREAM);
    listen(server.line, 1);
    const std::jthread answering([&server] {
        const int client = accept(server.line, nullptr, nullptr);
        std::array<char, 1024> request{};
        recv(client, request.data(), request.size(), 0);
        const std::string reply =
            "HTTP/1.1 200 OK\r\nDate: Thu, 01 Jan 2026 12:00:00 GMT\r\nContent-Length: 2\r\n\r\nhi";
        // A client may hang up once it has the header, and without MSG_NOSIGNAL writing to it
        // could end the test process with SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    });
    // The Date header has whole seconds only, so no fraction is expected here.
    EXPECT_EQ(GetNetTimeURL("http://127.0.0.1:" + server.port), DateTime::FromUnixTicks(noonIn2026 * 10'000'000));
}

} // namespace
} // namespace torvask
