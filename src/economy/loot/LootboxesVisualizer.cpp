#include "economy/loot/LootboxesVisualizer.h"

#include "data/EnumNames.h"
#include "economy/loot/LootboxAnimator.h"
#include "economy/loot/LootboxesGacha.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/rewards/Flourishes.h"
#include "economy/supply/SupplyDropManager.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/StageCamera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/ScreenRegistry.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

struct Stage {
    Vec3 eye;
    Vec3 lookAt;
    float fieldOfView = 0;
    float before = 0; ///< seconds between the end of the opening and the hand-over
    float after = 0;  ///< and between the hand-over and the viewer's close
};

void Read(const ContentNode& node, Stage& stage)
{
    node.Required("eye", stage.eye);
    node.Required("lookAt", stage.lookAt);
    node.Required("fieldOfView", stage.fieldOfView);
    node["handOver"].Required("before", stage.before);
    node["handOver"].Required("after", stage.after);
}

const Tuning<Stage> stageLook("data/rewards/box_viewer.json");

// A layer of its own keeps the rest of the scene out of the picture, and the depth keeps the stage out of the scene's
// cameras; both apart from the car showcase's.
constexpr int viewerLayer = 29;
constexpr float stageDepth = -3500;

const char* GradeOf(SupplyDropType type)
{
    constexpr const char* grades[] = {"common", "rare", "epic", "offer"};
    return grades[std::min(static_cast<std::size_t>(type), std::size(grades) - 1)];
}

const char* GradeOf(LootBoxType type)
{
    return GradeOf(static_cast<SupplyDropType>(type));
}

} // namespace

LootboxesVisualizer::LootboxesVisualizer() : picture(std::make_shared<Texture>(1024, 576)) {}

void LootboxesVisualizer::Created()
{
    twPanel = &ui::Load("rewards/box_viewer", *Hub().panel->twLootReward);
    twPanel->SetActive(false);
    twPanel->Get<ui::Sprite>("Picture").SetTexture(picture);
    openButton = &twPanel->OnClick("OpenBoxes", [this] { OpenBoxes(); });
    twPanel->OnClick("TapBox", [this] { OpenBoxes(); });
    dismissButton = &twPanel->OnClick("Dismiss", [this] {
        SoundSFX::PlaySFXButton();
        Close();
        ResetSpawnObj();
    });
    // A box on show, or being revealed, is seen to its end.
    Hub().screens.Add(Pane{.panel = "twLootReward",
                           .holdsBack = [this] { return isOpen || (Hub().gachaViewer && Hub().gachaViewer->isOpen); }});
}

void LootboxesVisualizer::BuildStage()
{
    stage = GetObject().CreateChild("BoxStage");
    stage->SetLocalPosition({0, stageDepth, 0});
    // The car showcase's pedestal, made to fit a box, which stands on its deck.
    SpawnModel("models/garage/pedestal.glb", stage).SetLocalScale(Vec3(0.5f));
    spawnPos = stage->CreateChild("BoxSpot");
    AddStageCamera(*stage, {stageLook->eye, stageLook->lookAt, stageLook->fieldOfView}, picture, viewerLayer, 40,
                   "garage");
    stage->SetLayerOfTree(viewerLayer);
}

void LootboxesVisualizer::Spawn(const char* grade, LootBoxType look, const char* source)
{
    if (!stage)
        BuildStage();
    if (obj)
        obj->Destroy();
    stage->SetActive(true);
    Object& model = SpawnModel(fmt::format("models/loot/box_{}.glb", grade), spawnPos);
    model.SetLayerOfTree(viewerLayer);
    obj = model;
    boxes = model.Add<LootboxAnimator>();
    boxes->onLidOpen = [this] {
        ui::Widget& rays = twPanel->Get("Rays");
        rays.alpha = 0;
        rays.TweenAlpha(0, 1, 0.3f);
        Burst(twPanel->Get("Burst"), 70);
        Hub().panel->DoFlash();
    };

    for (const auto& title : twPanel->Get("Titles").Children()) {
        title->SetActive(title->name == NameOf(look));
        if (title->IsActive())
            twPanel->accent = title->accent;
    }
    for (const auto& caption : twPanel->Get("Sources").Children())
        caption->SetShown(source && caption->name == source);
    twPanel->Get("Rays").alpha = 0;
    stored = false;
    twPanel->Get("Stored").SetShown(false);
    dismissButton->SetShown(false);
    twPanel->Get("Hint").SetShown(true);
    openButton->SetShown(true);
    twPanel->SetActive(true);
    twPanel->PlayForward();
    isOpen = true;
}

