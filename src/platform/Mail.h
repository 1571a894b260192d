// Sends mail to the studio's mailbox.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace torvask {

class BackgroundWork;

struct MailMessage {
    std::string from;
    std::string subject;
    std::string body;
    /// Left out unless it names a file that exists.
    std::string attachFile{};
};

class Mail {
public:
    /// Given the reason when the mail was not sent. It runs on the main thread, and never inside Send.
    using Completed = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Mail() = default;
    virtual void Send(MailMessage message, Completed completed) = 0;
};

struct MailAccount {
    /// TORVASK_SMTP_HOST, TORVASK_SMTP_MAILBOX, TORVASK_SMTP_PASSWORD and TORVASK_SMTP_CA_FILE.
    static MailAccount FromEnvironment();

    /// Reached on port 587, unless it is "host:port".
    std::string host;
    /// The user name, and the recipient.
    std::string studioEmail;
    std::string studioAppPassword;
    /// For a server whose certificate the system's authorities did not sign.
    std::string authorityFile;
};

/// The connection is upgraded with STARTTLS before the login. Without a host every mail fails.
class SmtpMail : public Mail {
public:
    SmtpMail(MailAccount mailAccount, BackgroundWork& work) : account(std::move(mailAccount)), background(work) {}

    void Send(MailMessage message, Completed completed) override;

private:
    MailAccount account;
    BackgroundWork& background;
};

} // namespace torvask
