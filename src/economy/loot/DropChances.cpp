#include "economy/loot/DropChances.h"

#include "data/EnumNames.h"
#include "engine/ui/Widgets.h"
#include "ui/notification/Phrasebook.h"

namespace torvask {
namespace {

// The rows of the view, and the chance each shows. A chest key's chance is shown nowhere.
constexpr std::pair<const char*, Chance LootboxChance::*> rows[] = {
    {"CreditRow", &LootboxChance::credit},       {"BlitzRow", &LootboxChance::blitz},
    {"PartsRow", &LootboxChance::carParts},      {"KeyRow", &LootboxChance::carKey},
    {"BlueprintRow", &LootboxChance::blueprint},
};

} // namespace

void ShowDropChances(ui::Widget& view, const LootboxChance& chance)
{
    for (const auto& [row, level] : rows)
        view.Get<ui::Label>(fmt::format("{}/Chance", row)).SetText(Translated(NameOf(chance.*level)));
    view.SetActive(true);
    view.PlayForward();
}

void CloseDropChances(ui::Widget& view)
{
    for (const auto& [row, level] : rows)
        view.Get<ui::Label>(fmt::format("{}/Chance", row)).SetText("");
    view.PlayReverse();
}

} // namespace torvask
