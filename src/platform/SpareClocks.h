// Two more ways to read the time from the network. Both block until the answer comes, so keep them off the main thread.
#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

namespace torvask {

/// One SNTP exchange with the server, local time. The smallest date, and a line on standard error, after a failure.
DateTime GetNetTime(const std::string& host, const std::string& port = "123");

/// The "date" header of a web site's answer, local time; empty when there is none.
std::optional<DateTime> GetNetTimeURL(const std::string& url);

} // namespace torvask
