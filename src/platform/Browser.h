// Opens web pages in the desktop's browser.
#pragma once

#include <string>

namespace torvask {

/// No shell is involved. False for anything but an http or https address, and when there is nothing to open it with.
bool OpenUrl(const std::string& url);

} // namespace torvask
