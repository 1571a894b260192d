/*
 * Turns the store's content file into the product list that the shop and the purchase sheet look
 * things up in, and refuses entries that break its rules. Read builds the list one entry at a time
 * and checks the ids across entries, while ReadProduct checks what a single entry grants and
 * costs. After that the shared catalogue is handed out as const and only searched or copied from.
 */
#include "economy/store/StoreCatalogue.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <set>

namespace torvask {
namespace {

StoreProduct ReadProduct(const ContentNode& node)
{
    StoreProduct item;
    node.Required("id", item.product.id);
    node.Required("priceText", item.product.priceText);
    node.Required("isoCode", item.product.isoCode);
    item.product.cents = node.Get<int>("cents");
    node.Required("name", item.name);
    node.Required("text", item.text);
    item.credit = node.Get("credit", 0);
    item.blitz = node.Get("blitz", 0);
    // Each comparison adds 0 or 1. Credit 500 together with a key makes 2 and is refused below, as
    // is an entry that grants nothing and stays at 0.
    int grants = (item.credit > 0) + (item.blitz > 0);
    if (const auto key = node.Find("key")) {
        const std::string kind = key->As<std::string>();
        static const std::pair<const char*, LootBoxType> keys[] = {
            {"common", LootBoxType::Common}, {"rare", LootBoxType::Rare}, {"epic", LootBoxType::Epic}};
        // kind is a std::string, so it is compared with the names by their characters, not by
        // address.
        const auto* found = std::ranges::find(keys, kind, &std::pair<const char*, LootBoxType>::first);
        if (found == std::end(keys))
            key->Fail("a key is \"common\", \"rare\" or \"epic\"");
        item.key = found->second;
        ++grants;
    }
    if (const auto pass = node.Find("pass")) {
        const std::string kind = pass->As<std::string>();
        static const std::pair<const char*, StorePass> passes[] = {
            {"vip", StorePass::Vip}, {"noAds", StorePass::NoAds}, {"offer", StorePass::Offer}};
        const auto* found = std::ranges::find(passes, kind, &std::pair<const char*, StorePass>::first);
        if (found == std::end(passes))
            pass->Fail("a pass is \"vip\", \"noAds\" or \"offer\"");
        item.pass = found->second;
        ++grants;
    }
    // Nothing is sold that does nothing, nor a product that grants two things at once.
    if (grants != 1)
        node.Fail("a product grants exactly one of credit, blitz, a key or a pass");
    // A negative amount is not counted as a grant: credit -5 beside a key passes the test above
    // with a count of 1 and is stopped here.
    if (item.credit < 0 || item.blitz < 0 || item.product.cents <= 0)
        node.Fail("amounts and prices are positive");
    // A pass is owned for good, so it is sold once; credit, blitz and keys can be bought again.
    item.product.kind = item.pass == StorePass::None ? ProductKind::Consumable : ProductKind::NonConsumable;
    return item;
}

const Tuning<StoreCatalogue> catalogue("data/economy/store.json");

} // namespace

void Read(const ContentNode& node, StoreCatalogue& store)
{
    std::set<std::string> ids;
    for (const ContentNode& entry : node["products"].Items()) {
        store.products.push_back(ReadProduct(entry));
        // insert reports false for an id already in the set. Find stops at the first match, so a
        // second product with that id could never be reached.
        if (!ids.insert(store.products.back().product.id).second)
            entry.Fail("a product id is used twice");
    }
}

const StoreCatalogue& StoreCatalogue::Get()
{
    return *catalogue;
}

// Null for an unknown id. The pointer leads into products, so it holds only as long as that vector
// is not changed.
const StoreProduct* StoreCatalogue::Find(std::string_view id) const
{
    const auto found = std::ranges::find(products, id, [](const StoreProduct& item) { return item.product.id; });
    return found == products.end() ? nullptr : &*found;
}

std::vector<Product> StoreCatalogue::ForTheStore() const
{
    std::vector<Product> list;
    for (const StoreProduct& item : products)
        list.push_back(item.product);
    return list;
}

} // namespace torvask
