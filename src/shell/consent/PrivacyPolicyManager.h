// The consent screen of the very first run.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

class BackendManager;

class PrivacyPolicyManager : public Component {
public:
    /// The store's key: 1 once the player has consented.
    static constexpr const char* policy = "policy";

    bool accept = false;
    /// An account is being retrieved.
    bool busy = false;

    void InitPolicy();
    void ToggleProceedButton();
    void Proceed();
    void ShowPrivacyPolicy();
    void ShowRetrieveAccountPanel();
    void CloseRetrieveAccountPanel();
    void LoginFacebook();
    void LoginGoogle();

    void Created() override;

private:
    using SignIn = void (BackendManager::*)(std::function<void()> onSuccess, std::function<void()> onError);

    void ShowAcceptance();
    void RetrieveAccount(SignIn signIn);
    void EndRetrieval(bool succeeded);

    ui::Widget* screen = nullptr;
    ui::Widget* twRetrieveAccount = nullptr;
};

} // namespace torvask
