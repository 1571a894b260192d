#include "online/account/PlayFabManager.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "online/account/AccountRules.h"
#include "online/backend/BackendManager.h"
#include "online/social/SocialMenuManager.h"
#include "platform/Backend.h"
#include "platform/OutsideSignIn.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

using nlohmann::json;

namespace {

constexpr float messageSeconds = 2;

BackendManager& Online()
{
    return *Hub().backend;
}

AccountData& Account()
{
    return Hub().socialMenuManager->accountManager.accountData;
}

} // namespace

void PlayFabDebugManager::SetMessage(const std::string& message)
{
    debugLabel->SetText(message);
    Hub().notification->AlertNotification(message);
    Routines::After(messageSeconds, [label = debugLabel] { label->SetText(""); },
                    {.owner = owner, .time = TimeBase::Real});
}

void PlayFabLoginMenuManager::SwitchMenu(LoginMenuState menu)
{
    if (static_cast<int>(menu) > static_cast<int>(LoginMenuState::MainMenu))
        return;
    shown = menu;
    const auto show = [](ui::Widget* page, bool in) { in ? page->PlayForward() : page->PlayReverse(); };
    show(twMenu, menu == LoginMenuState::Back || menu == LoginMenuState::MainMenu);
    show(twLogin, menu == LoginMenuState::Login);
    show(twReg, menu == LoginMenuState::Register);
    show(twReset, menu == LoginMenuState::Reset);
}

void PlayFabManager::Created()
{
    GameManager& hub = Hub();
    screen = &ui::Load("online/account", hub.panel->twProfile->Get("AccountPanel"));
    debugManager = {&screen->Get<ui::Label>("DebugLabel"), this};
    loginMenuManager = {&screen->Get("twMenu"), &screen->Get("twLogin"), &screen->Get("twReg"),
                        &screen->Get("twReset")};
    twProfile = &screen->Get("twProfile");
    BindButtons();
    const BackendManager& online = *hub.backend;
    screen->Get("FBLogin").SetActive(online.HasFacebook());
    screen->Get("GoogleLogin").SetActive(online.HasGoogle());
    screen->Get("Outside").SetActive(online.HasSignInProviders());
    screen->Get("FBButton").SetActive(online.HasFacebook());
    screen->Get("GoogleButton").SetActive(online.HasGoogle());
    screen->Get("RememberTick").SetActive(rememberMe);
    hub.panel->OnEnter(MenuState::Profile, [this] { InitMenu(); });
    // The account tab greets the player; any other puts the account page back on its main page.
    hub.events.Listen<ProfileTabShown>(*this, [this](const ProfileTabShown& tab) {
        if (tab.account)
            SetGreetingLabel();
        else
            InitMenu();
    });
    // Over the profile, the back key first leads from a form or the account page to the panel's main page.
    hub.screens.Add(Pane{.panel = "twProfile", .over = MenuState::Profile, .close = [this] { return Back(); }});
}

void PlayFabManager::BindButtons()
{
    const auto bind = [this](std::string_view name, std::function<void()> action) {
        screen->OnClick(name, [action = std::move(action)] {
            SoundSFX::PlaySFXButton();
            action();
        });
    };
    bind("ShowLoginField", [this] { loginMenuManager.SwitchMenu(LoginMenuState::Login); });
    bind("ShowRegisterField", [this] { loginMenuManager.SwitchMenu(LoginMenuState::Register); });
    bind("ShowResetPasswordField", [this] { loginMenuManager.SwitchMenu(LoginMenuState::Reset); });
    for (ui::Widget* page : {loginMenuManager.twLogin, loginMenuManager.twReg, loginMenuManager.twReset})
        page->OnClick("BackLoginPanel", [this] {
            SoundSFX::PlayCancelSFXButton();
            loginMenuManager.SwitchMenu(LoginMenuState::Back);
            SetGreetingLabel();
        });
    bind("Login", [this] { Login(SocialLoginType::Email); });
    bind("Register", [this] { RegisterAccountPlayFab(); });
    bind("ResetPassword", [this] { ResetPassword(); });
    bind("ToggleRememberSettings", [this] { ToggleRememberSettings(); });
    bind("FBLogin", [this] { Login(SocialLoginType::Facebook); });
    bind("GoogleLogin", [this] { Login(SocialLoginType::Google); });
    bind("ShowProfile", [this] { ShowProfile(); });
    bind("HideProfile", [this] { HideProfile(); });
    bind("FBLink", [this] { LinkFacebookAccount(); });
    bind("GoogleLink", [this] { LinkGoogleAccount(); });
}

bool PlayFabManager::Back()
{
    const LoginMenuState page = loginMenuManager.shown;
    if (!profileShown && (page == LoginMenuState::Back || page == LoginMenuState::MainMenu))
        return false;
    SoundSFX::PlayCancelSFXButton();
    InitMenu();
    return true;
}

