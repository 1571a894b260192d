// The visual shop, which sells and fits the saved car's body kits, and the livery shop, which paints the worn kit.
#pragma once

#include "engine/scene/Component.h"
#include "garage/upgrades/UpgradeRules.h"
#include "garage/visual/VisualItems.h"

#include <vector>

namespace torvask {

class VisualManager : public Component {
public:
    ui::Widget* visualPage = nullptr;
    ui::Widget* liveryPage = nullptr;

    // What the player is looking at, which is not always what the car wears.
    int kitIndex = 0;
    int liveryPosIndex = 0;
    int liveryIndex = 0;
    /// Either shop has been opened.
    bool Loaded = false;

    /// The number that a livery has among all of the car's, by which the record owns it.
    static bool previousStageUnlocked(int stage);
    static bool CheckLiveryStat(int globalIndex);
    bool StageUnlocked() const;
    std::optional<Cost> StageCost() const;

    /// Looks at the kit that the saved car wears.
    void RefreshVisualData();
    void SetKitIndex(int index) { kitIndex = index; }

    void OpenVisualShop();
    void ChooseVisualStage();
    /// The car in the workshop wears the stage that is looked at, or its own again.
    void PreviewKit(bool on);
    void BuyVisualUpgrade();
    void ProceedVisual();

    void OpenLiveryShop();
    void CloseLiveryShop();
    void ChooseLivery(int position, int globalIndex, bool preview);
    void ProceedLivery();

    void Created() override;

private:
    bool MayBuyStage() const;
    void ApplyVisual();
    void InitStageButtons();
    void InitLiveryButtons(int shownPosition);
    void ApplyLivery();
    void PreviewLivery();
    PromptSubject LiverySubject() const;

    std::vector<VisualIndexItem> stage;
    std::vector<LiveryIndexItem> liverys;
};

} // namespace torvask
