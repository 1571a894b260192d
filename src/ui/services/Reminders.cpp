/*
 * Loads the reminder texts and turns them into scheduled local notifications. Both components hook
 * the loss of focus in Created and go through ScheduleNotification, which looks up the channel and
 * makes a delay into a fire time. For its own reminder each hands the last id back in, so that a
 * new one takes the place of the old instead of piling up beside it.
 */
#include "ui/services/Reminders.h"

#include "data/HarluneConstantVariable.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/LocalNotifications.h"
#include "platform/Platform.h"

namespace torvask {

void Read(const ContentNode& node, ReminderTexts& texts)
{
    node.Required("reminderTitle", texts.reminderTitle);
    node.Required("generic", texts.generic);
    node.Required("unclaimed", texts.unclaimed);
    node.Required("supplyDropTitle", texts.supplyDropTitle);
    node.Required("supplyDrop", texts.supplyDrop);
    // RandomReminderText indexes this list without a check, so an empty one has to be refused
    // here.
    if (texts.generic.empty())
        node["generic"].Fail("needs a text at least");
}

namespace {

using namespace std::chrono_literals;
namespace Constants = HarluneConstantVariable;

struct Channel {
    PushNotificationType type;
    const char* id;
    const char* name;
};

// Each type needs its row: ScheduleNotification uses the result of its search unchecked, and
// Created registers just these channels.
constexpr Channel channels[] = {
    {PushNotificationType::Generic, Constants::Notification_Generic_Android, "Generic"},
    {PushNotificationType::TurfWars, Constants::Notification_TurfWars_Android, "TurfWars"},
    {PushNotificationType::SupplyDrop, Constants::Notification_SupplyDrop_Android, "SupplyDrop"},
};

LocalNotifications& Service()
{
    return *Platform::Get().notifications;
}

const Tuning<ReminderTexts> texts("data/shell/reminders.json");

std::string RandomReminderText()
{
    const std::vector<std::string>& generic = texts->generic;
    // With three texts this asks for Range(0, 3). An index of 3 would be past the end, so the
    // upper bound has to be exclusive.
    return generic[static_cast<std::size_t>(Random::Range(0, static_cast<int>(generic.size())))];
}

void OnFocusLost(std::function<void()> action)
{
    Platform::Get().application.OnPause([action = std::move(action)](bool paused) {
        if (paused)
            action();
    });
}

} // namespace

const ReminderTexts& Reminders()
{
    return *texts;
}

int ScheduleNotification(const NotificationData& data, PushNotificationType type, int id)
{
    return Service().Schedule({.id = id,
                               .channel = std::ranges::find(channels, type, &Channel::type)->id,
                               .title = data.title,
                               .message = data.message,
                               .customData = data.customData,
                               .smallIcon = Constants::smallIcon,
                               .largeIcon = Constants::largeIcon,
                               .fireTime = Platform::Get().clock.Now().AddSeconds(data.delay.count()),
                               .repeatSeconds = data.repeatInterval.count()});
}

void MobileNotification::Created()
{
    // The service is shared, so this also drops a reminder that PushNotificationManager left from
    // an earlier run.
    Service().CancelAll();
    if (const auto opener = Service().OpenedBy())
        customData = opener->customData;
    Log::Info("---{}---", customData);
    OnFocusLost([this] { GenericNotification(); });
}

void MobileNotification::GenericNotification()
{
    // Set for 2 hours after the focus is lost, then every 6: left at noon, it is due at 14:00,
    // 20:00 and so on. Leaving again restarts the 2 hours.
    reminder = ScheduleNotification({texts->reminderTitle, RandomReminderText(), "from generic notification", 2h, 6h},
                                    PushNotificationType::Generic, reminder);
}

void PushNotificationManager::Created()
{
    const auto opener = Service().OpenedBy();
    for (const Channel& channel : channels) {
        Service().RegisterChannel({channel.id, channel.name, std::string(channel.name) + " Notification"});
        if (opener && opener->channel == channel.id) {
            notificationType = channel.type;
            Log::Info("App was opened with notification : {}", channel.name);
        }
    }
    OnFocusLost([this] { OnPaused(); });
}

void PushNotificationManager::Frame()
{
    for (const LocalNotification& received : Service().TakeReceived())
        Log::Info("Notification {} received on {}: {}: {}", received.id, received.channel, received.title,
                  received.message);
}

void PushNotificationManager::PushNotificationAndroid(const NotificationData& data, PushNotificationType type)
{
    // Takes over identifier, so the next OnPaused looks at this notification and may replace or
    // cancel it.
    identifier = ScheduleNotification(data, type);
}

void PushNotificationManager::OnPaused()
{
    // The stored id makes this a replacement with a fresh 10 s: left at 0 s and again at 4 s, the
    // reminder is due at 14 s.
    const auto reschedule = [this](const std::string& title) {
        identifier = ScheduleNotification({.title = title, .message = RandomReminderText(), .delay = 10s},
                                          PushNotificationType::Generic, identifier);
    };
    switch (Service().Status(identifier)) {
    case NotificationStatus::Scheduled: return reschedule(texts->reminderTitle);
    case NotificationStatus::Unknown: return reschedule(texts->reminderTitle + " : Status Unknown");
    // Already shown, so it is taken down, and nothing new is scheduled for this pause.
    case NotificationStatus::Delivered: return Service().Cancel(identifier);
    case NotificationStatus::Unavailable: return;
    }
}

} // namespace torvask
