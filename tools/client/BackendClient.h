// Speaks the back end's HTTP protocol to a server, for the server's tests and its benchmark. One connection, kept.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace torvask {

struct BackendReply {
    long status = 0; ///< 0 when no answer came
    nlohmann::json body;
    std::string transportError; ///< why no answer came
    double milliseconds = 0;

    const nlohmann::json& Data() const { return body["data"]; }
    std::string Error() const { return body.value("error", ""); }
};

class BackendClient {
public:
    explicit BackendClient(std::string url);
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;

    BackendReply Call(const std::string& operation, const nlohmann::json& body, const std::string& ticket = {});
    /// Any body and method, to an operation's address.
    BackendReply Send(const std::string& operation, const std::string& body, const std::string& ticket = {},
                      const std::string& method = "POST");

private:
    std::string url;
    void* handle;
};

} // namespace torvask