// A supply chest's bundle was fixed when it arrived; it is reserved, and the slot emptied, as the chest comes out.
void LootboxesVisualizer::InitView(SupplyDropType type, int index)
{
    supplyId = index;
    dropType = type;
    visual = VisualType::Supplies;
    Spawn(GradeOf(type), static_cast<LootBoxType>(type), "Supply");
    boxes->id = supplyId;
}

// The box is rolled as it comes out, and reserved: a kill before it is opened loses nothing that was paid for.
void LootboxesVisualizer::InitViewGachaBoxes(LootBoxType type, const char* source)
{
    lootType = type;
    visual = VisualType::Gacha;
    contents = Hub().gacha->RollNow(type);
    if (contents)
        Hub().gachaViewer->Reserve(*contents);
    Spawn(GradeOf(type), type, source);
}

// The chest is already in its slot, and saved there: this only shows it, floating, until the player goes on.
void LootboxesVisualizer::ShowStoredChest(SupplyDropType type, const char* source)
{
    dropType = type;
    visual = VisualType::Supplies;
    contents = nullptr;
    Spawn(GradeOf(type), static_cast<LootBoxType>(type), source);
    stored = true;
    twPanel->Get("Hint").SetShown(false);
    openButton->SetShown(false);
    twPanel->Get("Stored").SetShown(true);
    dismissButton->SetShown(true);
}

void LootboxesVisualizer::InitViewIAPBoxes(LootBoxType type)
{
    lootType = type;
    visual = VisualType::IAPOffer;
    Spawn("offer", LootBoxType::None);
}

void LootboxesVisualizer::OpenBoxes()
{
    if (!boxes || stored || boxes->state == LootboxAnimator::BoxesState::Unlock)
        return;
    SoundSFX::PlaySFXButton();
    twPanel->Get("Hint").SetShown(false);
    openButton->SetShown(false);
    switch (visual) {
    case VisualType::IAPOffer:
    case VisualType::CustomBox:
        boxes->Animate([this] {
            // A listener may open another box: it gets a fresh list.
            for (const std::function<void()>& listener : std::exchange(OnAnimationFinishedEvent, {}))
                listener();
        });
        break;
    case VisualType::Gacha:
        boxes->Animate([reward = contents] {
            if (reward)
                Hub().gacha->GenerateGachaBoxes(*reward);
        });
        break;
    case VisualType::Supplies: boxes->Animate(); break;
    }
}

void LootboxesVisualizer::HandOver(std::function<void()> act)
{
    Routines::Start(RunHandOver(std::move(act)), {.owner = this});
}

// The box's own routine has ended by now; this one belongs to the viewer, which outlives the model it removes.
Routine LootboxesVisualizer::RunHandOver(std::function<void()> act)
{
    co_await Seconds(stageLook->before);
    act();
    co_await Seconds(stageLook->after);
    Close();
    ResetSpawnObj();
}

void LootboxesVisualizer::CommenceSupplyReward(int slot)
{
    Hub().supplyDropManager->CommenceReward(slot);
}

void LootboxesVisualizer::ResetSpawnObj()
{
    isOpen = false;
    if (obj)
        obj->Destroy();
    obj = nullptr;
    boxes = nullptr;
    contents = nullptr;
    supplyId = -1;
    stored = false;
    if (stage)
        stage->SetActive(false);
}

void LootboxesVisualizer::Close()
{
    twPanel->PlayReverse();
}

} // namespace torvask
