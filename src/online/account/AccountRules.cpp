#include "online/account/AccountRules.h"

#include <algorithm>
#include <array>

namespace torvask {

bool IsAlphanumeric(std::string_view text)
{
    return std::ranges::all_of(
        text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string LoginRefusal(std::string_view id, std::string_view password)
{
    return id.empty() || password.empty() ? "Required Field Are Empty" : "";
}

std::string RegistrationRefusal(std::string_view email, std::string_view username, std::string_view password1,
                                std::string_view password2)
{
    if (email.find('@') == std::string_view::npos)
        return "Invalid Email Address";
    for (const std::string_view field : std::array{email, username, password1, password2})
        if (field.empty())
            return "Required Field Are Empty";
    if (!IsAlphanumeric(username))
        return "Username contains invalid characters.";
    if (password1.size() < 8 || password2.size() < 8)
        return "Password must at least 8 character length";
    if (password1 != password2)
        return "Password Not Match !";
    return {};
}

std::string ShownServiceError(std::string_view error, std::string_view message, bool quietOnInvalidParams)
{
    if (quietOnInvalidParams && error == "InvalidParams")
        return {};
    return std::string(message);
}

} // namespace torvask
