/*
 * Shows the game's messages over the other panels: a yes or no question, toasts, red alerts, a
 * shortage of currency, vehicle notices and the loading overlay. `Created` loads the widgets once,
 * and each call then fills one of them and starts a routine or tween that opens and closes it.
 * Answers are registered by prompt type and looked up when the player decides. `awaitingAnswer`
 * marks a question that stands, `currencyAlertStands` the currency alert, and `isOpen` holds the
 * back key.
 */
#include "ui/notification/NotificationManager.h"

#include "data/EnumContent.h"
#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"

#include <filesystem>
#include <map>
#include <optional>
#include <tuple>

namespace torvask {

namespace {

// Also the time that `ClosingPrompt` and the currency alert wait, so a change here moves them all
// together.
constexpr float popSeconds = 0.1f;
constexpr float toastSeconds = 3.5f;
// The red alert grows to hold a list.
constexpr float alertHeight = 132;
constexpr float alertLineHeight = 30;
constexpr float loadingFadeSeconds = 0.25f;
// With a subject under it, the question moves up.
constexpr float questionAboveSubject = 70;

/// On real time, so that the prompt also opens over a paused race.
void ScaleTo(ui::Widget& root, Vec2 scale, Ease ease)
{
    Tweens::Field(root, root.scale, scale, popSeconds).SetEase(ease).SetId("animation notif").SetRealTime();
}

void PlayAnswerSound(PromptType type)
{
    // A livery answer makes no sound here. The two upgrade types get the servo, and the rest the
    // plain click.
    if (type == PromptType::Visual || type == PromptType::Performance)
        SoundSFX::PlayServoSFX();
    else if (type != PromptType::Livery)
        SoundSFX::PlaySFXButton();
}

// Distances from the top, for each screen that needs its own. A screen not listed uses `usual`.
struct ToastSpots {
    float usual = 0;
    std::map<MenuState, float> screens;
};

void Read(const ContentNode& node, ToastSpots& spots)
{
    node.Required("usual", spots.usual);
    for (const auto& [name, spot] : node["screens"].Members()) {
        // The keys must be names of `MenuState` members, so a misspelt screen fails at loading
        // instead of silently falling back to `usual`.
        const std::optional<MenuState> screen = MemberNamed<MenuState>(name);
        if (!screen)
            spot.Fail("no such screen");
        spots.screens[*screen] = spot.As<float>();
    }
}

const Tuning<ToastSpots> toastSpots("data/shell/toast_spots.json");

/// Below whatever the screen shows at its top.
void PlaceToast(ui::Widget& root)
{
    const GameManager* hub = GameManager::instance;
    // Without a hub there is no current screen, and the usual spot serves.
    const auto spot = hub ? toastSpots->screens.find(hub->MState) : toastSpots->screens.end();
    // The file gives the distance downwards, while a widget's y counts upwards.
    root.position.y = -(spot == toastSpots->screens.end() ? toastSpots->usual : spot->second);
}

std::string_view ShopTypeName(ShopType type)
{
    // Indexed by the enumerator's value, so the order must match `ShopType` and a new member needs
    // a name here.
    constexpr std::string_view names[] = {"Boxes", "Blitz", "Credit", "Offer1", "Offer2"};
    return names[static_cast<int>(type)];
}

} // namespace

std::string VehicleNoticeText(const VehicleNotifData& data)
{
    // Types without a case of their own get the "Purchased" wording. Bought with the text
    // "Spoiler" gives "Spoiler Bought."
    switch (data.type) {
    case VehicleNotificationType::Performance: return "Performance Upgraded : " + data.text;
    case VehicleNotificationType::PerformanceWarning: return "you've maxed out :  " + data.text;
    case VehicleNotificationType::Visual: return "Visual Upgrade: +" + data.text + " Applied.";
    case VehicleNotificationType::Bought: return data.text + " Bought.";
    default: return data.text + " Purchased.";
    }
}

void NotificationManager::PopUp::Show() const
{
    fade->PlayForward();
    ScaleTo(*root, {1, 1}, Ease::OutQuad);
}

void NotificationManager::PopUp::Hide() const
{
    // Leaves by widening to three times its width while its height shrinks to nothing.
    ScaleTo(*root, {3, 0}, Ease::InOutQuad);
    fade->PlayReverse();
}

void NotificationManager::PopUp::SetText(std::string_view label, std::string_view text) const
{
    root->Get<ui::Label>(label).SetText(Translated(text));
}

void NotificationManager::Created()
{
    // The hub and its panel manager must exist by now, as both are used without a test.
    GameManager& hub = *GameManager::instance;
    ui::Widget& layer = ui::Load("shell/notifications", *hub.panel->twNotification);
    // The back key answers a question as No, and waits while a toast or an alert that it cannot close stands.
    hub.screens.Add(Pane{
        .panel = "twNotification", .close = [this] { return DismissModal(); }, .holdsBack = [this] { return isOpen; }});
    // The named widget carries the fade and its child "Root" the scaling, so each pop-up in the
    // layout needs both.
    const auto popUp = [&layer](std::string_view name) {
        return PopUp{&layer.Get(name), &layer.Get(name).Get("Root")};
    };
    prompt = popUp("Prompt");
    whiteToast = popUp("Toast");
    redAlert = popUp("Alert");
    currencyAlert = popUp("CurrencyAlert");
    vehicleNotice = popUp("VehicleNotice");
    loadingContainer = &layer.Get("LoadingOverlay");

    layer.OnClick("Proceed", [this] { Proceed(); });
    layer.OnClick("Cancel", [this] { Cancel(); });
    layer.OnClick("CloseAlertCurrency", [this] { CloseAlertCurrency(); });
    layer.OnClick("OpenIAPShopButton", [this] {
        CloseAlertCurrency();
        openStore(missingCurrency);
    });
    OnProceed(PromptType::ResetGame, [&hub] { hub.ProceedReset(); });
    OnProceed(PromptType::ResetWorldmap, [&hub] { hub.ProceedResetWorldmap(); });
}

void NotificationManager::OnProceed(PromptType promptType, std::function<void()> yes, std::function<void()> no)
{
    // Replaces both answers of that type. If only `yes` is given, an earlier `no` is gone.
    answers[promptType] = {std::move(yes), std::move(no)};
}

void NotificationManager::OnOpenStore(std::function<void(ShopType)> open)
{
    // The callback is stored before the button is switched on, because a click on that button
    // calls it without a test.
    openStore = std::move(open);
    currencyAlert.root->Get("OpenIAPShopButton").SetActive(true);
}

void NotificationManager::PromptNotification(std::string_view message, const PromptSubject& subject)
{
    // Also tells a `ClosingPrompt` still waiting to leave the prompt up. `type` is not set here,
    // though it selects the answer, so the caller must set it before the player decides.
    awaitingAnswer = true;
    prompt.SetText("Message", message);
    ui::Widget& about = prompt.root->Get("Subject");
    const bool named = !subject.name.empty();
    about.SetActive(named);
    prompt.root->Get("Message").position.y = named ? questionAboveSubject : 22;
    if (named) {
        about.Get<ui::Label>("SubjectName").SetText(subject.name);
        about.Get<ui::Sprite>("Icon").SetImage(subject.icon);
        about.Get("Icon").SetActive(!subject.icon.empty());
        for (const auto& [row, figure, amount] :
             {std::tuple("Credit", "SubjectCredit", subject.credit), {"Blitz", "SubjectBlitz", subject.blitz}}) {
            // A price of zero hides its row. A credit of 500 and a blitz of 0 show the credit row
            // alone.
            about.Get(row).SetActive(amount > 0);
            about.Get(row).Get<ui::Label>(figure).SetNumber(amount);
        }
    }
    prompt.fade->PlayForward();
    ScaleTo(*prompt.root, {1, 1}, Ease::InOutQuad);
}

void NotificationManager::Proceed()
{
    // The flag is cleared before the answer runs. A second tap then does nothing, and a question
    // asked by the answer itself can set it again.
    if (!std::exchange(awaitingAnswer, false))
        return;
    // Kept aside because `yes` may ask a new question and change `type`, while the sound belongs
    // to the old one.
    const PromptType answered = type;
    if (const auto& yes = answers[answered].yes)
        yes();
    // If the flag is set again, the prompt already shows the next question and must stay.
    if (!awaitingAnswer)
        ClosePromptNotification();
    PlayAnswerSound(answered);
    // Comes after `yes`, so the display takes in whatever the answer spent.
    GameManager::instance->currency->Refresh();
}

void NotificationManager::Cancel()
{
    if (!awaitingAnswer)
        return;
    // Closing comes before `no`, unlike in `Proceed`. A question asked by `no` sets the flag
    // again, and closing afterwards would wipe it out.
    ClosePromptNotification();
    if (const auto& no = answers[type].no)
        no();
    SoundSFX::PlayCancelSFXButton();
}

void NotificationManager::ClosePromptNotification()
{
    awaitingAnswer = false;
    // Real time, so the prompt also closes while the race is paused.
    Routines::Start(ClosingPrompt(), {.owner = this, .time = TimeBase::Real});
}

Routine NotificationManager::ClosingPrompt()
{
    isOpen = true;
    co_await Seconds(popSeconds);
    // A new question may have been asked meanwhile.
    if (!awaitingAnswer)
        prompt.Hide();
    isOpen = false;
}

bool NotificationManager::DismissModal()
{
    // The currency alert is tried first, and one press closes one thing. False means that nothing
    // here could be dismissed.
    if (currencyAlertStands)
        CloseAlertCurrency();
    else if (awaitingAnswer)
        Cancel();
    else
        return false;
    return true;
}

void NotificationManager::AlertNotification(std::string_view message)
{
    whiteToast.SetText("Message", message);
    PlaceToast(*whiteToast.root);
    Routines::Start(AnimationSequence(whiteToast), {.owner = this});
}

void NotificationManager::AlertWarning(std::string_view message)
{
    RedAlert("Alert", message);
}

void NotificationManager::AlertUpgradeRequirement(std::string_view message)
{
    RedAlert("Missing Requirement", message);
}

void NotificationManager::RedAlert(std::string_view title, std::string_view message)
{
    redAlert.SetText("Title", title);
    redAlert.root->Get<ui::Label>("Message").Format("\n{}", Translated(message));
    // The first line break is covered by the basic height, and each further one adds a line. Three
    // breaks give 132 + 2 * 30 = 192, while none or one leaves 132.
    const auto listedLines = static_cast<float>(std::ranges::count(message, '\n'));
    redAlert.root->SetSize({redAlert.root->Size().x, alertHeight + std::max(listedLines - 1, 0.0f) * alertLineHeight});
    Routines::Start(AnimationSequence(redAlert), {.owner = this});
}

// The pop-up is taken by value, so the routine holds its own copy of the two pointers across the
// wait.
Routine NotificationManager::AnimationSequence(PopUp toast)
{
    isOpen = true;
    toast.Show();
    co_await Seconds(toastSeconds);
    toast.Hide();
    isOpen = false;
}

void NotificationManager::AlertCurrency(ShopType currency)
{
    missingCurrency = currency;
    // A flag of its own, since `isOpen` is shared with toasts and prompts and cannot tell which of
    // them stands.
    currencyAlertStands = true;
    Routines::Start(OpeningCurrencyAlert(), {.owner = this});
    // The question that led here gives way to the alert.
    ClosePromptNotification();
}

Routine NotificationManager::OpeningCurrencyAlert()
{
    // Only Blitz has its own title and icon. Any other type is shown as Credit, though the message
    // names the type itself.
    const bool blitz = missingCurrency == ShopType::Blitz;
    isOpen = true;
    ScaleTo(*currencyAlert.root, {3, 0}, Ease::InOutQuad);
    currencyAlert.SetText("Title", blitz ? "Not Enough Blitz" : "Not Enough Credit");
    currencyAlert.SetText(
        "Message", fmt::format("Not enough {}! you could purchase more from the store", ShopTypeName(missingCurrency)));
    currencyAlert.root->Get<ui::Sprite>("Currency").SetImage(blitz ? "icons/blitz" : "icons/credit");
    // Lets the flattening finish before `Show` starts the opposite tween on the same scale.
    co_await Seconds(popSeconds);
    currencyAlert.Show();
}

void NotificationManager::CloseAlertCurrency()
{
    // Cleared at once, so another back press during the short wait does not close the alert a
    // second time.
    currencyAlertStands = false;
    const auto close = [this] {
        currencyAlert.Hide();
        isOpen = false;
    };
    Routines::After(popSeconds, close, {.owner = this});
}

void NotificationManager::VehicleNotification(const VehicleNotifData& data)
{
    vehicleNotice.SetText("Message", VehicleNoticeText(data));
    Routines::Start(VehicleNoticeSequence(), {.owner = this});
}

Routine NotificationManager::VehicleNoticeSequence()
{
    // The spot is chosen after this pause, so a change of screen in the meantime is taken into
    // account. `isOpen` is left alone, so this notice does not hold the back key.
    co_await Seconds(0.25f);
    PlaceToast(*vehicleNotice.root);
    vehicleNotice.Show();
    co_await Seconds(1.75f);
    vehicleNotice.Hide();
}

void NotificationManager::ShowLoading()
{
    isOpen = true;
    // Switched on before the fade, or the rising alpha would not be seen.
    loadingContainer->SetActive(true);
    Tweens::Between(*this, 0.0f, 1.0f, loadingFadeSeconds, [this](float alpha) {
        LoadingFade(alpha);
    }).SetEase(Ease::InOutQuad);
}

void NotificationManager::HideLoading()
{
    Tweens::Between(*this, 1.0f, 0.0f, loadingFadeSeconds, [this](float alpha) { LoadingFade(alpha); })
        .SetEase(Ease::InOutQuad)
        .OnComplete([this] {
            // Switched off only when the fade is over. Until then `isOpen` still holds the back
            // key.
            loadingContainer->SetActive(false);
            isOpen = false;
        });
}

void NotificationManager::LoadingFade(float alpha)
{
    loadingContainer->alpha = alpha;
}

void NotificationManager::ShowNotificationError(const std::exception& error, std::source_location where)
{
    // The error's own text goes to the log. The toast names only the place it was reported from.
    Log::Error("{}", error.what());
    const std::string file = std::filesystem::path(where.file_name()).stem();
    std::string_view function = where.function_name();
    // Cuts a full signature down to the bare name: "void torvask::Shop::Buy(int)" loses its
    // parameters, then everything up to the last colon or space, leaving "Buy". If neither is
    // found, the search result plus one wraps to 0 and nothing is removed.
    function = function.substr(0, function.find('('));
    function.remove_prefix(function.find_last_of(": ") + 1);
    AlertNotification(fmt::format("Exception error at {} - {} : {}", file, function, where.line()));
}

} // namespace torvask
