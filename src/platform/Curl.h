// One libcurl transfer with the settings that every service shares. For the sources of platform/ only.
#pragma once

#include <curl/curl.h>
#include <memory>
#include <stop_token>
#include <string>

namespace torvask {

/// Certificates are verified, and the transfer gives up when it is asked to stop or the time is out.
class CurlTransfer {
public:
    CurlTransfer(const std::string& url, long timeoutSeconds, std::stop_token stopToken);
    CurlTransfer(const CurlTransfer&) = delete;

    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle.get(), option, value);
    }
    template <class Value>
    void Get(CURLINFO info, Value* value)
    {
        curl_easy_getinfo(handle.get(), info, value);
    }
    CURLcode Perform() { return curl_easy_perform(handle.get()); }

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle;
    std::stop_token stop;
};

} // namespace torvask