void PlayFabManager::InitMenu()
{
    profileShown = false;
    twProfile->PlayReverse();
    loginMenuManager.SwitchMenu(LoginMenuState::MainMenu);
    SetGreetingLabel();
}

void PlayFabManager::SetGreetingLabel()
{
    const std::string& name = Account().accountUsername;
    SetGreetingLabel(name.empty() ? "Player" : name);
}

void PlayFabManager::SetGreetingLabel(const std::string& name)
{
    screen->Get<ui::Label>("Greetings").SetText("Welcome, " + name);
}

void PlayFabManager::ToggleRememberSettings()
{
    rememberMe = !rememberMe;
    screen->Get("RememberTick").SetActive(rememberMe);
}

std::string PlayFabManager::Text(const char* field) const
{
    return screen->Get<ui::TextField>(field).Value();
}

bool PlayFabManager::Refused(const std::string& refusal)
{
    if (refusal.empty())
        return false;
    if (refusal == "Required Field Are Empty")
        SetMessage("Required Field Are Empty !");
    SetMessage(refusal);
    return true;
}

void PlayFabManager::ShowServiceError(const BackendResult& reply, bool quietOnInvalidParams)
{
    if (const std::string shown = ShownServiceError(reply.ErrorName(), reply.ErrorMessage(), quietOnInvalidParams);
        !shown.empty())
        SetMessage(shown);
}

void PlayFabManager::Login(SocialLoginType type)
{
    switch (type) {
    case SocialLoginType::Email: return EmailLogin();
    case SocialLoginType::Facebook:
        return OutsideLogin(*Platform::Get().facebook, "LoginWithFacebook", "AccessToken", "Facebook Auth Failed: ");
    case SocialLoginType::Google:
        return OutsideLogin(*Platform::Get().google, "LoginWithGoogleAccount", "ServerAuthCode",
                            "PlayFab Google Auth Failed: ");
    case SocialLoginType::RegisterFB:
    case SocialLoginType::RegisterGoogle: return;
    }
}

void PlayFabManager::EmailLogin()
{
    if (Hub().internetOFF())
        return SetMessage("Couldnt Reach The Server");
    const std::string id = Text("IdLog");
    const std::string password = Text("PasswordLog");
    if (Refused(LoginRefusal(id, password)))
        return;
    const bool email = id.find('@') != std::string::npos;
    const json body =
        email ? json{{"Email", id}, {"Password", password}} : json{{"Username", id}, {"Password", password}};
    Online().Call(email ? "LoginWithEmailAddress" : "LoginWithPlayFab", body, [this](const BackendResult& login) {
        if (!login.ok)
            return ShowServiceError(login, true);
        playerId = login.data["PlayFabId"];
        Online().Call("GetAccountInfo", {{"PlayFabId", playerId}}, [this](const BackendResult& info) {
            if (!info.ok)
                return Log::Warning("{}", info.error.dump());
            const std::string username = info.data["AccountInfo"].value("Username", "");
            AfterLogin(username.empty() ? "Player" : username);
        });
    });
}

void PlayFabManager::AfterLogin(const std::string& name)
{
    SetGreetingLabel(name);
    SetMessage("Login Succesfull !\n Welcome, " + name);
    // The account's copy becomes the game's, as a retrieval does: kept in memory, the old record would overwrite it.
    Online().AdoptCloudCopy([](bool adopted) {
        if (adopted)
            Hub().currency->Refresh();
    });
    if (rememberMe)
        Platform::Get().store.SetString(HarluneConstantVariable::playfabId, playerId);
    loginMenuManager.SwitchMenu(LoginMenuState::MainMenu);
}

void PlayFabManager::RegisterAccountPlayFab()
{
    const std::string email = Text("EmailReg");
    const std::string username = Text("UsernameReg");
    const std::string password = Text("Password1");
    if (Refused(RegistrationRefusal(email, username, password, Text("Password2"))))
        return;
    Online().LoginFirst([this, email, username, password] {
        const json body = {{"Email", email}, {"Password", password}, {"Username", username}};
        Online().Call("AddUsernamePassword", body, [this, email, username, password](const BackendResult& added) {
            if (!added.ok)
                return ShowServiceError(added);
            if (!rememberMe)
                return SetMessage("Registration Successfull");
            const json link = {{"CustomId", DeviceUniqueIdentifier()}, {"ForceLink", true}};
            Online().Call("LinkCustomID", link, [this, email, username, password](const BackendResult& linked) {
                if (!linked.ok)
                    return;
                SetMessage("Registration Successfull");
                const json login = {{"Email", email}, {"Password", password}};
                Online().Call("LoginWithEmailAddress", login, [this, email, username](const BackendResult& in) {
                    if (!in.ok)
                        return ShowServiceError(in);
                    AccountData& account = Account();
                    User& record = Hub().userData->data;
                    account.accountemail = record.email = email;
                    account.accountUsername = record.username = username;
                    account.accountDoneRegister = record.doneRegister = true;
                    Hub().SaveGame(false);
                });
            });
        });
    });
}

