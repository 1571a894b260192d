#include "platform/Platform.h"

namespace torvask {

Platform::Platform(const std::string& folder, const Clock& deviceClock, const Network& deviceNetwork)
    : dataFolder(folder), store(dataFolder.File("save.sqlite")), clock(deviceClock), network(deviceNetwork),
      networkClock(clock, background)
{
    current = this;
}

Platform::~Platform()
{
    current = nullptr;
}

} // namespace torvask
