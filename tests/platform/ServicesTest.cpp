#include "client/TempFolder.h"
#include "platform/Analytics.h"
#include "platform/BackgroundWork.h"
#include "platform/LocalNotifications.h"
#include "platform/Mail.h"
#include "platform/Store.h"

#include <gmock/gmock.h>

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
        ASSERT_TRUE(analytics.Send("Lap", {{"count", count}, {"note", "two\nlines \xFF"}}));
        const std::string text = ReadFile(folder.File("events"));
        ASSERT_LE(text.size(), 2000u);
        ASSERT_THAT(text, StartsWith(R"({"event":"Lap")"));
    }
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
    reminder.id = first.Schedule(reminder);
    reminder.title = "Newer";
    first.Schedule(reminder);

    StoredNotifications later(store, clock);
    EXPECT_EQ(later.Status(once), NotificationStatus::Scheduled);
    EXPECT_TRUE(later.TakeReceived().empty());
    clock.Advance(10 * DateTime::ticksPerSecond);
    const auto received = later.TakeReceived();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].title, "Newer");
    EXPECT_TRUE(later.TakeReceived().empty());
    EXPECT_EQ(later.Status(once), NotificationStatus::Delivered);
    EXPECT_EQ(later.Status(reminder.id), NotificationStatus::Scheduled);
    EXPECT_GT(later.Schedule({}), reminder.id);

    later.Cancel(once);
    EXPECT_EQ(StoredNotifications(store, clock).Status(once), NotificationStatus::Unknown);
    store.SetString(StoredNotifications::key, "[{");
    EXPECT_EQ(StoredNotifications(store, clock).Status(reminder.id), NotificationStatus::Unknown);
}

TEST(SmtpMail, RefusesControlCharactersBeforeItConnectsAndAnswersLater)
{
    BackgroundWork background;
    SmtpMail mail({"localhost:1", "studio@example.org", "secret", ""}, background);
    for (const char* from : {"a@b.c>\r\nRCPT TO:<x@y.z", "a@b.c\nBcc: x@y.z", "a@b.c\x7F"}) {
        std::optional<std::string> refusal;
        mail.Send({from, "Subject", "Body"}, [&](const auto& error) { refusal = error; });
        EXPECT_FALSE(refusal);
        background.Deliver();
        EXPECT_THAT(refusal, Optional(HasSubstr("control character")));
    }
}

} // namespace
} // namespace torvask