void PlayFabManager::ResetPassword()
{
    const std::string email = Text("ResetEmail");
    if (Refused(LoginRefusal(email, email)))
        return;
    Online().Call("SendAccountRecoveryEmail", {{"Email", email}}, [this](const BackendResult& reply) {
        if (reply.ok)
            return SetMessage("Password Reset Mail Sent !");
        ShowServiceError(reply, true);
    });
}

void PlayFabManager::OutsideLogin(OutsideSignIn& provider, const char* operation, const char* field,
                                  const char* failure)
{
    provider.SignIn([this, operation, field, failure](const SignInResult& signIn) {
        if (signIn.outcome == SignInResult::Outcome::Error)
            return SetMessage(std::string(failure) + signIn.error + "\n" + signIn.raw);
        if (signIn.outcome == SignInResult::Outcome::Cancelled || signIn.token.empty())
            return;
        const bool google = std::string_view(operation) == "LoginWithGoogleAccount";
        if (google)
            SetMessage("Google Signed In");
        const json body = {{field, signIn.token}, {"CreateAccount", true}};
        Online().Call(operation, body, [this, failure, google](const BackendResult& login) {
            if (!login.ok)
                return SetMessage(std::string(failure) + login.error.dump());
            playerId = login.data["PlayFabId"];
            SetMessage(google ? "Signed In as " + playerId : "Facebook Logged In ");
            // The mend of the panel's outside logins: that account's cloud copy becomes the game's.
            Online().AdoptCloudCopy([](bool adopted) {
                if (adopted)
                    Hub().currency->Refresh();
            });
        });
    });
}

void PlayFabManager::LinkFacebookAccount()
{
    Link(*Platform::Get().facebook, Account().accountLinkFacebook, "LinkFacebookAccount", "AccessToken", true);
}

void PlayFabManager::LinkGoogleAccount()
{
    Link(*Platform::Get().google, Account().accountLinkGoogle, "LinkGoogleAccount", "ServerAuthCode", false);
}

void PlayFabManager::Link(OutsideSignIn& provider, bool linked, const char* operation, const char* field, bool facebook)
{
    if (linked)
        return;
    provider.SignIn([this, operation, field, facebook](const SignInResult& signIn) {
        if (signIn.outcome != SignInResult::Outcome::Success || signIn.token.empty()) {
            if (!facebook)
                SetMessage("Google Failed to Authorize your login");
            return;
        }
        Online().LoginFirst([this, operation, field, facebook, token = signIn.token] {
            Online().Call(operation, {{field, token}, {"ForceLink", true}},
                          [this, facebook](const BackendResult& reply) {
                              if (!reply.ok)
                                  return SetMessage(reply.ErrorMessage());
                              SetMessage(facebook ? "FB Link Success" : "Google Link Success");
                              User& record = Hub().userData->data;
                              if (facebook) {
                                  Account().accountLinkFacebook = record.facebookLinked = true;
                                  CheckFBButton(true);
                              } else {
                                  Account().accountLinkGoogle = record.googleLinked = true;
                                  CheckGoogleButton(true);
                              }
                              Hub().SaveGame(false);
                          });
        });
    });
}

void PlayFabManager::ShowProfile()
{
    Online().LoginFirst([this] {
        const AccountData& account = Account();
        CheckFBButton(account.accountLinkFacebook);
        CheckGoogleButton(account.accountLinkGoogle);
        const auto fact = [this](const char* name, const std::string& text) {
            screen->Get<ui::Label>(std::string(name) + "/Label").SetText(text);
        };
        screen->Get<ui::Label>("HeaderLabel").SetText("Welcome Back, " + account.accountUsername);
        fact("IdLabel", "Player ID : " + account.accountPlayfabId);
        fact("UserLabel", "Username : " + account.accountUsername);
        fact("LvlLabel", "Level : " + std::to_string(account.accountLevel + 1));
        fact("RepLabel", "Reputation : " + std::to_string(account.accountReputation));
        fact("FollowerLabel", "Follower : " + std::to_string(account.accountFollower));
        loginMenuManager.twMenu->PlayReverse();
        twProfile->PlayForward();
        profileShown = true;
    });
}

void PlayFabManager::HideProfile()
{
    profileShown = false;
    twProfile->PlayReverse();
    loginMenuManager.twMenu->PlayForward();
}

void PlayFabManager::CheckFBButton(bool linked)
{
    screen->Get<ui::Label>("fbLabel").SetText(linked ? "Facebook Linked" : "Facebook Unlinked");
    screen->Get("FBLink").SetActive(!linked);
    screen->Get("FBButton").alpha = linked ? 1 : 0.75f;
}

void PlayFabManager::CheckGoogleButton(bool linked)
{
    screen->Get<ui::Label>("googleLabel").SetText(linked ? "Google Linked" : "Google Unlinked");
    screen->Get("GoogleLink").SetActive(!linked);
    screen->Get("GoogleButton").alpha = linked ? 1 : 0.75f;
}

} // namespace torvask
