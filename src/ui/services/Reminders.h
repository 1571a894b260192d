// The local notifications that call the player back to the game.
#pragma once

#include "engine/scene/Component.h"

#include <chrono>
#include <string>
#include <vector>

namespace torvask {

enum class PushNotificationType { Generic, TurfWars, SupplyDrop };

struct NotificationData {
    std::string title;
    std::string message;
    /// Comes back to the game when the player opens it through this notification.
    std::string customData{};
    std::chrono::seconds delay{};
    /// Zero for one that shows once.
    std::chrono::seconds repeatInterval{};
};

/// What the notifications say, from content/data/shell/reminders.json.
struct ReminderTexts {
    std::string reminderTitle;
    std::vector<std::string> generic;
    std::string unclaimed;
    std::string supplyDropTitle;
    std::string supplyDrop;
};
const ReminderTexts& Reminders();
class ContentNode;
void Read(const ContentNode& node, ReminderTexts& texts);

/// Replaces the notification `id`, when that is not 0. Returns its id.
int ScheduleNotification(const NotificationData& data, PushNotificationType type = PushNotificationType::Generic,
                         int id = 0);

/// Clears the schedule at launch, and keeps one repeating reminder in it from the first loss of focus on.
class MobileNotification : public Component {
public:
    /// Of the notification that opened the game.
    std::string customData;

    void GenericNotification();

    void Created() override;

private:
    int reminder = 0;
};

/// Registers the channels, and keeps one reminder scheduled for shortly after the game is left.
class PushNotificationManager : public Component {
public:
    /// Of the notification that opened the game.
    PushNotificationType notificationType = PushNotificationType::Generic;
    int identifier = 0;

    void PushNotificationAndroid(const NotificationData& data, PushNotificationType type);

    void Created() override;
    void Frame() override;

private:
    void OnPaused();
};

} // namespace torvask
