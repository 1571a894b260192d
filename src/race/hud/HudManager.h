// The race overlay. It lives on the hub, holds the displays that the race writes into, and runs the objective banner.
#pragma once

#include "data/Enums.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

class ArrowIndicatorManager;
class BrakeIndicator;
class ControllerButtonContainer;
class DriftScoringUI;
class DriftUISteering;
class NitroIndicator;
class Positioning;
class RewardIndicator;
class Scrolling2DTexture;
class Speedometer;
class UIFollowTarget;

class HudManager : public Component {
public:
    /// `hud` is the layout "race/hud".
    explicit HudManager(ui::Widget& hud);

    ui::Label* velocity;
    /// Half a ring, which is empty at a `fillAmount` of 0.25 and full at 0.75, and a straight bar.
    ui::Sprite* healthbar;
    ui::Box* healthbar2;
    ui::Label* healthbarLabel;

    Handle<Positioning> positioning;
    Handle<BrakeIndicator> brakeIndicator;
    Handle<NitroIndicator> nitroIndicator;
    Handle<Speedometer> speedometer;
    Handle<DriftScoringUI> DScoring;
    Handle<DriftUISteering> hudSteering;
    Handle<RewardIndicator> rewardIndicator;
    Handle<ControllerButtonContainer> driveButtons;
    Handle<ArrowIndicatorManager> arrows;
    Handle<UIFollowTarget> uIFollow;
    std::vector<Handle<Scrolling2DTexture>> scrolling2D;
    RaceBossType bossRace = RaceBossType::Touge;

    /// Clears away all that the last race left on the overlay. The first thing a race scene does.
    void ResetForRace();
    void SetRaceType();
    /// Also binds and shows the drive buttons of the saved control scheme.
    void SetFollowTarget();
    void SetPanelMid(float alpha);

    void ShowObjectiveRace();
    void HideObjectiveRace();
    void ShowTutorialHud();
    void HideTutorialHud();

    void ResetAllObjective();
    void SetSingleObjectiveLabel(std::string_view header);
    void SetMultObjectiveLabel(std::string_view header, std::string_view msg);
    void SetScoreLabel(float score);

    void Frame() override;

private:
    Routine BannerSequence();
    void StartBanner();
    void OpenBanner();
    void CloseBanner();
    void MoveBanner(float x, float slideSeconds, Vec2 scale, float scaleSeconds);
    void WriteObjective();
    void WriteTutorialObjective();
    void WriteHighscore();
    void ResetHealth();
    /// A phrase of the layout's "Words", in the language shown.
    const std::string& Word(std::string_view name) const;

    ui::Button& pauseButton;
    ui::Widget& panelMid;
    ui::Widget& twObjectiveRace;
    ui::Widget& targetDrift;
    ui::Label& singleObjectiveHeader;
    ui::Label& objectiveHeader;
    ui::Label& objectiveLabel;
    ui::Label& raceTypeLabel;
    const ui::Widget& words; ///< the phrases, in the language shown
    ui::Sprite& raceTypeIcon;
    ui::Widget& root;
};

} // namespace torvask
