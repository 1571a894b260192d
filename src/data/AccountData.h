// The social account's copy of the player's identity and standing.
#pragma once

#include <string>

namespace torvask {

struct AccountData {
    std::string accountPlayfabId;
    std::string accountUsername;
    std::string accountemail;
    std::string accountGangId;
    std::string accountGangName;
    bool accountDoneRegister = false;
    bool accountLinkGoogle = false;
    bool accountLinkFacebook = false;
    int accountLevel = 0;
    int accountReputation = 0;
    int accountFollower = 0;
};

} // namespace torvask
