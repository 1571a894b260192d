#include "shell/startup/LoadingScreenHandler.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "data/ScreenTips.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "platform/Platform.h"
#include "shell/audio/SoundSFX.h"
#include "shell/hub/GameManager.h"
#include "shell/panels/PanelManager.h"

namespace torvask {

namespace {

constexpr const char* nextSceneKey = "nextScene";
constexpr float fadeSeconds = 0.2f;

struct LoadingSettings {
    float waitTime = 0;
    std::vector<ScreenTips> screenTips;
};

void Read(const ContentNode& node, LoadingSettings& settings)
{
    node.Required("waitTime", settings.waitTime);
    for (const ContentNode& tip : node["screenTips"].Items())
        settings.screenTips.push_back({ReadLocalized(tip["tips"]), tip["icon"].AsFile()});
    if (settings.screenTips.empty())
        node.Fail("needs at least one tip");
}

const Tuning<LoadingSettings> settings("data/shell/loading.json");

} // namespace

void LoadingScreenHandler::SetNextScene(std::string_view name)
{
    Platform::Get().store.SetString(nextSceneKey, name);
}

void LoadingScreenHandler::LoadHome()
{
    SetNextScene(HarluneConstantVariable::homeScreen);
    Scenes::Load(scene);
}

void LoadingScreenHandler::Created()
{
    screen = ui::Load("shell/loading");
    screen->DestroyWith(*this);
}

void LoadingScreenHandler::Start()
{
    if (GameManager::instance)
        Hub().panel->twHUD->PlayReverse();
    ShowTip();
    Routines::Start(LoadNextScene(), {.owner = this});
}

void LoadingScreenHandler::ShowTip()
{
    const GameManager* hub = GameManager::instance;
    screen->Get("Tip").SetActive(hub != nullptr);
    if (!hub)
        return;
    const ScreenTips& tip = Random::Pick(settings->screenTips);
    screen->Get<ui::Label>("Tip/Text").SetText(HarluneUtil::GetLocalizedLabel(tip.tips, hub->userData->language()));
    screen->Get<ui::Sprite>("Tip/Icon").SetImage(tip.icon);
}

Routine LoadingScreenHandler::LoadNextScene()
{
    ui::Widget& picture = screen->Get("Picture");
    picture.PlayForward();
    co_await Seconds(settings->waitTime - fadeSeconds);
    picture.PlayReverse();
    co_await Seconds(fadeSeconds);

    // A name that leads nowhere would leave the player on this screen for good.
    std::string next = Platform::Get().store.GetString(nextSceneKey, HarluneConstantVariable::homeScreen);
    if (!Scenes::Exists(next))
        next = HarluneConstantVariable::homeScreen;
    Scenes::Load(next);
    SoundSFX::PlayBGM(next == HarluneConstantVariable::homeScreen ? BGMState::lobby : BGMState::Race);
}

} // namespace torvask
