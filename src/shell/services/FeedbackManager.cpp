/*
 * Opens the feedback form once the player agrees to the prompt, checks its fields and hands the
 * text over as a mail. The outcome comes back through a callback, which logs it and alerts the
 * player.
 */
#include "shell/services/FeedbackManager.h"

#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Mail.h"
#include "platform/Platform.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

void SendCompletedCallback(const std::optional<std::string>& error)
{
    // The error is read only when there is one; an empty optional means success.
    const std::string news = error ? "Email not sent: " + *error : "Email successfully sent.";
    Log::Write(error ? Log::Level::Warning : Log::Level::Info, news);
    Hub().notification->AlertNotification(news);
}

} // namespace

void FeedbackManager::Created()
{
    GameManager& hub = Hub();
    form = &ui::Load("shell/feedback", hub.panel->Panel("twFeedback"));
    playerName = &form->Get<ui::TextField>("PlayerName");
    emailAddress = &form->Get<ui::TextField>("EmailAddress");
    message = &form->Get<ui::TextField>("FeedbackMessage");
    playerName->onSubmit = [this] { emailAddress->Focus(); };
    form->OnClick("SubmitFeedback", [this] { SubmitFeedback(); });
    form->OnClick("CloseFeedback", [this] { Close(); });
    hub.notification->OnProceed(PromptType::Feedback, [this] { Open(); });
    hub.screens.Add(Pane{.panel = "twFeedback", .close = [this] { return Close(); }});
}

void FeedbackManager::Open()
{
    isOpen = true;
    form->PlayForward();
}

// The exchange returns whether the form was open and marks it closed, so a second call returns
// false and the back key can move on to something else.
bool FeedbackManager::Close()
{
    form->PlayReverse();
    return std::exchange(isOpen, false);
}

void FeedbackManager::SubmitFeedback()
{
    // One empty field is enough to stop the mail. The form stays open with its text, and only
    // emptiness is tested, not the form of the address.
    if (playerName->Value().empty() || emailAddress->Value().empty() || message->Value().empty())
        return Hub().notification->AlertNotification("Please fill in all the fields.");
    Platform::Get().mail->Send({.from = emailAddress->Value(),
                                .subject = "Harlune Torvask Feedback",
                                .body = playerName->Value() + "\n" + message->Value()},
                               SendCompletedCallback);
    Log::Info("SimpleEmail: Sending Email.");
}

} // namespace torvask
