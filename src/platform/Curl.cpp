/*
 * Sets up one libcurl easy handle per transfer and ties its progress callback to the stop token,
 * so that a request to stop ends a running transfer.
 */
#include "platform/Curl.h"

namespace torvask {
namespace {

CURL* NewHandle()
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_easy_init();
}

int ShouldStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result makes libcurl abort the transfer.
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

} // namespace

CurlTransfer::CurlTransfer(const std::string& url, long timeoutSeconds, std::stop_token stopToken)
    : handle(NewHandle(), curl_easy_cleanup), stop(std::move(stopToken))
{
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_TIMEOUT, timeoutSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, ShouldStop);
    // libcurl keeps this address, so the token has to live as long as the handle.
    Set(CURLOPT_XFERINFODATA, &stop);
}

} // namespace torvask
