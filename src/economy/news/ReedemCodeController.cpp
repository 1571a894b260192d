/*
 * Takes a code typed into the redeem tab, looks it up and pays its prize once for each player. The
 * button and the field's submit both lead to Reedem, which turns away empty, unknown and used
 * codes in that order before it pays. The panel and its input belong to the screen of
 * NewsletterReedemHandler and are found in Created, so Created has to run before the other
 * methods.
 */
#include "economy/news/ReedemCodeController.h"

#include "data/GlobalUserData.h"
#include "economy/news/NewsContent.h"
#include "economy/news/NewsletterReedemHandler.h"
#include "economy/news/NewsletterUIManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"

#include <algorithm>

namespace torvask {

void ReedemCodeController::Created()
{
    panel = &Hub().newsletterReedemHandler->Screen().Get("Reedem");
    input = &panel->Get<ui::TextField>("CodeInput");
    panel->OnClick("Reedem", [this] { Reedem(); });
    input->onSubmit = [this] { Reedem(); };
}

void ReedemCodeController::Show()
{
    NewsletterReedemHandler& handler = *Hub().newsletterReedemHandler;
    Hub().newsLetter->Close();
    handler.SetType(NewsletterReedemHandler::BlockerType::Reedem);
    handler.Screen().Get<ui::Toggle>("ShowReedem").SetOn(true);
    panel->SetActive(true);
    panel->PlayForward();
    SoundSFX::PlaySFXButton();
}

void ReedemCodeController::Close()
{
    panel->PlayReverse();
}

// Letter for letter: a code in another case is not the code. It is recorded and saved as it pays.
void ReedemCodeController::Reedem()
{
    const std::string typed = input->Value();
    if (typed.empty())
        return;
    const ReedemCode* row = FindCode(typed);
    if (!row)
        return;
    GameManager& hub = Hub();
    std::vector<std::string>& used = hub.userData->data.codex;
    if (std::ranges::find(used, typed) != used.end()) {
        Log::Info("<color=yellow>Code already used</color>");
        hub.notification->AlertNotification("Code already used");
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    // Recorded before paying and saved after both, so that one save holds the used code together
    // with its prize.
    used.push_back(typed);
    GenerateReward(*row);
    hub.SaveGame(false);
    Log::Info("<color=cyan>Code accepted</color>");
    // Cleared only on success; a code that was turned away stays in the field to be corrected.
    input->SetValue("");
    SoundSFX::PlayRewardSFX();
}

void ReedemCodeController::GenerateReward(const ReedemCode& row)
{
    PayPrize(row);
}

} // namespace torvask
