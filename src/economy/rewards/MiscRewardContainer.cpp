/*
 * Loads the level header and the shared prize panel, and keeps pointers to the parts that other
 * screens animate. CurrencyManager gets each currency row's figure along with callbacks that shake
 * and shine the row, so counting there drives the effects here. Created reads the hub's panel and
 * currency managers, which must exist by then.
 */
#include "economy/rewards/MiscRewardContainer.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/WidgetEffects.h"

namespace torvask {
namespace {

void Shine(const ui::Widget& row)
{
    SpriteEffectManager(row.Get<ui::Sprite>("Icon")).DoShineVFX();
}

void Shake(ui::Widget& row, float duration)
{
    // Each step overwrites the position with the bare offset, so a row has to rest at zero within
    // its parent. The row is held by reference and must outlive the shake.
    Tweens::Shake(row, duration, {3, 3, 0}, 5, [&row](Vec3 offset) { row.position = Vec2(offset); });
}

} // namespace

void MiscRewardContainer::Created()
{
    GameManager& hub = *GameManager::instance;
    // The header hangs in the menu, apart from the prize panel, so hiding it leaves the panel
    // alone.
    twHeader = &ui::Load("rewards/level_header", hub.panel->twMenu->Get("Driver"));
    root = &ui::Load("rewards/prize_panel", *hub.panel->twMisc);
    twMiscAnimation = &root->Get("PrizePanel");
    twLevelBar = &root->Get("LevelBar");
    twCurrency = &root->Get("Currency");
    credit = &root->Get("CreditPrize");
    blitz = &root->Get("BlitzPrize");

    hub.currency->miscCredit = {&credit->Get<ui::Label>("Figure"), [this](float seconds) { DoShakeCredit(seconds); },
                                [this] { DoShineCreditVFX(); }};
    hub.currency->miscBlitz = {&blitz->Get<ui::Label>("Figure"), [this](float seconds) { DoShakeBlitz(seconds); },
                               [this] { DoShineBlitzVFX(); }};
    // The level header of the menu is put away while a won race shows its result.
    hub.events.Listen<RaceDecided>(*this, [this](const RaceDecided& race) {
        if (race.won)
            HideHeader();
    });
}

void MiscRewardContainer::SetPrizeLabel(std::string_view caption)
{
    root->Get<ui::Label>("Caption").SetText(Translated(caption));
    // Without a caption the plate behind it would stand empty, so it goes too.
    root->Get("CaptionPlate").SetActive(!caption.empty());
}

void MiscRewardContainer::StandAside(bool aside)
{
    // "Aside" and "Middle" serve as place marks: the panel copies their anchor, position and
    // scale, so a change of place is made in the layout and not here.
    const ui::Widget& place = root->Get(aside ? "Aside" : "Middle");
    twMiscAnimation->anchor = place.anchor;
    twMiscAnimation->position = place.position;
    twMiscAnimation->scale = place.scale;
}

void MiscRewardContainer::HideHeader()
{
    twHeader->PlayReverse();
}

void MiscRewardContainer::DoShineCreditVFX()
{
    Shine(*credit);
}

void MiscRewardContainer::DoShineBlitzVFX()
{
    Shine(*blitz);
}

void MiscRewardContainer::DoShakeCredit(float duration)
{
    Shake(*credit, duration);
}

void MiscRewardContainer::DoShakeBlitz(float duration)
{
    Shake(*blitz, duration);
}

} // namespace torvask
