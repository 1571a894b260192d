/*
 * Carries a purchase through three steps: Buy checks it and asks the sheet, Pay writes a pending
 * receipt before reporting it, and Confirm removes that receipt, leaving an owned one for a
 * non-consumable. The lasting state is in `receipts`, while `buying` holds back a second purchase
 * as long as a sheet is open. Outcomes reach the callbacks through background tasks. Initialise
 * must come first: without it Buy fails and Owns answers false.
 */
#include "platform/Purchases.h"

#include "platform/BackgroundWork.h"
#include "platform/Network.h"

#include <algorithm>
#include <fmt/core.h>

namespace torvask {
namespace {

// "pending." plus a transaction id holds the product id; "owned." plus a product id holds the
// transaction id.
constexpr std::string_view pendingPrefix = "pending.";
constexpr std::string_view ownedPrefix = "owned.";
constexpr std::string_view counterKey = "transactions";

std::string Key(std::string_view prefix, std::string_view name)
{
    return fmt::format("{}{}", prefix, name);
}

} // namespace

std::string_view NameOf(PurchaseFailure failure)
{
    switch (failure) {
    case PurchaseFailure::Cancelled: return "UserCancelled";
    case PurchaseFailure::Offline: return "NetworkUnavailable";
    case PurchaseFailure::Unavailable: return "ProductUnavailable";
    case PurchaseFailure::AlreadyOwned: return "DuplicateTransaction";
    case PurchaseFailure::StoreBusy: return "ExistingPurchasePending";
    case PurchaseFailure::NotInitialised: return "PurchasingUnavailable";
    }
    return "Unknown";
}

// An unusable file leaves `receipts` empty instead of throwing. Initialise then does nothing, so
// Buy reports NotInitialised.
Purchases::Purchases(const std::string& receiptsFile, BackgroundWork& work, const Network& deviceNetwork)
    : background(work), network(deviceNetwork)
{
    try {
        receipts.emplace(receiptsFile);
    } catch (const StoreError&) {
        receipts.reset();
    }
}

void Purchases::Initialise(std::vector<Product> catalogue)
{
    // A second call would report the pending purchases twice.
    if (initialised || !receipts)
        return;
    products = std::move(catalogue);
    initialised = true;
    // Paid for, and never confirmed: the game must grant them now.
    for (const Transaction& transaction : Pending())
        background.Post([this, transaction] {
            // Looked up when the task runs. With no handler the purchase simply stays pending.
            if (onPurchased)
                onPurchased(transaction);
        });
}

const Product* Purchases::Find(const std::string& productId) const
{
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

void Purchases::Fail(const std::string& product, PurchaseFailure failure)
{
    background.Post([this, product, failure] {
        if (onFailed)
            onFailed(product, failure);
    });
}

void Purchases::Buy(const std::string& productId)
{
    if (!initialised)
        return Fail(productId, PurchaseFailure::NotInitialised);
    const Product* product = Find(productId);
    if (!product || !sheet)
        return Fail(productId, PurchaseFailure::Unavailable);
    if (buying)
        return Fail(productId, PurchaseFailure::StoreBusy);
    // A pass is sold once, also while its first purchase waits to be confirmed.
    const auto pending = Pending();
    if (product->kind == ProductKind::NonConsumable &&
        (Owns(productId) ||
         std::ranges::any_of(pending, [&](const Transaction& open) { return open.product == productId; })))
        return Fail(productId, PurchaseFailure::AlreadyOwned);
    if (!network.IsReachable())
        return Fail(productId, PurchaseFailure::Offline);
    // Set before the sheet is shown, because the sheet may answer within this very call; set
    // afterwards, the flag would stay true and later purchases would fail as StoreBusy.
    buying = true;
    sheet(*product, [this, productId](bool buy) {
        buying = false;
        // The catalogue does not change after Initialise, so the product found above is still
        // there.
        const Product* asked = Find(productId);
        if (!buy)
            return Fail(productId, PurchaseFailure::Cancelled);
        // The connection may have gone while the sheet was open.
        if (!network.IsReachable())
            return Fail(productId, PurchaseFailure::Offline);
        Pay(*asked);
    });
}

void Purchases::Pay(const Product& product)
{
    // With no counter stored yet this gives 0 + 1, so the first id is sandbox-1. Counter and
    // receipt are saved together; after a failed save the raised counter stays in memory, so the
    // next attempt gets a new id.
    const std::int64_t number = std::get<std::int64_t>(receipts->Get(counterKey).value_or(std::int64_t{0})) + 1;
    const Transaction transaction{fmt::format("sandbox-{}", number), product.id};
    receipts->SetInt(counterKey, number);
    receipts->SetString(Key(pendingPrefix, transaction.id), transaction.product);
    if (!receipts->Save()) {
        // Nothing was charged that is not written down.
        receipts->Delete(Key(pendingPrefix, transaction.id));
        return Fail(product.id, PurchaseFailure::Unavailable);
    }
    background.Post([this, transaction] {
        if (onPurchased)
            onPurchased(transaction);
    });
}

bool Purchases::Confirm(const Transaction& transaction)
{
    if (!receipts)
        return false;
    // Confirming a second time changes nothing and counts as success.
    if (!receipts->Has(Key(pendingPrefix, transaction.id)))
        return true;
    // Removing the pending receipt and adding the owned one go into the same Save, so the file
    // cannot end up with neither.
    receipts->Delete(Key(pendingPrefix, transaction.id));
    if (const Product* product = Find(transaction.product); product && product->kind == ProductKind::NonConsumable)
        receipts->SetString(Key(ownedPrefix, transaction.product), transaction.id);
    return receipts->Save();
}

bool Purchases::Owns(const std::string& productId) const
{
    return initialised && receipts && receipts->Has(Key(ownedPrefix, productId));
}

std::vector<std::string> Purchases::Owned() const
{
    std::vector<std::string> owned;
    for (const Product& product : products)
        if (Owns(product.id))
            owned.push_back(product.id);
    return owned;
}

std::vector<Transaction> Purchases::Pending() const
{
    std::vector<Transaction> pending;
    if (!receipts)
        return pending;
    // "pending.sandbox-7" gives the id "sandbox-7". Keys sort as text, so sandbox-10 comes before
    // sandbox-2.
    for (const auto& [key, value] : receipts->Entries(pendingPrefix))
        pending.push_back({key.substr(pendingPrefix.size()), std::get<std::string>(value)});
    return pending;
}

} // namespace torvask
