// The JSON document that holds the player record, on the device and in the cloud.
#pragma once

#include "data/User.h"

#include <optional>
#include <string>
#include <string_view>

namespace torvask {

std::string WriteUserDocument(const User& user);

// Unknown keys are ignored and missing ones keep a new record's value.
// Empty, with the reason logged, when the text is not JSON or a value has the wrong type.
std::optional<User> ReadUserDocument(std::string_view text);

} // namespace torvask
