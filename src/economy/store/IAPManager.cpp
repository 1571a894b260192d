#include "economy/store/IAPManager.h"

#include "data/GlobalUserData.h"
#include "economy/store/StoreCatalogue.h"
#include "engine/core/Log.h"
#include "platform/Store.h"
#include "shell/hub/GameManager.h"
#include "shell/menu/CurrencyManager.h"
#include "shell/notification/NotificationManager.h"

#include <nlohmann/json.hpp>

namespace torvask {

void IAPManager::Created()
{
    purchases.onPurchased = [this](const Transaction& transaction) { OnPurchased(transaction); };
    purchases.onFailed = [this](const std::string& product, PurchaseFailure failure) { OnFailed(product, failure); };
    InitializePurchasing();
}

void IAPManager::InitializePurchasing()
{
    if (IsInitialized())
        return;
    purchases.Initialise(StoreCatalogue::Get().ForTheStore());
    if (!IsInitialized())
        return Log::Warning("In-App Purchasing initialize failed: the store's receipts cannot be read");
    Log::Info("<color=cyan>In-App Purchasing initialize Successfull</color>");
    RefreshOwned();
    // What was granted and confirmed since is no longer pending, and needs no mark.
    std::set<std::string> granted = GrantedTransactions();
    std::set<std::string> pending;
    for (const Transaction& transaction : purchases.Pending())
        pending.insert(transaction.id);
    std::erase_if(granted, [&pending](const std::string& id) { return !pending.contains(id); });
    SaveGrantedTransactions(granted);
}

void IAPManager::RefreshOwned()
{
    const auto list = purchases.Owned();
    owned = {list.begin(), list.end()};
}

void IAPManager::BuyProductID(const std::string& productId, std::function<void()> then)
{
    if (Hub().internetOFF())
        Hub().notification->AlertNotification("Connection Failure");
    if (!IsInitialized())
        return InitializePurchasing();
    const Product* product = purchases.Find(productId);
    if (!product || (product->kind == ProductKind::NonConsumable && IsItemPurchased(productId)))
        return Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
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
    std::set<std::string> granted = GrantedTransactions();
    if (!granted.contains(transaction.id)) {
        const StoreProduct* item = StoreCatalogue::Get().Find(transaction.product);
        if (!item) {
            Log::Warning("A purchase of {}, which the store does not sell, grants nothing", transaction.product);
        } else {
            Grant(*item);
        }
        granted.insert(transaction.id);
        SaveGrantedTransactions(granted);
        // The grant and its mark reach the disk together, or neither does; only then is the store told.
        if (!Hub().userData->SaveLocally()) {
            Log::Warning("The purchase of {} could not be saved, and stays open", transaction.product);
            return;
        }
    }
    purchases.Confirm(transaction);
    granted.erase(transaction.id);
    SaveGrantedTransactions(granted);
    RefreshOwned();
    if (const auto then = afterPurchase.extract(transaction.product))
        then.mapped()();
}

void IAPManager::OnFailed(const std::string& product, PurchaseFailure failure)
{
    Log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", product, NameOf(failure));
    afterPurchase.erase(product);
}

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
    for (const std::string& product : owned)
        if (const StoreProduct* item = StoreCatalogue::Get().Find(product);
            item && item->pass == StorePass::Offer && restoreOffer)
            restoreOffer(product);
    Log::Info("Restore Successful");
}

std::set<std::string> IAPManager::GrantedTransactions() const
{
    std::set<std::string> granted;
    try {
        for (const auto& id : nlohmann::json::parse(store.GetString(grantsKey, "[]")))
            granted.insert(id.get<std::string>());
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The granted purchases could not be read: {}", error.what());
    }
    return granted;
}

void IAPManager::SaveGrantedTransactions(const std::set<std::string>& granted)
{
    if (granted.empty() && !store.Has(grantsKey))
        return;
    store.SetString(grantsKey, nlohmann::json(granted).dump());
}

} // namespace torvask
