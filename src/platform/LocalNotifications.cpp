/*
 * Holds the reminders in a list that is read from the store once and written back whole after a
 * change. Nothing is pushed to the game: TakeReceived has to be called to collect what has come
 * due by the clock. A collected one-time reminder stays in the list, marked as delivered, so that
 * Status can still answer for it.
 */
#include "platform/LocalNotifications.h"

#include "platform/Store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace torvask {

// The field names are the JSON keys, and a missing key throws on loading, so adding or renaming a
// field sends schedules saved earlier down the unreadable path.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DateTime, ticks)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, id, channel, title, message, customData, smallIcon, largeIcon,
                                   fireTime, repeatSeconds, delivered)

StoredNotifications::StoredNotifications(Store& saves, const Clock& deviceClock) : store(saves), clock(deviceClock)
{
    try {
        nlohmann::json::parse(store.GetString(key, "[]")).get_to(schedule);
    } catch (const nlohmann::json::exception&) {
        // Set aside under a second key, because the next Save replaces or deletes the first.
        store.SetString(std::string(key) + ".unreadable", store.GetString(key));
        schedule.clear();
    }
    // With ids 3 and 7 loaded, the next one given out is 8.
    for (const LocalNotification& notification : schedule)
        lastId = std::max(lastId, notification.id);
}

int StoredNotifications::Schedule(LocalNotification notification)
{
    if (notification.id == 0)
        notification.id = ++lastId;
    // Removing the old entry first keeps ids unique in the list, which the search in Status relies
    // on.
    Cancel(notification.id);
    schedule.push_back(std::move(notification));
    Save();
    return schedule.back().id;
}

void StoredNotifications::Cancel(int id)
{
    if (std::erase_if(schedule, [id](const LocalNotification& entry) { return entry.id == id; }) > 0)
        Save();
}

void StoredNotifications::CancelAll()
{
    schedule.clear();
    Save();
}

NotificationStatus StoredNotifications::Status(int id) const
{
    const auto found = std::ranges::find(schedule, id, &LocalNotification::id);
    if (found == schedule.end())
        return NotificationStatus::Unknown;
    // A repeating reminder never counts as over, since TakeReceived moves its fire time on.
    const bool over = found->repeatSeconds <= 0 && found->fireTime <= clock.Now();
    return over ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

std::vector<LocalNotification> StoredNotifications::TakeReceived()
{
    std::vector<LocalNotification> received;
    for (LocalNotification& entry : schedule) {
        if (entry.delivered || clock.Now() < entry.fireTime)
            continue;
        received.push_back(entry);
        // Counted from now and not from the missed time, so several missed repeats arrive as one:
        // an hourly reminder due at 9:00 and collected at 11:20 is next due at 12:20.
        if (entry.repeatSeconds > 0)
            entry.fireTime = clock.Now().AddSeconds(entry.repeatSeconds);
        else
            entry.delivered = true;
    }
    if (!received.empty())
        Save();
    return received;
}

void StoredNotifications::Save()
{
    if (!schedule.empty())
        store.SetString(key, nlohmann::json(schedule).dump());
    else if (store.Has(key))
        store.Delete(key);
}

} // namespace torvask
