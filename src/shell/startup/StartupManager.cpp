/*
 * Runs the start-up scene as one timed routine that moves a progress bar, signs the player in when
 * the network is reachable, and then loads the home scene. The waits for the back end have time
 * limits, so a slow or silent service delays the start but does not stop it. The routines belong
 * to the component, and its screen is destroyed with it.
 */
#include "shell/startup/StartupManager.h"

#include "data/EnumNames.h"
#include "data/HarluneConstantVariable.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "platform/Analytics.h"
#include "platform/Localization.h"
#include "platform/Platform.h"
#include "shell/startup/LoadingScreenHandler.h"
#include "ui/notification/Phrasebook.h"
#include "ui/widgets/ScrollingTextures.h"

namespace torvask {

namespace {

bool isLocalDataExist()
{
    return Platform::Get().store.Has(HarluneConstantVariable::userData);
}

// Waits frame by frame until `done` holds or the time is up, without telling the caller which.
// `done` is asked before the first frame, so a condition that already holds costs no wait. With a
// limit of 5 and frames of half a second, it gives up after ten frames.
Routine AtMost(float seconds, std::function<bool()> done)
{
    for (float waited = 0; !done() && waited < seconds; waited += Time::Delta())
        co_await NextFrame();
}

} // namespace

void StartupManager::Created()
{
    screen = ui::Load("shell/startup");
    screen->DestroyWith(*this);
}

void StartupManager::Start()
{
    Platform::Get().analytics->Send("Startup", {{"Startup", "Startup"}});
    Routines::Start(Sequence(), {.owner = this});
}

void StartupManager::SetProgress(float oldValue, float newValue, std::string_view message)
{
    // There is no player record yet to tell the language: the store does.
    const auto language = MemberNamed<AvailableLanguages>(Localization::CurrentLanguage(Platform::Get().store));
    screen->Get<ui::Label>("Status").SetText(Translated(message, language.value_or(AvailableLanguages::English)));
    auto& bar = screen->Get<ui::Slider>("Progress");
    // The bar takes fractions: 30 to 70 percent moves it from 0.3 to 0.7.
    Tweens::Between(bar, oldValue / 100, newValue / 100, 0.3f, [&bar](float value) { bar.SetValue(value); });
}

Routine StartupManager::Sequence()
{
    ui::Widget& blocker = screen->Get("Blocker");
    SetProgress(0, 0, "Booting");
    GetObject().Add<Scrolling2DTexture>(screen->Get<ui::Sprite>("Scrolling"), ScrollDirection::Right, 2.0f).Init();
    co_await Seconds(2);

    blocker.PlayReverse();
    co_await Seconds(3);
    // The blocker comes back at the end to cover the screen, and then without the splash picture.
    blocker.Get("Splash").SetActive(false);

    SetProgress(0, 30, "Initiating Data");
    co_await Seconds(1);

    SetProgress(30, 70, "Check Authentication");
    if (Platform::Get().network.IsReachable()) {
        co_await SignIn();
    } else {
        SetProgress(40, 90, "Connection Failure");
        co_await Seconds(1);
    }

    SetProgress(90, 100, "Finishing Startup");
    co_await Seconds(1);
    blocker.PlayForward();
    co_await Seconds(1);

    LoadingScreenHandler::LoadHome();
}

Routine StartupManager::SignIn()
{
    accounts.signInAtLaunch();
    co_await AtMost(5, [this] { return accounts.signedInAtLaunch(); });

    // A device that has a record keeps it: no copy is fetched, and the wait below ends at once.
    if (!isLocalDataExist())
        accounts.fetchCloudCopy();
    SetProgress(70, 90, "Init Account Data");
    // With the wait for the sign-in, this method takes about fifteen seconds at the longest.
    co_await AtMost(10, [this] { return accounts.cloudCopyIn() || isLocalDataExist(); });
    // The home scene makes a new record when none came; a copy that comes later must not replace it.
    accounts.stopWaitingForCloudCopy();
}

} // namespace torvask
