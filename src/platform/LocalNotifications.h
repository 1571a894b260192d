// Reminders that the device shows later, whether the game is running or not.
#pragma once

#include "platform/Clock.h"

#include <vector>

namespace torvask {

class Store;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string message;
    std::string customData;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    /// 0 for one that shows once.
    std::int64_t repeatSeconds = 0;
    bool delivered = false;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    /// Replaces the one of the same id; an id of 0 asks for a new one. Returns the id.
    virtual int Schedule(LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// Those that have come due since the last call.
    virtual std::vector<LocalNotification> TakeReceived() = 0;
    /// The one that the player tapped to start the game.
    virtual std::optional<LocalNotification> OpenedBy() const = 0;
};

/// Keeps the schedule in the store, as JSON. It shows nothing, so nothing of it ever opens the game.
class StoredNotifications : public LocalNotifications {
public:
    static constexpr std::string_view key = "notifications";

    StoredNotifications(Store& saves, const Clock& deviceClock);

    void RegisterChannel(NotificationChannel channel) override { channels.push_back(std::move(channel)); }
    int Schedule(LocalNotification notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    NotificationStatus Status(int id) const override;
    std::vector<LocalNotification> TakeReceived() override;
    std::optional<LocalNotification> OpenedBy() const override { return std::nullopt; }

    std::vector<NotificationChannel> channels;

private:
    void Save();

    Store& store;
    const Clock& clock;
    std::vector<LocalNotification> schedule;
    int lastId = 0;
};

} // namespace torvask
