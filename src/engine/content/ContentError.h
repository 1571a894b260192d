// The failure of a content file, which stops the launch.
#pragma once

#include <stdexcept>

namespace torvask {

/// The message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace torvask
