/*
 * Sends one plain-text mail, with an optional attachment, over SMTP through libcurl. Send turns
 * away a message that cannot go out, and otherwise gives Deliver to the background work with its
 * own copies of the account and the message. Either way the caller's callback gets its error bound
 * in advance, empty after a success, and is left for the background work to run.
 */
#include "platform/Mail.h"

#include "platform/BackgroundWork.h"
#include "platform/Curl.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fmt/chrono.h>

namespace torvask {
namespace {

constexpr long timeoutSeconds = 30;

using Lines = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Parts = std::unique_ptr<curl_mime, decltype(&curl_mime_free)>;

// An unset variable and an empty one look the same to the callers.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// A line break in one of these would start a command or a header of the sender's choosing.
bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7F; });
}

// The message is examined before the account, so a control character is the reason given even when
// there is no host either.
std::optional<std::string> Refusal(const MailAccount& account, const MailMessage& message)
{
    if (HasControlCharacter(message.from) || HasControlCharacter(message.subject))
        return "the address or the subject contains a control character.";
    if (account.host.empty())
        return "no mail server is set up.";
    return std::nullopt;
}

// curl_slist_append copies each string, so the temporaries may go. The list itself is not copied
// by the options that take it and has to outlive the transfer.
Lines ListOf(std::initializer_list<std::string> lines)
{
    curl_slist* list = nullptr;
    for (const std::string& line : lines)
        list = curl_slist_append(list, line.c_str());
    return {list, curl_slist_free_all};
}

Parts PartsOf(const MailMessage& message)
{
    std::string body;
    // Mail lines end in CRLF, so "a\nb" is sent as "a\r\nb".
    for (const char letter : message.body)
        body += letter == '\n' ? "\r\n" : std::string(1, letter);

    Parts parts(curl_mime_init(nullptr), curl_mime_free);
    curl_mimepart* text = curl_mime_addpart(parts.get());
    // curl_mime_data copies the bytes, so the local body may end with this function.
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Quoted-printable folds long lines and carries UTF-8 as ASCII, which suits servers that limit
    // both.
    curl_mime_encoder(text, "quoted-printable");
    // An empty name or a missing file gives a mail without an attachment, not a failure.
    if (std::error_code ignored; std::filesystem::is_regular_file(message.attachFile, ignored)) {
        curl_mimepart* file = curl_mime_addpart(parts.get());
        curl_mime_filedata(file, message.attachFile.c_str());
        curl_mime_encoder(file, "base64");
    }
    return parts;
}

std::optional<std::string> Deliver(const MailAccount& account, const MailMessage& message, std::stop_token stop)
{
    const Lines recipients = ListOf({account.studioEmail});
    const Lines headers =
        ListOf({fmt::format("Date: {:%a, %d %b %Y %T} +0000", fmt::gmtime(std::time(nullptr))), "From: " + message.from,
                "To: " + account.studioEmail, "Subject: " + message.subject});
    // libcurl holds plain pointers to this buffer and to the two lists above; declared before the
    // transfer, they are destroyed after it.
    std::array<char, CURL_ERROR_SIZE> reason{};
    const bool namesPort = account.host.find(':') != std::string::npos;
    CurlTransfer transfer("smtp://" + account.host + (namesPort ? "" : ":587"), timeoutSeconds, std::move(stop));
    const Parts parts = PartsOf(message);

    // With CURLUSESSL_ALL the transfer fails when the server offers no TLS, and does not go on to
    // send the password in plain text.
    transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!account.authorityFile.empty())
        transfer.Set(CURLOPT_CAINFO, account.authorityFile.c_str());
    transfer.Set(CURLOPT_USERNAME, account.studioEmail.c_str());
    transfer.Set(CURLOPT_PASSWORD, account.studioAppPassword.c_str());
    transfer.Set(CURLOPT_MAIL_FROM, message.from.c_str());
    transfer.Set(CURLOPT_MAIL_RCPT, recipients.get());
    // Together with a MIME body, libcurl writes these lines as the headers of the mail. The "To"
    // among them is only shown to the reader; the delivery follows CURLOPT_MAIL_RCPT.
    transfer.Set(CURLOPT_HTTPHEADER, headers.get());
    transfer.Set(CURLOPT_MIMEPOST, parts.get());
    transfer.Set(CURLOPT_ERRORBUFFER, reason.data());

    const CURLcode result = transfer.Perform();
    if (result == CURLE_OK)
        return std::nullopt;
    // libcurl does not fill the buffer for every error, so an empty one falls back to the general
    // text for the code.
    return reason[0] ? reason.data() : curl_easy_strerror(result);
}

} // namespace

MailAccount MailAccount::FromEnvironment()
{
    return {Variable("TORVASK_SMTP_HOST"), Variable("TORVASK_SMTP_MAILBOX"), Variable("TORVASK_SMTP_PASSWORD"),
            Variable("TORVASK_SMTP_CA_FILE")};
}

void SmtpMail::Send(MailMessage message, Completed completed)
{
    if (const auto refusal = Refusal(account, message))
        return background.Post(std::bind_front(std::move(completed), refusal));
    // Everything the work needs is copied into it, so it does not touch this object while it runs.
    background.Start([sender = account, message, completed](std::stop_token stop) -> BackgroundWork::Completion {
        return std::bind_front(completed, Deliver(sender, message, std::move(stop)));
    });
}

} // namespace torvask
