/*
 * Adds, removes, grades and sorts car parts, while the counts stay in a map that the caller owns.
 * The constructor indexes the parts by id, and adding, removing and grading look them up there.
 * `Load` copies the bag's ids into `keyList` and has to run again when the bag gains an id, which
 * `AddItem` and `GenerateNewItemBag` see to themselves.
 */
#include "data/Inventory.h"

#include "data/User.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>

namespace torvask {
namespace {

// Dictionary order: the letter counts, its case does not.
bool SortsBefore(const std::string& left, const std::string& right)
{
    // The parameter is unsigned because `tolower` is undefined for the negative values that bytes
    // outside ASCII can have as plain `char`.
    const auto folded = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(left, right, {}, folded, folded);
}

} // namespace

Inventory::Inventory(IdMap<int>& counts, std::span<const CarParts> partsLibrary, std::span<const Requirement> starter)
    : bag(counts), starterPack(starter)
{
    for (const CarParts& part : partsLibrary) {
        // The map points into the caller's parts, and of two parts with the same id the first is
        // kept.
        library.Add(part.partsId, &part);
    }
}

void Inventory::Load()
{
    keyList.clear();
    for (const auto& [id, count] : bag) {
        keyList.push_back(id);
    }
    inited = true;
}

void Inventory::GenerateNewItemBag()
{
    for (const Requirement& item : starterPack) {
        // This sets the count rather than adding to it; ids outside the starter pack keep theirs.
        bag[item.parts->partsId] = item.quantity;
    }
    Load();
}

void Inventory::AddItem(std::string_view id, int quantity)
{
    if (library.contains(id)) {
        int& count = bag[id];
        User::Increase(count, quantity);
        // The limit applies to the total in the bag, not to the quantity added.
        count = std::min(count, maxQuantity);
        Log::Info("Item Added : {} x {}", id, quantity);
    }
    Load();
}

void Inventory::RemoveItem(std::string_view id, int quantity)
{
    // A part that runs out keeps its entry with a count of 0, so `keyList` stays valid without a
    // reload.
    if (int* count = bag.Find(id); count && library.contains(id)) {
        *count = std::max(*count - quantity, 0);
    }
}

Rarity Inventory::ItemGrade(std::string_view id) const
{
    const CarParts* part = library.ValueOr(id, nullptr);
    return part ? part->rarity : Rarity::Common;
}

std::vector<std::string> Inventory::SortKeylist(std::vector<std::string> keys, OrderType order) const
{
    // Stability keeps parts of equal rarity in the order they came in, so keys already sorted by
    // name stay so within each rarity.
    std::ranges::stable_sort(keys, [&](const std::string& left, const std::string& right) {
        switch (order) {
        case OrderType::Ascending: return SortsBefore(left, right);
        case OrderType::Descending: return SortsBefore(right, left);
        case OrderType::Rarity: return ItemGrade(left) < ItemGrade(right);
        }
        return false;
    });
    return keys;
}

void Inventory::Cheat()
{
    for (const auto& [id, part] : library) {
        AddItem(id, maxQuantity);
    }
    Log::Info("Cheat Item Activated");
}

} // namespace torvask
