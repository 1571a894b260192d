// The consent screen of the very first run.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "hub/Accounts.h"

namespace torvask {

class PrivacyPolicyManager : public Component {
public:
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
    void ShowAcceptance();
    void RetrieveAccount(Accounts::Provider provider);
    void EndRetrieval(bool succeeded);

    ui::Widget* screen = nullptr;
    ui::Widget* twRetrieveAccount = nullptr;
};

} // namespace torvask
