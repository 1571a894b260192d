/*
 * Runs the consent screen: a tick that gates Proceed, and a side panel that retrieves an existing
 * account. Created wires the buttons and must come before InitPolicy, which switches to the screen
 * and draws the tick. A retrieval goes from RetrieveAccount through a callback to EndRetrieval,
 * with busy set in between so that the panel stays open.
 */
#include "shell/consent/PrivacyPolicyManager.h"

#include "data/HarluneConstantVariable.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Browser.h"
#include "platform/Platform.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

struct ConsentSettings {
    std::string url;
    Color check;
    Color uncheck;
};

void Read(const ContentNode& node, ConsentSettings& settings)
{
    node.Required("url", settings.url);
    node.Required("check", settings.check);
    node.Required("uncheck", settings.uncheck);
}

const Tuning<ConsentSettings> settings("data/shell/consent.json");

} // namespace

void PrivacyPolicyManager::Created()
{
    screen = &ui::Load("shell/consent", *Hub().panel->twPolicy);
    twRetrieveAccount = &screen->Get("RetrieveAccount");
    screen->OnClick("ToggleProceedButton", [this] { ToggleProceedButton(); });
    screen->OnClick("Proceed", [this] { Proceed(); });
    screen->OnClick("ShowPrivacyPolicy", [this] { ShowPrivacyPolicy(); });
    screen->OnClick("ShowRetrieveAccountPanel", [this] { ShowRetrieveAccountPanel(); });
    screen->OnClick("CloseRetrieveAccountPanel", [this] { CloseRetrieveAccountPanel(); });
    screen->OnClick("LoginFacebook", [this] { LoginFacebook(); });
    screen->OnClick("LoginGoogle", [this] { LoginGoogle(); });
    // Without an address in the settings there is nothing to open, so the button is hidden.
    screen->Get("ShowPrivacyPolicy").SetActive(!settings->url.empty());
    const Accounts& accounts = Hub().accounts;
    const bool facebook = accounts.offers(Accounts::Provider::Facebook);
    const bool google = accounts.offers(Accounts::Provider::Google);
    // One provider is enough to offer the panel; with neither, its button is hidden.
    screen->Get("ShowRetrieveAccountPanel").SetActive(facebook || google);
    screen->Get("LoginFacebook").SetActive(facebook);
    screen->Get("LoginGoogle").SetActive(google);
    // The consent has to be answered: the back key does nothing on it.
    Hub().screens.Add(Screen{.state = MenuState::Policy, .backFirst = true});
}

void PrivacyPolicyManager::InitPolicy()
{
    Hub().CheckMenuState(MenuState::Policy);
    ShowAcceptance();
}

void PrivacyPolicyManager::ToggleProceedButton()
{
    accept = !accept;
    ShowAcceptance();
}

void PrivacyPolicyManager::ShowAcceptance()
{
    screen->Get("Tick").color = accept ? settings->check : settings->uncheck;
    // The dimming is only a sign; Proceed checks accept itself.
    screen->Get("Proceed").alpha = accept ? 1 : 0.4f;
}

void PrivacyPolicyManager::Proceed()
{
    if (!accept) {
        SoundSFX::PlayAlertSFXButton();
        ui::Widget& box = screen->Get("ToggleProceedButton");
        // The offset becomes the box's x and is not added to it, so the box has to rest at x 0.
        Tweens::Shake(box, 0.4f, {14, 0, 0}, 20, [&box](Vec3 offset) { box.position.x = offset.x; });
        return;
    }
    // Stored before the branch, so the consent is kept whether or not the tutorial is skipped.
    Platform::Get().store.SetInt(HarluneConstantVariable::policy, 1);
    GameManager& hub = Hub();
    // A skipped tutorial goes straight to the start screen, without the save and the button sound
    // below.
    if (hub.tutorialManager->skipTutorialMechanic())
        return hub.Transition(MenuState::Start);
    Log::Info("<color=yellow> Proceed Privacy Policy </color>");
    hub.tutorialManager->ProceedTutorialMechanic();
    hub.SaveGame(false);
    SoundSFX::PlaySFXButton();
}

void PrivacyPolicyManager::ShowPrivacyPolicy()
{
    OpenUrl(settings->url);
    SoundSFX::PlaySFXButton();
}

void PrivacyPolicyManager::ShowRetrieveAccountPanel()
{
    twRetrieveAccount->PlayForward();
    SoundSFX::PlaySFXButton();
}

void PrivacyPolicyManager::CloseRetrieveAccountPanel()
{
    // A retrieval under way keeps the panel open, and the click gets the alert sound instead.
    if (busy)
        return SoundSFX::PlayAlertSFXButton();
    twRetrieveAccount->PlayReverse();
    SoundSFX::PlaySFXButton();
}

void PrivacyPolicyManager::LoginFacebook()
{
    RetrieveAccount(Accounts::Provider::Facebook);
}

void PrivacyPolicyManager::LoginGoogle()
{
    RetrieveAccount(Accounts::Provider::Google);
}

void PrivacyPolicyManager::RetrieveAccount(Accounts::Provider provider)
{
    const Accounts& accounts = Hub().accounts;
    if (!accounts.signedIn())
        return;
    // Set before the call, so that a callback that comes at once finds busy and the loading sign
    // already up and can clear them.
    busy = true;
    Hub().notification->ShowLoading();
    accounts.retrieve(
        provider, [this] { EndRetrieval(true); }, [this] { EndRetrieval(false); });
}

void PrivacyPolicyManager::EndRetrieval(bool succeeded)
{
    // Cleared first, because CloseRetrieveAccountPanel below refuses while busy is set. On success
    // that call also plays the button sound.
    busy = false;
    NotificationManager& notification = *Hub().notification;
    notification.HideLoading();
    notification.AlertNotification(succeeded ? "Success Retrieving Account Data" : "Failed Retrieving Account Data");
    if (succeeded)
        CloseRetrieveAccountPanel();
    else
        SoundSFX::PlayAlertSFXButton();
}

} // namespace torvask
