// The feedback form against a real SMTP server that insists on STARTTLS and a login.
#include "bot/Steps.h"

#include <gmock/gmock.h>
#include <thread>

namespace torvask {
namespace {

using testing::HasSubstr;
using testing::Not;

// Prints its port, appends each mail to the inbox as a line of JSON, and ends with its input.
constexpr const char* serverScript = R"(
import asyncio, email, email.policy, json, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

certificate, key, inbox, offers_tls = sys.argv[1:]
tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
tls.load_cert_chain(certificate, key)

class Inbox:
    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        with open(inbox, "a") as file:
            print(json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos, "subject": mail["Subject"],
                              "lines": mail.get_body().get_content().splitlines()}), file=file)
        return "250 OK"

def login(server, session, envelope, mechanism, given):
    return AuthResult(success=(given.login, given.password) == (b"studio@example.org", b"pit-lane-9"), handled=False)

def session():
    secure = offers_tls == "yes"
    return SMTP(Inbox(), hostname="localhost", tls_context=tls if secure else None, require_starttls=secure,
                auth_require_tls=secure, auth_required=True, authenticator=login)

async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(main())
)";

// Each test gets a fresh folder with its own certificate, and OpenForm then starts a mail server
// and a game that is pointed at it. Tests fill in the form through the game and judge the result
// by the alert, the game's log and the inbox file that the server writes. OpenForm can be called
// again within a test: it replaces both server and game, while certificate and inbox stay the
// same.
class Feedback : public testing::Test {
protected:
    void SetUp() override
    {
        // The certificate signs itself, so the game can verify it only through the CA file that
        // OpenForm names. It has to carry "localhost", the host that the game connects to, and the
        // key is left without a passphrase so that the script can load it unattended.
        Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                         "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost", "-keyout", key, "-out",
                         certificate},
                        {}, folder.File("log"));
        ASSERT_EQ(openssl.Wait(), 0) << ReadFile(folder.File("log"));
    }

    /// A game, at the open form, that is set up for a new server. `changes` go over that environment.
    GameClient& OpenForm(const std::vector<std::string>& changes = {}, bool offersTls = true)
    {
        // The four values after the script must keep the order in which it unpacks its arguments.
        const std::vector<std::string> command{"/usr/bin/python3",      "-c", serverScript, certificate, key, inbox,
                                               offersTls ? "yes" : "no"};
        server.emplace(command, std::vector<std::string>{}, folder.File("log"));
        ClientOptions options;
        // The server binds to port 0, so the system picks a free port. Reading the printed line
        // waits until the server listens and yields that port for the game's setting.
        options.environment = {"TORVASK_SMTP_HOST=localhost:" + server->ReadLine().value(),
                               "TORVASK_SMTP_MAILBOX=studio@example.org", "TORVASK_SMTP_PASSWORD=pit-lane-9",
                               "TORVASK_SMTP_CA_FILE=" + certificate, "no_proxy=localhost"};
        // Appended last, so that a change comes after the default of the same name and takes its
        // place.
        options.environment.insert(options.environment.end(), changes.begin(), changes.end());
        game.emplace(options);
        StoreReturningPlayer(*game);
        GoToMainMenu(*game);
        game->Tap("Feedback");
        game->Tap("Proceed");
        return *game;
    }

    void Fill(const std::string& field, const std::string& text)
    {
        // The tap gives the field the focus, without which the text would go elsewhere.
        game->Tap(field);
        game->Type(text);
        game->WaitFrames(2);
    }

    /// The alert that answers it.
    std::string SendAGoodForm()
    {
        Fill("PlayerName", "Ana");
        Fill("EmailAddress", "ana@example.org");
        Fill("FeedbackMessage", "Hi");
        // The message becomes three lines, with a lone full stop as the second. In SMTP such a
        // line ends the mail unless the sender escapes it, so "Très bien" would be lost; its
        // accent tests the encoding too.
        game->PressKey("Return");
        game->Type(".");
        game->PressKey("Return");
        game->Type("Très bien");
        game->Tap("SubmitFeedback");
        // The alert's text is empty until the send has succeeded or failed, so either outcome ends
        // the wait.
        const auto answered = [this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the server lives in real time
            return !game->TextOf("Message").empty();
        };
        game->WaitUntil("the answer", answered, 600);
        return game->TextOf("Message");
    }

    // The paths below are built from the folder, so it comes first. Destruction runs the other
    // way: the game goes first, then the server, and the folder last.
    TempFolder folder;
    std::string certificate = folder.File("certificate.pem");
    std::string key = folder.File("key.pem");
    std::string inbox = folder.File("inbox");
    std::optional<Process> server;
    std::optional<GameClient> game;
};

TEST_F(Feedback, ReachesTheStudiosMailbox)
{
    OpenForm();
    EXPECT_EQ(SendAGoodForm(), "Email successfully sent.");
    // Parsing the whole file as one value also proves that a single mail arrived, as a second line
    // of JSON would make the parse throw. The player's name is expected as the first line of the
    // body.
    const Json expected = {{"from", "ana@example.org"},
                           {"to", {"studio@example.org"}},
                           {"subject", "Harlune Torvask Feedback"},
                           {"lines", {"Ana", "Hi", ".", "Très bien"}}};
    EXPECT_EQ(Json::parse(ReadFile(inbox)), expected);
    EXPECT_THAT(game->Log(), Not(HasSubstr("pit-lane-9")));
}

TEST_F(Feedback, EveryFailureIsToldAndSendsNothing)
{
    // Each case spoils one thing and names a word that the alert must contain. The last leaves the
    // settings alone and starts a server without STARTTLS, which would accept the login
    // unencrypted, so the refusal has to come from the game.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"TORVASK_SMTP_HOST=", true, "no mail server"},
        {"TORVASK_SMTP_HOST=localhost:1", true, "connect"},
        {"TORVASK_SMTP_PASSWORD=pit-lane-8", true, "Login denied"},
        {"TORVASK_SMTP_CA_FILE=", true, "certificate"},
        {"TORVASK_UNCHANGED=", false, "STARTTLS"},
    };
    for (const auto& [change, offersTls, reason] : cases) {
        OpenForm({change}, offersTls);
        EXPECT_THAT(SendAGoodForm(), AllOf(HasSubstr("Email not sent: "), HasSubstr(reason)));
        // The shorter text matches both the right password and the wrong one of the third case.
        EXPECT_THAT(game->Log(), Not(HasSubstr("pit-lane")));
    }
    // One inbox serves all the cases, so a mail from any of them would show here. The script
    // creates the file with the first mail, so a missing file has to read as empty.
    EXPECT_EQ(ReadFile(inbox), "");
}

TEST_F(Feedback, AnEmptyFieldBlocksTheSendAndTheBackKeyClosesTheForm)
{
    OpenForm();
    Fill("PlayerName", "Ana");
    Fill("FeedbackMessage", "Hi");
    // The e-mail address is the field left empty.
    game->Tap("SubmitFeedback");
    game->WaitForText("Please fill in all the fields.");
    game->PressKey("Escape");
    EXPECT_EQ(game->Wait(2).menu, "Menu");
    // The name of the menu alone does not show that the form has gone, so its button must be out
    // of reach too.
    EXPECT_FALSE(game->CanTap("SubmitFeedback"));
    EXPECT_EQ(ReadFile(inbox), "");
}

} // namespace
} // namespace torvask
