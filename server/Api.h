// The operations of the protocol: how each one is looked up, what it is handed, and the refusals it can answer with.
#pragma once

#include "Database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace backend {

using nlohmann::json;

/// A refusal in the protocol's form. Thrown by an operation; nothing it wrote is kept.
struct ApiError {
    int status;
    std::string name;
    int code;
    std::string message;
    json details = json::object();

    json Body() const;
};

/// The refusals of our server, by the name that the protocol carries in "error".
namespace errors {
ApiError InvalidParams(const std::string& message, json details = json::object());
ApiError NotAuthenticated(const std::string& message);
ApiError NotAuthorized(const std::string& message);
ApiError AccountNotFound(const std::string& message);
ApiError InvalidCredentials();
ApiError TooManyAttempts(std::int64_t retryAfterSeconds);
ApiError NameNotAvailable(const std::string& field);
ApiError AlreadyLinked(const std::string& message);
ApiError LinkedAccountAlreadyClaimed();
ApiError InvalidIdentityToken(const std::string& message);
ApiError UnknownOperation(const std::string& name);
ApiError RequestTooLarge();
ApiError MethodNotAllowed();
ApiError InternalError();
} // namespace errors

class Services;

/// What an operation is handed.
struct Call {
    const json& body;
    Database& database;
    Services& services;
    /// The session's player; empty for the operations that open a session.
    std::string player;
    std::string address;
    std::int64_t now = 0;
    /// What a step run before the transaction leaves for the step inside it.
    json prepared;
};

struct Operation {
    /// Runs inside the request's one transaction; its value becomes the reply's "data".
    std::function<json(Call&)> run;
    /// Needs the X-Authorization ticket.
    bool session = true;
    bool writes = false;
    /// Slow work that must not hold the write lock (password hashing); runs first, outside the transaction.
    std::function<void(Call&)> before;
};

/// A function of ExecuteCloudScript: takes FunctionParameter, gives FunctionResult. Runs in the request's transaction.
struct CloudFunction {
    std::function<json(Call&, const json& parameter)> run;
    bool writes = false;
};

struct Registry {
    std::map<std::string, Operation, std::less<>> operations;
    std::map<std::string, CloudFunction, std::less<>> functions;
};

// Typed reads of a request's fields. Each refuses with InvalidParams and names the field.
std::string RequiredText(const json& body, const char* field, std::size_t maxLength);
std::string OptionalText(const json& body, const char* field, std::size_t maxLength);
bool OptionalFlag(const json& body, const char* field, bool fallback);

void AddAccountOperations(Registry& registry);
void AddUserDataOperations(Registry& registry);
void AddCloudScript(Registry& registry);
void AddStatisticsOperations(Registry& registry);
/// The functions of the developer screens.
void AddDeveloperFunctions(Registry& registry);

} // namespace backend
