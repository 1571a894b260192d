// The cloud-account panel: login with an e-mail address or user name, registration, password recovery, the account
// page, and the outside sign-ins and links. Its messages go to one status line, each also raised as a toast.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>

namespace torvask {

class OutsideSignIn;
struct BackendResult;

enum class LoginMenuState { Login, Register, Reset, Back, MainMenu };
enum class SocialLoginType { Email, Facebook, Google, RegisterFB, RegisterGoogle };

/// The status line: a message stays 2 s. Every message starts its own clearing, as a toast does.
class PlayFabDebugManager {
public:
    ui::Label* debugLabel = nullptr;
    /// The clearing ends with the panel.
    const Component* owner = nullptr;

    void SetMessage(const std::string& message);
};

/// The four pages of the panel, faded in and out.
class PlayFabLoginMenuManager {
public:
    ui::Widget* twMenu = nullptr;
    ui::Widget* twLogin = nullptr;
    ui::Widget* twReg = nullptr;
    ui::Widget* twReset = nullptr;

    /// The page shown: `Back` and `MainMenu` are the main page.
    LoginMenuState shown = LoginMenuState::MainMenu;

    void SwitchMenu(LoginMenuState menu);
};

class PlayFabManager : public Component {
public:
    bool rememberMe = true;
    /// The player id of the last login of the panel.
    std::string playerId;

    PlayFabDebugManager debugManager;
    PlayFabLoginMenuManager loginMenuManager;

    void Created() override;

    /// Back to the main page, with the greeting.
    void InitMenu();
    void SetMessage(const std::string& message) { debugManager.SetMessage(message); }
    void SetGreetingLabel();
    void SetGreetingLabel(const std::string& name);

    void EmailLogin();
    void RegisterAccountPlayFab();
    void ResetPassword();
    void Login(SocialLoginType type);
    void ToggleRememberSettings();

    /// The account page.
    void ShowProfile();
    void HideProfile();
    void CheckFBButton(bool linked);
    void CheckGoogleButton(bool linked);

    void LinkFacebookAccount();
    void LinkGoogleAccount();

private:
    void BindButtons();
    /// The back key: from a form or the account page to the main page; false when the main page shows.
    bool Back();
    /// The empty-field refusal shows the longer text first, as the form's own check does.
    bool Refused(const std::string& refusal);
    void ShowServiceError(const BackendResult& reply, bool quietOnInvalidParams = false);
    /// After the account info of a login: greet, and make that account's cloud copy the game's.
    void AfterLogin(const std::string& name);
    void OutsideLogin(OutsideSignIn& provider, const char* operation, const char* field, const char* failure);
    void Link(OutsideSignIn& provider, bool linked, const char* operation, const char* field, bool facebook);
    std::string Text(const char* field) const;

    ui::Widget* screen = nullptr;
    ui::Widget* twProfile = nullptr;
    bool profileShown = false;
};

} // namespace torvask
