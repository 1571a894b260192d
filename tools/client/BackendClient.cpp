/*
 * Sends JSON requests over one libcurl handle and returns the status, the parsed body and the time
 * taken. Call serialises its body and passes it to Send, which does the work. The handle lives as
 * long as the client and lets libcurl reuse the connection; it must not be used by two threads at
 * once.
 */
#include "client/BackendClient.h"

#include <chrono>
#include <curl/curl.h>

namespace torvask {

namespace {

// libcurl may call this several times for one answer. Returning any other count than it passed in
// would abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

} // namespace

BackendClient::BackendClient(std::string url) : url(std::move(url))
{
    // A function's static is initialised once, even with several threads, so the global setup
    // precedes the first handle.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    handle = curl_easy_init();
}

BackendClient::~BackendClient()
{
    curl_easy_cleanup(static_cast<CURL*>(handle));
}

BackendReply BackendClient::Call(const std::string& operation, const nlohmann::json& body, const std::string& ticket)
{
    return Send(operation, body.dump(), ticket);
}

BackendReply BackendClient::Send(const std::string& operation, const std::string& body, const std::string& ticket,
                                 const std::string& method)
{
    CURL* curl = static_cast<CURL*>(handle);
    std::string received;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    if (!ticket.empty())
        headers = curl_slist_append(headers, ("X-Authorization: " + ticket).c_str());
    const std::string address = url + "/Client/" + operation;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    // libcurl does not copy the body, which must outlive the transfer. The explicit size lets it
    // contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const auto started = std::chrono::steady_clock::now();
    const CURLcode result = curl_easy_perform(curl);
    BackendReply reply;
    reply.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    // The transfer reads this list, so it is freed only afterwards, but before either return.
    curl_slist_free_all(headers);
    if (result != CURLE_OK) {
        reply.transportError = curl_easy_strerror(result);
        return reply;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    // With exceptions off, a body that is not JSON becomes a discarded value instead of a throw.
    reply.body = nlohmann::json::parse(received, nullptr, false);
    return reply;
}

} // namespace torvask
