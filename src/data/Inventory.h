// The rules of the bag of parts. The counts themselves are in the player record.
#pragma once

#include "data/CarParts.h"
#include "data/OrderedMap.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

enum class OrderType { Ascending, Descending, Rarity };

class Inventory {
public:
    static constexpr int maxQuantity = 99;

    // All three must outlive the inventory.
    Inventory(IdMap<int>& bag, std::span<const CarParts> partsLibrary, std::span<const Requirement> starterPack);

    IdMap<const CarParts*> library;
    std::vector<std::string> keyList; // the bag's ids as of the last `Load`, even those that ran out
    bool inited = false;

    void Load();
    void GenerateNewItemBag();
    // Both ignore a part that is not in the library.
    void AddItem(std::string_view id, int quantity);
    void RemoveItem(std::string_view id, int quantity);
    int CheckQuantity(std::string_view id) const { return bag.ValueOr(id, 0); }
    // `Common` for a part that is not in the library.
    Rarity ItemGrade(std::string_view id) const;
    std::vector<std::string> SortKeylist(std::vector<std::string> keys, OrderType order) const;
    void Cheat();

private:
    IdMap<int>& bag;
    std::span<const Requirement> starterPack;
};

} // namespace torvask
