/*
 * Gets the current time from outside sources and keeps it as an offset from the time since boot,
 * so a later change of the device's date does not move it. Start builds the list of sources, and
 * the background work asks them in turn until one answers. The fields are written only by the
 * callables passed to or returned to the background work, never by the asking itself. Until a
 * network time has been stored, Now gives the device's time.
 */
#include "platform/NetworkClock.h"

#include "platform/BackgroundWork.h"
#include "platform/Curl.h"
#include "platform/SpareClocks.h"

#include <cstdlib>
#include <ctime>

namespace torvask {
namespace {

// With the timeout below, an HTTP source that never answers takes up to 2 x 5 = 10 seconds before
// the next one is asked.
constexpr int triesPerSource = 2;
constexpr long timeoutSeconds = 5;
constexpr std::size_t longestReply = 64 * 1024;

/// Counts on through sleep, and ignores the device's date.
std::int64_t TicksSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // One tick is 100 ns: 2 s and 500,000,000 ns make 20,000,000 + 5,000,000 ticks.
    return now.tv_sec * DateTime::ticksPerSecond + now.tv_nsec / 100;
}

// Returning less than the count received makes libcurl fail the transfer, so a reply that grows
// past the limit is dropped whole. The ignored size is always 1.
std::size_t AppendReply(char* bytes, std::size_t, std::size_t count, void* reply)
{
    return static_cast<std::string*>(reply)->append(bytes, count).size() <= longestReply ? count : 0;
}

/// The sources answer in JSON of different shapes; the first quoted date in it is the current time.
std::optional<DateTime> FetchTime(const std::string& url, std::stop_token stop)
{
    std::string reply;
    CurlTransfer transfer(url, timeoutSeconds, std::move(stop));
    // Makes a status of 400 or more a failure, so that a date in an error page is not taken for
    // the time.
    transfer.Set(CURLOPT_FAILONERROR, 1L);
    transfer.Set(CURLOPT_WRITEFUNCTION, AppendReply);
    transfer.Set(CURLOPT_WRITEDATA, &reply);
    if (transfer.Perform() != CURLE_OK)
        return std::nullopt;
    constexpr std::size_t longestDate = 40;
    // Each quote is tried, closing ones too. In {"now":"2024-05-01T21:30:15-04:00"} the text after
    // the third quote is the first to begin with a date. A quote at the very end gives an empty
    // text.
    for (std::size_t quote = reply.find('"'); quote != std::string::npos; quote = reply.find('"', quote + 1))
        if (const auto time = DateTime::FromIso8601(std::string_view(reply).substr(quote + 1, longestDate)))
            return time;
    return std::nullopt;
}

/// `server` is "host" or "host:port".
std::optional<DateTime> AskSntp(const std::string& server, std::stop_token)
{
    const std::size_t colon = server.rfind(':');
    const DateTime time =
        colon == std::string::npos ? GetNetTime(server) : GetNetTime(server.substr(0, colon), server.substr(colon + 1));
    // A zero DateTime from GetNetTime is taken as no answer.
    return time == DateTime{} ? std::nullopt : std::optional(time);
}

using TimeSource = std::function<std::optional<DateTime>(std::stop_token)>;

/// Those whose host is set, in the order they are asked.
std::vector<TimeSource> SourcesWithHosts(const std::vector<std::string>& addresses)
{
    constexpr std::string_view mark = "{host}";
    std::vector<TimeSource> sources;
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        const char* host = std::getenv(i == 0 ? "TORVASK_TIME_HOST" : "TORVASK_TIME_HOST_2");
        // An address without the mark is left out even when its variable is set.
        if (std::string url = addresses[i]; host && *host && url.find(mark) != std::string::npos)
            sources.emplace_back(std::bind_front(FetchTime, url.replace(url.find(mark), mark.size(), host)));
    }
    if (const char* server = std::getenv("TORVASK_NTP_HOST"); server && *server)
        sources.emplace_back(std::bind_front(AskSntp, std::string(server)));
    return sources;
}

} // namespace

void NetworkClock::Start(const std::vector<std::string>& addresses)
{
    const std::vector<TimeSource> sources = SourcesWithHosts(addresses);
    if (sources.empty()) {
        background.Post([this] { source = Source::Device; });
        return;
    }
    background.Start([this, sources](std::stop_token stop) -> BackgroundWork::Completion {
        for (const TimeSource& ask : sources)
            for (int attempt = 0; attempt < triesPerSource && !stop.stop_requested(); ++attempt)
                if (const auto time = ask(stop))
                    return [this, atBoot = time->ticks - TicksSinceBoot()] {
                        // If the network says 1000 when 300 ticks have passed since boot, the
                        // offset is 700, and at 450 ticks Now gives 1150.
                        ticksAtBoot = atBoot;
                        source = Source::Network;
                    };
        // No source answered: the source stays as it was, so after a first Start IsReady remains
        // false.
        return [] {};
    });
}

DateTime NetworkClock::Now() const
{
    return source == Source::Network ? DateTime{ticksAtBoot + TicksSinceBoot()} : device.Now();
}

} // namespace torvask
