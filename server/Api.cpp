/*
 * Builds the refusals that operations throw and reads typed fields from a request's JSON body. A
 * refusal carries an HTTP status, a name, a number and details by field; Body turns it into the
 * reply's JSON. The readers share two helpers, one that finds a field and one that checks text,
 * and throw InvalidParams when a value does not fit. Nothing here keeps state between requests.
 */
#include "Api.h"

namespace backend {

// The status is sent as "code" and the protocol's own number as "errorCode". A status that is not
// in the table gets the text "Error"; add it there when a new refusal uses one.
json ApiError::Body() const
{
    static const std::map<int, const char*> statuses{
        {400, "BadRequest"},       {401, "Unauthorized"},    {403, "Forbidden"},       {404, "NotFound"},
        {405, "MethodNotAllowed"}, {413, "PayloadTooLarge"}, {429, "TooManyRequests"}, {500, "InternalServerError"}};
    const auto known = statuses.find(status);
    return {{"code", status},          {"status", known == statuses.end() ? "Error" : known->second},
            {"error", name},           {"errorCode", code},
            {"errorMessage", message}, {"errorDetails", details}};
}

namespace errors {

// Details map a field's name to a list of what is wrong with it, so a client can mark the field.
ApiError InvalidParams(const std::string& message, json details)
{
    return {400, "InvalidParams", 1000, message, std::move(details)};
}
ApiError AccountNotFound(const std::string& message)
{
    return {400, "AccountNotFound", 1001, message};
}
ApiError InvalidCredentials()
{
    // One text for an unknown name and a wrong password, so that the answer does not tell which accounts exist.
    return {401, "InvalidEmailOrPassword", 1002, "The user name, e-mail address or password is wrong."};
}
// "Email" selects the e-mail name and text; any other field gets those for the user name. Both
// share the number 1003.
ApiError NameNotAvailable(const std::string& field)
{
    return {400,
            field == "Email" ? "EmailAddressNotAvailable" : "UsernameNotAvailable",
            1003,
            field == "Email" ? "That e-mail address is already in use." : "That user name is already taken.",
            {{field, json::array({"not available"})}}};
}
ApiError AlreadyLinked(const std::string& message)
{
    return {400, "AccountAlreadyLinked", 1004, message};
}
ApiError LinkedAccountAlreadyClaimed()
{
    return {400, "LinkedAccountAlreadyClaimed", 1005, "That identity is linked to another account."};
}
ApiError NotAuthenticated(const std::string& message)
{
    return {401, "NotAuthenticated", 1006, message};
}
ApiError NotAuthorized(const std::string& message)
{
    return {403, "NotAuthorized", 1007, message};
}
ApiError UnknownOperation(const std::string& name)
{
    return {404, "UnknownOperation", 1008, "There is no operation " + name + "."};
}
// The size in the text must match bodyLimit in BackendServer.cpp.
ApiError RequestTooLarge()
{
    return {413, "RequestTooLarge", 1009, "The request body is larger than 1 MiB."};
}
// The wait appears in the text and, for programs, in the details: 30 gives "Try again in 30 s."
// and RetryAfterSeconds ["30"].
ApiError TooManyAttempts(std::int64_t retryAfterSeconds)
{
    return {429,
            "TooManyLoginAttempts",
            1010,
            "Too many wrong passwords. Try again in " + std::to_string(retryAfterSeconds) + " s.",
            {{"RetryAfterSeconds", json::array({std::to_string(retryAfterSeconds)})}}};
}
ApiError InvalidIdentityToken(const std::string& message)
{
    return {401, "InvalidIdentityProviderToken", 1011, message};
}
ApiError MethodNotAllowed()
{
    return {405, "MethodNotAllowed", 1012, "Operations are called with POST."};
}
// Tells the client nothing about the cause, which BackendServer::Run writes to the log.
ApiError InternalError()
{
    return {500, "InternalServerError", 1013, "The server could not complete the request."};
}

} // namespace errors

namespace {

// Treats a missing field and an explicit null alike. The pointer leads into body and is valid only
// as long as body is.
const json* Field(const json& body, const char* field)
{
    const auto found = body.find(field);
    return found == body.end() || found->is_null() ? nullptr : &*found;
}

// The length is counted in bytes, and a text of exactly maxLength passes.
std::string CheckedText(const json& value, const char* field, std::size_t maxLength)
{
    if (!value.is_string())
        throw errors::InvalidParams(std::string(field) + " must be text.", {{field, json::array({"must be text"})}});
    std::string text = value.get<std::string>();
    if (text.size() > maxLength)
        throw errors::InvalidParams(std::string(field) + " is longer than " + std::to_string(maxLength) + ".",
                                    {{field, json::array({"too long"})}});
    return text;
}

} // namespace

std::string RequiredText(const json& body, const char* field, std::size_t maxLength)
{
    const json* value = Field(body, field);
    // Only text can be empty here; a number goes on to CheckedText and is refused for its type.
    if (!value || (value->is_string() && value->get_ref<const std::string&>().empty()))
        throw errors::InvalidParams(std::string(field) + " is required.", {{field, json::array({"required"})}});
    return CheckedText(*value, field, maxLength);
}

// Missing, null and "" all come back as empty text, so a caller cannot tell them apart. A wrong
// type is still refused.
std::string OptionalText(const json& body, const char* field, std::size_t maxLength)
{
    const json* value = Field(body, field);
    return value ? CheckedText(*value, field, maxLength) : std::string();
}

// Accepts a JSON boolean only: 1 and "true" are refused rather than converted.
bool OptionalFlag(const json& body, const char* field, bool fallback)
{
    const json* value = Field(body, field);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        throw errors::InvalidParams(std::string(field) + " must be true or false.",
                                    {{field, json::array({"must be a flag"})}});
    return value->get<bool>();
}

} // namespace backend
