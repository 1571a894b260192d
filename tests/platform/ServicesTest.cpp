/*
 * Checks what the platform services keep and what they refuse to pass on, with one independent
 * test for each. Temporary files, an in-memory store and a clock moved by hand stand in for the
 * player's device. Mail reports through background work that the test delivers, and the browser is
 * replaced by a script placed first in PATH.
 */
#include "client/TempFolder.h"
#include "platform/Analytics.h"
#include "platform/BackgroundWork.h"
#include "platform/Browser.h"
#include "platform/LocalNotifications.h"
#include "platform/Mail.h"
#include "platform/Store.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <thread>

namespace torvask {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(AnalyticsFile, StaysWithinItsLimitByDroppingWholeOldLines)
{
    const TempFolder folder;
    const ManualClock clock;
    AnalyticsFile analytics(folder.File("events"), clock, 2000);
    for (int count = 0; count < 200; ++count) {
        // The note holds a line break and a byte that is not valid UTF-8. The event must still be
        // written, and as a single line, because the trimming works on whole lines.
        ASSERT_TRUE(analytics.Send("Lap", {{"count", count}, {"note", "two\nlines \xFF"}}));
        const std::string text = ReadFile(folder.File("events"));
        ASSERT_LE(text.size(), 2000u);
        // Checked after each event: a cut made purely by size would sooner or later leave the tail
        // of a line at the front.
        ASSERT_THAT(text, StartsWith(R"({"event":"Lap")"));
    }
    // Several of the newest events survive, not just the last, so reaching the limit does not
    // empty the file.
    EXPECT_THAT(ReadFile(folder.File("events")), AllOf(HasSubstr(R"("count":195)"), HasSubstr(R"("count":199)")));
    EXPECT_FALSE(AnalyticsFile(folder.File("missing/events"), clock).Send("Lap", {}));
}

TEST(StoredNotifications, AreScheduledReplacedDeliveredAndCancelledAcrossLaunches)
{
    Store store;
    ManualClock clock;
    LocalNotification reminder;
    reminder.fireTime = clock.Now().AddSeconds(10);
    StoredNotifications first(store, clock);
    const int once = first.Schedule(reminder);
    reminder.repeatSeconds = 60;
    // The id is still unset here, so this adds a second, repeating notification. The next Schedule
    // carries the returned id and therefore replaces it, which is why two arrive below and not
    // three.
    reminder.id = first.Schedule(reminder);
    reminder.title = "Newer";
    first.Schedule(reminder);

    // A second object over the same store plays the next launch and knows only what the first one
    // wrote there.
    StoredNotifications later(store, clock);
    EXPECT_EQ(later.Status(once), NotificationStatus::Scheduled);
    EXPECT_TRUE(later.TakeReceived().empty());
    // This lands exactly on the fire time, which already counts as due.
    clock.Advance(10 * DateTime::ticksPerSecond);
    const auto received = later.TakeReceived();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].title, "Newer");
    EXPECT_TRUE(later.TakeReceived().empty());
    EXPECT_EQ(later.Status(once), NotificationStatus::Delivered);
    // A repeating notification goes back to Scheduled after it fires, while the single one above
    // ends as Delivered.
    EXPECT_EQ(later.Status(reminder.id), NotificationStatus::Scheduled);
    // This object has issued no id before, so numbering must continue from the stored state or it
    // could collide with the reminder.
    EXPECT_GT(later.Schedule({}), reminder.id);

    later.Cancel(once);
    EXPECT_EQ(StoredNotifications(store, clock).Status(once), NotificationStatus::Unknown);
    // Stored text that is not valid JSON reads as having no notifications, without an exception.
    store.SetString(StoredNotifications::key, "[{");
    EXPECT_EQ(StoredNotifications(store, clock).Status(reminder.id), NotificationStatus::Unknown);
}

TEST(SmtpMail, RefusesControlCharactersBeforeItConnectsAndAnswersLater)
{
    BackgroundWork background;
    SmtpMail mail({"localhost:1", "studio@example.org", "secret", ""}, background);
    // SMTP and mail headers are split into lines, so a line break inside the sender would begin a
    // command or header of its own. The last sender ends in DEL, which a test for codes below 0x20
    // would miss.
    for (const char* from : {"a@b.c>\r\nRCPT TO:<x@y.z", "a@b.c\nBcc: x@y.z", "a@b.c\x7F"}) {
        std::optional<std::string> refusal;
        mail.Send({from, "Subject", "Body"}, [&](const auto& error) { refusal = error; });
        EXPECT_FALSE(refusal);
        background.Deliver();
        // Nothing is expected to listen on port 1, so an attempt to connect would have given a
        // different error.
        EXPECT_THAT(refusal, Optional(HasSubstr("control character")));
    }
}

TEST(OpenUrl, HandsTheAddressToTheBrowserAsItIsAndOpensNothingElse)
{
    const TempFolder folder;
    const std::string opened = folder.File("opened"), ran = folder.File("ran");
    // The script prints each argument on its own line, so an address split at its spaces would
    // show as several lines. It writes to a side file and renames it, so the loop below cannot
    // read a half-written result.
    std::ofstream(folder.File("xdg-open"))
        << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << opened << ".part && mv " << opened << ".part " << opened << "\n";
    ASSERT_EQ(chmod(folder.File("xdg-open").c_str(), 0700), 0);
    const std::string path = std::getenv("PATH");
    // The old PATH stays behind the folder because the script still needs mv.
    setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);

    for (const std::string& refused :
         std::vector<std::string>{"file:///etc/passwd", "-oProxyCommand=touch " + ran, "javascript:alert(1)", ""})
        EXPECT_FALSE(OpenUrl(refused)) << refused;
    // Read by a shell, the semicolon, the $( ) or the backticks would run touch and create the
    // file ran, whose absence is checked at the end.
    const std::string url = "https://example.org/it's a b;touch " + ran + "&q=$(touch " + ran + ")`touch " + ran + "`";
    EXPECT_TRUE(OpenUrl(url));
    // OpenUrl returns without waiting for the browser, so the test looks for the result for up to
    // five seconds.
    for (int look = 0; look < 500 && ReadFile(opened).empty(); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", path.c_str(), 1);

    EXPECT_EQ(ReadFile(opened), url + "\n") << "one argument, unchanged";
    EXPECT_FALSE(std::filesystem::exists(ran)) << "a shell read the address";
}

} // namespace
} // namespace torvask
