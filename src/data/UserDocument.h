// The JSON document that holds the player record, on the device and in the cloud.
#pragma once

#include "data/User.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

std::string WriteUserDocument(const User& user);

struct UserDocument {
    User user;
    // Where a value could not be read, as "credit" or "races/Point 1-1A/star": each such field kept a new record's
    // value, and each such map entry was left out.
    std::vector<std::string> damaged;
};

// Unknown keys are ignored and missing ones keep a new record's value.
// Empty, with the reason logged, only when the text is not JSON or not a record at all.
std::optional<UserDocument> ReadUserDocument(std::string_view text);

} // namespace torvask
