/*
 * Ties the widgets of a settings screen to the fields of the user record. Created loads one of two
 * layouts and binds its controls; from then on a control writes its field directly, and some also
 * run a callback that applies the value to the renderer or the audio or moves part of the screen.
 * Init goes the other way and brings the controls in line with the record. The main menu's screen
 * also watches the menu state, to save once the player leaves it.
 */
#include "shell/settings/SettingsManager.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/audio/VolumeLevels.h"
#include "shell/settings/GraphicQuality.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

// In the order of SettingsTab, whose values index this array. The names also form widget names:
// Graphic gives "twGraphic" for the page and "TabGraphic" for its button.
constexpr std::array<std::string_view, 4> tabNames{"Gameplay", "Controller", "Graphic", "Credits"};
// A record with a smaller scale is taken for one that has none, and drawn in full.
constexpr float lowestResolution = 0.2f;
// The stored intensity that the slider's value 1 stands for.
constexpr float highestIntensity = 0.5f;

// The row for the bloom's intensity is shown when this holds: above the lowest tier and with bloom
// switched on.
bool OffersIntensity(const User& record)
{
    return record.graphic > GraphicTier::Low && record.useBloom;
}

void ReportController()
{
    AnalyticEventManager::SendLogEvent2(
        "Controller : ", {{"Controller Type", std::string(NameOf(Hub().userData->data.controllerType))}});
}

} // namespace

void SettingsManager::Created()
{
    GameManager& hub = Hub();
    screen = Menu ? &ui::Load("settings/menu", *hub.panel->twSettings)
                  : &ui::Load("settings/pause", *hub.panel->twPauseSetting);
    BindShared();
    BindVolumes();
    if (Menu) {
        BindMainMenu();
        BindGraphics();
        SwitchPanel(SettingsTab::Gameplay);
        // Lives on the hub's panel and holds `this`, as the load callback below does, so this
        // component must last as long as they can be called.
        hub.panel->OnEveryState([this](MenuState state) { SaveOnLeaving(state); });
    } else {
        screen->OnClick("ClosePauseSetting", [&hub] { hub.ClosePauseSettingMenu(); });
    }
    // A load can change the record after the controls were filled, so they are read again.
    hub.userData->OnLoadSuccess.push_back([this] { controls.Refresh(); });
}

// The controls keep references to the record's fields, here and in the other Bind methods. The
// record must therefore stay at its address; loading has to fill it in place.
void SettingsManager::BindShared()
{
    User& record = Hub().userData->data;
    controls.AddSlider(
        screen->Get<ui::Slider>("SteeringSettings"), [&record] { return record.steeringSensitivity; },
        [&record](float value) {
            // The stored value is held at the lowest sensitivity or above, whatever the slider
            // gives.
            record.steeringSensitivity = std::max(value, HarluneConstantVariable::lowestSteeringSensitivity);
        });
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleInvertControl"), record.invertControl);
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleFPS"), Hub().showFPS, [] { Hub().ToggleFPS(); });
    controls.AddChoice(screen->Get("Cameras"), record.camType);
}

void SettingsManager::BindVolumes()
{
    // `bus` is captured by value and `volume` by reference: the callbacks outlive this call, while
    // the record's field outlives them. The bus gets decibels, but the record keeps the slider's
    // own value, so that the getter can hand it back unconverted.
    const auto bind = [this](std::string_view slider, AudioBus bus, float& volume) {
        controls.AddSlider(
            screen->Get<ui::Slider>(slider), [&volume] { return volume; },
            [bus, &volume](float value) {
                Audio::SetLevel(bus, SliderDecibels(bus, value));
                volume = value;
            });
    };
    User& record = Hub().userData->data;
    bind("BGMSettings", AudioBus::BGM, record.BGMVolume);
    bind("SFXSettings", AudioBus::SFX, record.SFXVolume);
    bind("CarSoundSettings", AudioBus::Car, record.CarSoundVolume);
}

