// What the store sells and what each product grants, in content/data/economy/store.json.
#pragma once

#include "data/Enums.h"
#include "platform/Purchases.h"

#include <string>
#include <vector>

namespace torvask {

class ContentNode;

/// A product that is owned for good once bought.
enum class StorePass { None, Vip, NoAds, Offer };

struct StoreProduct {
    Product product;
    /// English; the phrasebook has the other languages.
    std::string name;
    std::string text;
    int credit = 0;
    int blitz = 0;
    /// A loot-box key, or `None`.
    LootBoxType key = LootBoxType::None;
    StorePass pass = StorePass::None;
};

struct StoreCatalogue {
    /// In the order the device's store registers them.
    std::vector<StoreProduct> products;

    static const StoreCatalogue& Get();
    const StoreProduct* Find(std::string_view id) const;
    std::vector<Product> ForTheStore() const;
};

void Read(const ContentNode& node, StoreCatalogue& catalogue);

} // namespace torvask
