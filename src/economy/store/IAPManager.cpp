/*
 * Connects to the device's store, turns the transactions it reports into grants, and keeps a mark
 * for each so that a repeated report can be told from a new one. Connecting also refreshes the
 * owned products, converts the older list and drops marks that no pending transaction needs.
 * BuyProductID only starts a purchase; its outcome comes back later through OnPurchased or
 * OnFailed. Offer bundles go out through the grantOffer and restoreOffer hooks, so the offers'
 * rules stay out of this class.
 */
#include "economy/store/IAPManager.h"

#include "data/GlobalUserData.h"
#include "economy/store/StoreCatalogue.h"
#include "engine/core/Log.h"
#include "hub/GameManager.h"
#include "platform/Store.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CurrencyManager.h"

#include <nlohmann/json.hpp>

namespace torvask {
namespace {

// Transaction "T1" under grantPrefix becomes "purchaseGrants.T1". Both prefixes end in a dot and
// the older list's key has none, so that list never turns up among the marks.
std::string Mark(std::string_view prefix, const std::string& transaction)
{
    return fmt::format("{}{}", prefix, transaction);
}

// A pass that the receipts alone keep puts nothing in the record, so granting it again does no harm.
bool KeptByReceiptsAlone(const std::string& product)
{
    // A product missing from the catalogue answers false, so ReadOlderGrants treats it as one that
    // could do harm if granted again.
    const StoreProduct* item = StoreCatalogue::Get().Find(product);
    return item && (item->pass == StorePass::Vip || item->pass == StorePass::NoAds);
}

} // namespace

void IAPManager::Created()
{
    // The callbacks are set before connecting, so a purchase reported as soon as the store is up
    // finds its handler.
    purchases.onPurchased = [this](const Transaction& transaction) { OnPurchased(transaction); };
    purchases.onFailed = [this](const std::string& product, PurchaseFailure failure) { OnFailed(product, failure); };
    InitializePurchasing();
}

// Also called from BuyProductID to try again after a failed start; the check below makes further
// calls harmless once connected.
void IAPManager::InitializePurchasing()
{
    if (IsInitialized())
        return;
    purchases.Initialise(StoreCatalogue::Get().ForTheStore());
    if (!IsInitialized())
        return Log::Warning("In-App Purchasing initialize failed: the store's receipts cannot be read");
    Log::Info("<color=cyan>In-App Purchasing initialize Successfull</color>");
    RefreshOwned();
    const std::vector<Transaction> pending = purchases.Pending();
    // Writes marks for pending transactions only, so the sweep that follows leaves them in place.
    ReadOlderGrants(pending);
    // What was confirmed since is no longer pending, and needs no mark.
    for (const std::string_view prefix : {grantPrefix, heldPrefix})
        for (const auto& [key, value] : store.Entries(prefix))
            if (std::ranges::none_of(pending, [&](const Transaction& open) { return key == Mark(prefix, open.id); }))
                store.Delete(key);
}

// Replaces the whole set, so a product that has gone from the receipts is no longer owned either.
void IAPManager::RefreshOwned()
{
    const auto list = purchases.Owned();
    owned = {list.begin(), list.end()};
}

void IAPManager::BuyProductID(const std::string& productId, std::function<void()> then)
{
    if (Hub().internetOFF())
        Hub().notification->AlertNotification("Connection Failure");
    // Without a connection the press only tries to connect. Nothing is bought and `then` is
    // dropped, so the player has to press again.
    if (!IsInitialized())
        return InitializePurchasing();
    const Product* product = purchases.Find(productId);
    // Ownership refuses only products kept for good; the others can be bought any number of times.
    if (!product || (product->kind == ProductKind::NonConsumable && IsItemPurchased(productId)))
        return Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    // Tested before afterPurchase is touched, so a press during a running purchase cannot replace
    // or erase an action that is still waiting.
    if (purchases.IsBuying())
        return;
    // Kept by product, so that a purchase that completes late runs its own button's action and no other's.
    if (then)
        afterPurchase[productId] = std::move(then);
    else
        afterPurchase.erase(productId);
    purchases.Buy(productId);
}

std::string IAPManager::LocalizedPrize(const std::string& productId) const
{
    const Product* product = IsInitialized() ? purchases.Find(productId) : nullptr;
    return product ? product->priceText : "$0";
}

void IAPManager::OnPurchased(const Transaction& transaction)
{
    // Looked at before the grant mark, so a purchase in doubt reaches neither Grant nor Confirm.
    if (store.Has(Mark(heldPrefix, transaction.id))) {
        Log::Warning("Whether the purchase {} ({}) was granted cannot be told: it is left unconfirmed",
                     transaction.product, transaction.id);
        afterPurchase.erase(transaction.product);
        return;
    }
    const std::string mark = Mark(grantPrefix, transaction.id);
    // A transaction that has its mark goes straight to the confirmation, which is how one that
    // could not be confirmed earlier is finished.
    if (!store.Has(mark)) {
        const StoreProduct* item = StoreCatalogue::Get().Find(transaction.product);
        if (!item) {
            // There is no return here: the transaction is still marked, saved and confirmed, so it
            // does not stay pending over a product nobody can grant.
            Log::Warning("A purchase of {}, which the store does not sell, grants nothing", transaction.product);
        } else {
            Grant(*item);
        }
        store.SetString(mark, transaction.product);
        // The grant and its mark reach the disk together, or neither does; only then is the store told.
        if (!Hub().userData->SaveLocally()) {
            Log::Warning("The purchase of {} could not be saved, and stays open", transaction.product);
            return;
        }
    }
    // The mark goes once the store has the confirmation on its disk: until then the purchase may be reported again.
    if (purchases.Confirm(transaction))
        store.Delete(mark);
    else
        Log::Warning("The confirmation of {} could not be written; the purchase is confirmed at the next start",
                     transaction.id);
    // Comes before the action below, so that code asking about a pass that was just bought already
    // sees it as owned.
    RefreshOwned();
    // The action is taken out of the map before it runs. It runs once, and may itself store a new
    // action for the same product.
    if (const auto then = afterPurchase.extract(transaction.product))
        then.mapped()();
}

void IAPManager::OnFailed(const std::string& product, PurchaseFailure failure)
{
    Log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", product, NameOf(failure));
    afterPurchase.erase(product);
}

// Each field is handled on its own, so one product can carry currency, a key and a pass together.
// Nothing here stops a second grant; that rests on the mark checked in OnPurchased.
void IAPManager::Grant(const StoreProduct& item)
{
    GlobalUserData& userData = *Hub().userData;
    if (item.credit > 0) {
        Hub().currency->SetCredit(userData.Credit(), item.credit);
        userData.AddCredit(item.credit);
        Log::Info("Credit : {} Added", item.credit);
    }
    if (item.blitz > 0) {
        Hub().currency->SetBlitz(userData.Blitz(), item.blitz);
        userData.AddBlitz(item.blitz);
        Log::Info("Blitz : {} Added", item.blitz);
    }
    if (item.key != LootBoxType::None)
        userData.data.AddLootboxesKey(item.key, 1);
    // The two passes are only logged, because ownership is read from the receipts through `owned`.
    // An offer has a bundle, which the hook hands over.
    switch (item.pass) {
    case StorePass::Vip: Log::Info("Vip Member Succesful"); break;
    case StorePass::NoAds: Log::Info("Remove Ads Successful"); break;
    case StorePass::Offer:
        if (grantOffer)
            grantOffer(item.product.id);
        break;
    case StorePass::None: break;
    }
}

void IAPManager::Restore()
{
    if (!IsInitialized())
        return Log::Info("Restore Failed");
    RefreshOwned();
    // Passes need nothing more than the refreshed set. Only offers have something to put back into
    // the record.
    for (const std::string& product : owned)
        if (const StoreProduct* item = StoreCatalogue::Get().Find(product);
            item && item->pass == StorePass::Offer && restoreOffer)
            restoreOffer(product);
    Log::Info("Restore Successful");
}

// Sorts each pending transaction: one on the list gets a grant mark, one missing from a damaged
// list is held unless the receipts alone keep it, and one missing from a whole list gets no mark
// and is granted as usual.
void IAPManager::ReadOlderGrants(const std::vector<Transaction>& pending)
{
    if (!store.Has(olderGrantsKey))
        return;
    // Every id that can still be read counts; when anything could not be, an open purchase that is not among them
    // may have been granted all the same.
    const std::string text = store.GetString(olderGrantsKey);
    std::set<std::string> granted;
    // A value stored as anything but a string counts as damaged, even if its text happens to
    // parse.
    bool whole = std::holds_alternative<std::string>(*store.Get(olderGrantsKey));
    try {
        const nlohmann::json list = nlohmann::json::parse(text);
        whole = whole && list.is_array();
        // A value that is not an array gives no rounds at all. For ["a", 5] the id "a" is kept and
        // the list counts as damaged, so a pending "a" is marked as granted while a pending "b" is
        // held.
        for (const nlohmann::json& id : list.is_array() ? list : nlohmann::json::array()) {
            if (id.is_string())
                granted.insert(id.get<std::string>());
            else
                whole = false;
        }
    } catch (const nlohmann::json::exception&) {
        whole = false;
    }
    if (!whole)
        Log::Warning("The list of granted purchases is damaged: {}", text);
    for (const Transaction& open : pending) {
        if (granted.contains(open.id)) {
            store.SetString(Mark(grantPrefix, open.id), open.product);
        } else if (!whole && !KeptByReceiptsAlone(open.product)) {
            Log::Warning("The purchase {} ({}) is held: it may have been granted", open.product, open.id);
            store.SetString(Mark(heldPrefix, open.id), open.product);
        }
    }
    // Removed last, after the marks that replace it are written. From then on the check at the top
    // ends this method at once.
    store.Delete(olderGrantsKey);
}

} // namespace torvask
