// The requirement panel, which shows what a performance tier or a body kit takes, and the panel of tiers.
#pragma once

#include "engine/scene/Component.h"
#include "garage/Checkout.h"
#include "garage/upgrades/UpgradeWidgets.h"

#include <vector>

namespace torvask {

class ShopMenuManager : public Component {
public:
    UpgradeType upgradeType = UpgradeType::Performance;
    PerformanceType performanceType = PerformanceType::TopSpeed;
    /// The player's credit less the price, as of the last time the panel was built.
    int debt = 0;

    void OpenRequirementPerformance(PerformanceType type);
    /// For the stage that the visual shop is looking at, which the car in the workshop wears meanwhile.
    void OpenRequirementVisual();
    void ProceedUpgrade();
    void ProceedUpgradeWithAds();
    void CloseRequirement();
    bool IsRequirementOpen() const { return requirementOpen; }
    /// The purchase that the panel shows, for its prompt: the heading the player read, with the stat's or the kit's
    /// picture, and the price.
    PromptSubject Subject(const Cost& cost) const;

    void OpenPerformanceStage(PerformanceType type);
    void ClosePerformanceStage();
    /// Both panels, without a sound.
    void HidePanels();

    /// Brings the tier numbers up to date.
    void InitCarData();
    void CheckFullyUpgradedCar();

    void Created() override;

private:
    std::optional<Cost> ShownCost() const;
    void GenerateRequirementUI();
    void SetHeading();
    void SetCreditRequiredLabel(int credit);
    void SetBlitzRequiredLabel(int blitz);
    void ShowRequirement(bool open);

    ui::Widget* twRequirement = nullptr;
    ui::Widget* twPerformanceStage = nullptr;
    std::vector<UpgradeShopCustomButton> customButtons;
    std::vector<StageIndexContainer> stages;
    bool requirementOpen = false;
    /// The sheet's size as laid out, with no line for blitz.
    Vec2 sheetSize;
};

} // namespace torvask
