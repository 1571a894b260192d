// The one notification layer: the yes/no prompt, toasts, alerts and the loading overlay.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <exception>
#include <functional>
#include <map>
#include <source_location>
#include <string>
#include <string_view>

namespace torvask {

enum class PromptType {
    Visual,
    Performance,
    Skill,
    ClashRace,
    CarShop,
    Feedback,
    Livery,
    ItemShop,
    ResetGame,
    ResetWorldmap
};
enum class ShopType { Boxes, Blitz, Credit, Offer1, Offer2 };
enum class VehicleNotificationType { Performance, PerformanceWarning, Visual, Bought, Item };

struct VehicleNotifData {
    VehicleNotificationType type = VehicleNotificationType::Performance;
    std::string text;
    float updgrade = 0;
};

std::string VehicleNoticeText(const VehicleNotifData& data);

/// What a purchase prompt is about: the thing, in the player's language, its picture, and what it costs.
struct PromptSubject {
    std::string name;
    std::string icon;
    int credit = 0;
    int blitz = 0;
};

class NotificationManager : public Component {
public:
    /// A toast, the currency alert or the loading overlay is showing, or the prompt is closing.
    bool isOpen = false;
    /// Set before opening the prompt: it decides what "yes" does.
    PromptType type = PromptType::Visual;

    /// A feature says once, when it is created, what its prompt's answers do. "Yes" closes the prompt itself; the
    /// answer's sound and the refresh of the currency bar follow it.
    void OnProceed(PromptType prompt, std::function<void()> yes, std::function<void()> no = {});
    /// The currency alert offers the store once something can open it.
    void OnOpenStore(std::function<void(ShopType)> open);

    /// As isOpen, or the prompt is waiting for its answer.
    bool IsBusy() const { return isOpen || awaitingAnswer; }

    /// With a subject, the prompt names the thing and shows its price under the question.
    void PromptNotification(std::string_view message, const PromptSubject& subject = {});
    void Proceed();
    void Cancel();
    void ClosePromptNotification();

    void AlertNotification(std::string_view message);
    void AlertWarning(std::string_view message);
    void AlertUpgradeRequirement(std::string_view message);
    void AlertCurrency(ShopType currency);
    void CloseAlertCurrency();
    void VehicleNotification(const VehicleNotifData& data);
    void ShowLoading();
    void HideLoading();
    void LoadingFade(float alpha);
    void ShowNotificationError(const std::exception& error,
                               std::source_location where = std::source_location::current());

    /// Answers the prompt with "no", or closes the currency alert. False when neither stands open.
    bool DismissModal();

    void Created() override;

private:
    /// `fade` carries the pop-up's visibility, and `root` is the part that pops in and collapses.
    struct PopUp {
        ui::Widget* fade = nullptr;
        ui::Widget* root = nullptr;

        void Show() const;
        void Hide() const;
        void SetText(std::string_view label, std::string_view text) const;
    };
    struct Answers {
        std::function<void()> yes;
        std::function<void()> no;
    };

    Routine ClosingPrompt();
    Routine AnimationSequence(PopUp toast);
    Routine OpeningCurrencyAlert();
    Routine VehicleNoticeSequence();
    void RedAlert(std::string_view title, std::string_view message);

    PopUp prompt, whiteToast, redAlert, currencyAlert, vehicleNotice;
    ui::Widget* loadingContainer = nullptr;
    std::map<PromptType, Answers> answers;
    std::function<void(ShopType)> openStore;
    ShopType missingCurrency = ShopType::Credit;
    bool awaitingAnswer = false;
    bool currencyAlertStands = false;
};

} // namespace torvask
