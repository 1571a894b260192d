/*
 * Collects trouble with the saved game as one line of news and shows it as an alert once the
 * player can see it. Created checks how the record was loaded and listens for failed saves, Frame
 * waits for a clear screen, and Destroyed stops listening.
 */
#include "hub/SaveWatcher.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void SaveWatcher::Created()
{
    Store& store = Platform::Get().store;
    const GlobalUserData& record = *Hub().userData;
    // An unreadable record outranks a repaired one, so only the graver message is kept.
    if (record.recordWasUnreadable || !store.DamagedCopy().empty())
        news = "Your saved game could not be read. A copy was kept, and a new game has begun.";
    else if (record.recordWasRepaired)
        news = "Part of your saved game could not be read, and was reset. A copy of it was kept.";
    // There is room for one message: a failed save replaces news that is still waiting. The
    // callback holds this component's address, so it must not outlive it.
    store.onSaveFailed = [this](const std::string& reason) {
        Log::Warning("Saving failed: {}", reason);
        news = "Your progress could not be saved: " + reason;
    };
    // A new record is saved as it is made, before anyone listens.
    if (!store.LastError().empty())
        store.onSaveFailed(store.LastError());
}

void SaveWatcher::Frame()
{
    GameManager& hub = Hub();
    // Held back during a transition, while the screen block is at all visible, or while the
    // notification panel is inactive.
    if (news.empty() || hub.transition || hub.panel->screenBlock->alpha > 0 || !hub.panel->twNotification->IsActive())
        return;
    // The exchange empties the news as it hands it over, so the alert is raised once and not on
    // every frame.
    hub.notification->AlertWarning(std::exchange(news, {}));
    SoundSFX::PlayAlertSFXButton();
}

void SaveWatcher::Destroyed()
{
    // Without this, a later failed save would call into a destroyed component.
    Platform::Get().store.onSaveFailed = nullptr;
}

} // namespace torvask
