/*
 * Checks where the network clock takes its time from: the device clock when no host is set,
 * otherwise the first source that answers. The sources are address templates whose host comes from
 * environment variables, and a small HTTP server on a local port plays the one that works.
 * Whatever the source, the clock becomes ready only when the test calls Deliver on the shared
 * background work.
 */
#include "platform/NetworkClock.h"
#include "platform/BackgroundWork.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <thread>

namespace torvask {
namespace {

// The clock is built from the other two members, so it must be declared after them.
struct NetworkClockTest : testing::Test {
    ManualClock device;
    BackgroundWork background;
    NetworkClock clock{device, background};
};

TEST_F(NetworkClockTest, WithNoHostIsTheDeviceClockButNeverInsideTheCall)
{
    clock.Start({"http://{host}/now"});
    EXPECT_FALSE(clock.IsReady());
    background.Deliver();
    EXPECT_TRUE(clock.IsReady());
    EXPECT_EQ(clock.Now().ToString(), "2026-01-01 12:00:00");
}

TEST_F(NetworkClockTest, FallsBackToTheSecondSourceAndReadsItsTime)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the address below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    listen(listener, 1);
    std::jthread server([listener] {
        const int peer = accept(listener, nullptr, nullptr);
        char request[1024];
        // 20:46:40.25 at five hours behind UTC is 01:46:40.25 UTC on the next day, which is
        // 1,000,000,000.25 seconds after 1970. The quarter second becomes the 2,500,000 ticks
        // added below.
        const std::string_view reply = "HTTP/1.0 200 OK\r\n\r\n{\"id\":\"1\",\"now\":\"2001-09-08T20:46:40.25-05:00\"}";
        EXPECT_GT(read(peer, request, sizeof request), 0);
        EXPECT_GT(write(peer, reply.data(), reply.size()), 0);
        close(peer);
        close(listener);
    });

    setenv("TORVASK_TIME_HOST", "127.0.0.1:1", 1);
    setenv("TORVASK_TIME_HOST_2", ("127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), 1);
    // The variables are removed right after this call, so Start must read the hosts before it
    // returns and not later on a worker.
    clock.Start({"http://{host}/first", "http://{host}/second"});
    unsetenv("TORVASK_TIME_HOST");
    unsetenv("TORVASK_TIME_HOST_2");
    for (int tries = 0; tries < 3000 && !clock.IsReady(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        background.Deliver();
    }
    const DateTime served = DateTime::FromUnixTicks(1'000'000'000 * DateTime::ticksPerSecond + 2'500'000);
    EXPECT_GE(clock.Now(), served);
    // The range also rules out the device clock, which stands in 2026.
    EXPECT_LT(clock.Now(), served.AddSeconds(600));
}

} // namespace
} // namespace torvask
