// The checks of the account forms, as plain functions: each gives the text that refuses the form, or nothing.
#pragma once

#include <string>
#include <string_view>

namespace torvask {

/// ASCII letters and digits only; the empty text passes.
bool IsAlphanumeric(std::string_view text);

/// The login form: both fields are needed.
std::string LoginRefusal(std::string_view id, std::string_view password);

/// The registration form, checked in its order: the address, the empty fields, the user name, the lengths, the match.
std::string RegistrationRefusal(std::string_view email, std::string_view username, std::string_view password1,
                                std::string_view password2);

/// The text the panel shows for a refusal of the server, or nothing: the login and recovery forms stay silent on
/// InvalidParams.
std::string ShownServiceError(std::string_view error, std::string_view message, bool quietOnInvalidParams);

} // namespace torvask
