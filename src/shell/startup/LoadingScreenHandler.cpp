#include "shell/startup/LoadingScreenHandler.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "data/HarluneUtil.h"
#include "data/ScreenTips.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/LoadingScene.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

namespace {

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

void LoadingScreenHandler::LoadHome()
{
    LoadingScene::SetNext(HarluneConstantVariable::homeScreen);
    Scenes::Load(LoadingScene::name);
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
    ui::Widget& picture = screen->Get("Picture");
    picture.Get<ui::Box>("Progress").fillAmount = GameManager::instance ? LoadingScene::coverShare : 0;
    DealCard(picture, 1, settings->waitTime);
    Routines::Start(LoadNextScene(), {.owner = this});
}

void LoadingScreenHandler::DealCard(ui::Widget& card, float progress, float seconds)
{
    const GameManager* hub = GameManager::instance;
    card.Get("Tip").SetActive(hub != nullptr);
    auto& bar = card.Get<ui::Box>("Progress");
    Tweens::Kill(bar);
    Tweens::Field(bar, bar.fillAmount, progress, seconds).SetEase(Ease::OutQuad).SetRealTime();
    if (!hub)
        return;
    const ScreenTips& tip = Random::Pick(settings->screenTips);
    card.Get<ui::Label>("Tip/Text").SetText(HarluneUtil::GetLocalizedLabel(tip.tips, hub->userData->language()));
    card.Get<ui::Sprite>("Tip/Icon").SetImage(tip.icon);
}

void LoadingScreenHandler::Destroyed()
{
    // The home screens and the races finish their pictures in ways of their own: the scene that comes next builds
    // only what it uses.
    Renderer::ForgetEffects();
}

// The card stays up through the load itself: what is drawn while the next scene is built is the card, never a bare
// screen. Once that scene is up, the hub's cover, which shows the card too, fades it away.
Routine LoadingScreenHandler::LoadNextScene()
{
    ui::Widget& picture = screen->Get("Picture");
    picture.fadeSeconds = fadeSeconds;
    picture.PlayForward();
    co_await Seconds(settings->waitTime);

    // A name that leads nowhere would leave the player on this screen for good.
    std::string next = LoadingScene::Next();
    if (!Scenes::Exists(next))
        next = HarluneConstantVariable::homeScreen;
    Scenes::Load(next);
    SoundSFX::PlayBGM(next == HarluneConstantVariable::homeScreen ? BGMState::lobby : BGMState::Race);
}

} // namespace torvask