void SettingsManager::BindMainMenu()
{
    GameManager& hub = Hub();
    User& record = Hub().userData->data;
    // The choice works on `tab` itself, so by the time of the callback SwitchPanel is given the
    // tab just chosen.
    controls.AddChoice(screen->Get("Tabs"), tab, [this] { SwitchPanel(tab); });
    controls.AddChoice(screen->Get("Controllers"), record.controllerType, ReportController);
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleDynamicCam"), record.dynamicCam);
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleDroneSight"), record.droneSight);
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleDebug"), hub.debugMode);
#ifndef NDEBUG
    screen->Get("DebugRow").SetActive(true);
#endif
    // The title is a copy of a button's text and has to be fetched again after a change of
    // language.
    languageSwitch.emplace(*screen, [this] { RefreshHeader(); });
    screen->Get<ui::Label>("ApplicationVersion").Fill(std::string_view(TORVASK_VERSION));
    screen->OnClick("CloseSetting", [&hub] { hub.CloseMenuSettings(); });
    screen->OnClick("ResetWorldmap", [&hub] { hub.ResetWorldmap(); });
    screen->OnClick("ResetGame", [&hub] { hub.ResetGame(); });
}

void SettingsManager::BindGraphics()
{
    User& record = Hub().userData->data;
    controls.AddChoice(screen->Get("GraphicTiers"), record.graphic,
                       [this, &record] { SwitchGraphicTier(record.graphic); });
    controls.AddChoice(screen->Get("PostFXTiers"), record.postFX, [this, &record] { SwitchPostFXTier(record.postFX); });
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleBloomFX"), record.useBloom,
                       [this, &record] { MovePostFX(OffersIntensity(record)); });
    controls.AddSwitch(screen->Get<ui::Toggle>("ToggleMotionTrailFX"), record.useMotionTrall);
    controls.AddSlider(
        screen->Get<ui::Slider>("ResolutionScaling"), [] { return Hub().userData->ResolutionFactor(); },
        [&record](float value) {
            // A slider at 0.05 stores and applies 0.2, so a value set here is not mistaken for a
            // missing one.
            Graphics::resolutionScale = record.resolutionScale = std::max(value, lowestResolution);
        });
    // The getter and the setter undo each other: a stored 0.3 puts the slider at 0.3 / 0.5 = 0.6,
    // and 0.6 * 0.5 stores 0.3 again.
    controls.AddSlider(
        screen->Get<ui::Slider>("PostFXIntensity"), [&record] { return record.postFXIntensity / highestIntensity; },
        [&record](float value) { record.postFXIntensity = value * highestIntensity; });
}

// The back key leaves by the same wipe as the close button, and must keep the changes as well.
void SettingsManager::SaveOnLeaving(MenuState state)
{
    // `exchange` returns whether the settings were showing before this state and notes whether
    // they are now. Settings followed by Start saves once; the state after that finds `shown`
    // false and saves nothing. Settings followed by Settings does not save either.
    if (std::exchange(shown, state == MenuState::Settings) && state != MenuState::Settings)
        Hub().SaveGame(false);
}

void SettingsManager::Init()
{
    controls.Refresh();
    if (!Menu)
        return;
    // Refreshing the controls is not relied on to apply the tiers, so both are applied here, which
    // also puts the intensity row in its place.
    SwitchGraphicTier(Hub().userData->data.graphic);
    SwitchPostFXTier(Hub().userData->data.postFX);
}

void SettingsManager::SwitchPanel(SettingsTab opened)
{
    tab = opened;
    // Plays the opened tab's page in and the other pages out, so that one page is left showing.
    for (std::size_t index = 0; index < tabNames.size(); ++index)
        screen->Get(fmt::format("tw{}", tabNames[index])).Play(index == static_cast<std::size_t>(tab));
    RefreshHeader();
}

void SettingsManager::RefreshHeader()
{
    const ui::Widget& button = screen->Get(fmt::format("Tab{}", tabNames[static_cast<std::size_t>(tab)]));
    screen->Get<ui::Label>("Title").SetText(button.PlainText());
}

void SettingsManager::SwitchGraphicTier(GraphicTier tier)
{
    AnalyticEventManager::SendLogEvent2(fmt::format("Graphic Tier :{}", NameOf(tier)));
    ApplyGraphicTier(tier);
    // Decided from the record and not from `tier`, so a caller must have stored the tier first, as
    // both callers here have.
    MovePostFX(OffersIntensity(Hub().userData->data));
}

void SettingsManager::SwitchPostFXTier(GraphicTier tier)
{
    AnalyticEventManager::SendLogEvent2(fmt::format("Post FX Tier :{}", NameOf(tier)));
    // The intensity row need not move, since OffersIntensity does not look at this tier.
    ApplyPostFXTier(tier);
}

void SettingsManager::MovePostFX(bool value)
{
    screen->Get("IntensityRow").Play(value);
}

} // namespace torvask
