/*
 * Builds the race HUD from its layouts and hands its parts to the hub. AddHud only hangs a child
 * object with a builder component on the hub; when that component is created, it loads the layouts
 * into their panels and adds a component for each part. The components work on widgets of those
 * layouts, and many of them share the one race layout.
 */
#include "app/HudAssembly.h"

#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "race/flow/Positioning.h"
#include "race/hud/ArrowIndicator.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/ControllerButtonContainer.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/FinishRaceHandler.h"
#include "race/hud/FramePerSecond.h"
#include "race/hud/Gauges.h"
#include "race/hud/HudManager.h"
#include "race/hud/RaceBars.h"
#include "race/hud/RaceDirectionManager.h"
#include "race/hud/RewardIndicator.h"
#include "race/lesson/TutorialMechanic.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/ScrollingTextures.h"
#include "ui/widgets/UIFollowTarget.h"

namespace torvask {
namespace {

constexpr float stripeSpeed = 2.5f;

// Gathers the position bars of the race types. Positioning keeps plain pointers to the widgets, so
// the layout must live as long as it does. The pointers are set first because the bar managers are
// then built from them.
Positioning& AddPositioning(Object& object, ui::Widget& layout)
{
    auto& positioning = object.Add<Positioning>();
    ui::Widget& bars = layout.Get("Positioning");
    positioning.positioningWidget = &bars;
    positioning.duel = &bars.Get("Duel");
    positioning.touge = &bars.Get("Touge");
    positioning.outrun = &bars.Get("Outrun");
    positioning.freestyleDownhill = &bars.Get("FreestyleDownhill");
    positioning.duelBarsManager = object.Add<DuelBarsManager>(*positioning.duel);
    positioning.tougeBarsManager = object.Add<TougeBarsManager>(*positioning.touge);
    positioning.outrunBarsManager = object.Add<OutrunBarsManager>(*positioning.outrun);
    positioning.freestyleDownhillManager = object.Add<FreestyleDownhillManager>(*positioning.freestyleDownhill);
    // The freestyle downhill bars are left out: only these three get slider particles.
    for (ui::Widget* withSlider : {positioning.duel, positioning.touge, positioning.outrun})
        object.Add<SliderParticle>(*withSlider);
    return positioning;
}

// Adds the manager first and then fills its fields with the parts, so its constructor cannot count
// on any of them. The parts share the whole layout, except those that are given a single widget of
// it.
HudManager& AddHudManager(Object& object, ui::Widget& layout)
{
    auto& hud = object.Add<HudManager>(layout);
    hud.positioning = AddPositioning(object, layout);
    hud.brakeIndicator = object.Add<BrakeIndicator>(layout);
    hud.nitroIndicator = object.Add<NitroIndicator>(layout);
    hud.speedometer = object.Add<Speedometer>(layout);
    hud.DScoring = object.Add<DriftScoringUI>(layout);
    hud.hudSteering = object.Add<DriftUISteering>(layout);
    hud.rewardIndicator = object.Add<RewardIndicator>(layout);
    hud.driveButtons = object.Add<ControllerButtonContainer>(layout);
    hud.arrows = object.Add<ArrowIndicatorManager>(layout);
    hud.uIFollow = object.Add<UIFollowTarget>(layout.Get("Follow"));
    // Both stripes scroll to the right at the same speed. The left one is stored at index 0 and
    // the right one at index 1.
    for (const char* stripe : {"StripeLeft", "StripeRight"})
        hud.scrolling2D.emplace_back(
            object.Add<Scrolling2DTexture>(layout.Get<ui::Sprite>(stripe), ScrollDirection::Right, stripeSpeed));
    return hud;
}

// Needs the hub's panel manager, which is dereferenced at once. The race layout is loaded first,
// because the lesson below borrows its steering widget.
void BuildHud(GameManager& hub, Object& object)
{
    PanelManager& panels = *hub.panel;
    ui::Widget& layout = ui::Load("race/hud", *panels.twHUD);
    layout.OnClick("PauseGame", [&hub] { hub.PauseGame(); });
    hub.hudManager = AddHudManager(object, layout);
    hub.comboManager = object.Add<ComboDriftManager>(layout);
    hub.raceDirectionManager = object.Add<RaceDirectionManager>(layout);
    hub.finishHandler = object.Add<FinishRaceHandler>(ui::Load("race/finish_badge", *panels.twFinish));
    hub.tutorialMechanic =
        object.Add<TutorialMechanic>(ui::Load("race/lesson", *panels.twTutorial), layout.Get("Steering"));
    // The loaded widget is not kept: the label is looked up through the panel, so the layout has
    // to be in it by then.
    ui::Load("race/frame_rate", *panels.twFPS);
    object.Add<FramePerSecond>(panels.twFPS->Get<ui::Label>("FrameRate"));
}

/// The HUD's parts need their panels, which exist once the managers before this one are created.
class HudBuilder : public Component {
public:
    // GetObject is the child made by AddHud, so the HUD's components sit on that child and not on
    // the hub's own object.
    void Created() override { BuildHud(Hub(), GetObject()); }
};

} // namespace

// The hub's HUD fields are filled by the builder's Created, not by this function itself. Code that
// runs right after it should read them late, as the callbacks in the race's controls do.
void AddHud(GameManager& hub)
{
    hub.GetObject().CreateChild("HUD").Add<HudBuilder>();
}

} // namespace torvask
