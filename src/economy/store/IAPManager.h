// What the player buys in the device's store: it registers the products, starts purchases, grants each one that the
// store reports paid, and says what the player owns for good.
//
// A purchase is granted, then saved with its transaction's mark, and only then confirmed to the store. So a game killed
// on the way is granted the purchase at its next start, and one killed after the save is not granted it twice.
//
// The mark is a key of its own in the player's store, "purchaseGrants.<transaction>", and the key being there is what
// counts: a damaged value is still a mark. A purchase that the game cannot tell was granted is neither granted nor
// confirmed, so the store gives the money back in its own time.
#pragma once

#include "engine/scene/Component.h"
#include "platform/Purchases.h"

#include <functional>
#include <map>
#include <set>
#include <string>

namespace torvask {

class Store;
struct StoreProduct;

class IAPManager : public Component {
public:
    static constexpr const char* vipProduct = "vip.member";
    static constexpr const char* noAdsProduct = "removeads";
    /// Marks the transaction after it: granted and saved, and perhaps not confirmed yet.
    static constexpr std::string_view grantPrefix = "purchaseGrants.";
    /// Marks the transaction after it: whether it was granted cannot be told.
    static constexpr std::string_view heldPrefix = "purchaseHeld.";
    /// Older saves kept every mark in one list here: a JSON array of transaction ids. It is read once, and replaced.
    static constexpr const char* olderGrantsKey = "purchaseGrants";

    IAPManager(Purchases& service, Store& saves) : purchases(service), store(saves) {}

    /// The products kept for good, as the store's receipts hold them. Empty while no store is connected.
    std::set<std::string> owned;
    /// Grants an offer's bundle: set by the offers. The purchase waits for it when a product of the offers is paid.
    std::function<void(const std::string& product)> grantOffer;
    /// Gives back an offer's car and its visuals after a reset: set by the offers.
    std::function<void(const std::string& product)> restoreOffer;

    void InitializePurchasing();
    bool IsInitialized() const { return purchases.IsInitialised(); }
    /// Starts a purchase. `then` runs once it has been granted, and is dropped when it fails. Nothing happens for a
    /// product that is owned already or that the store does not sell.
    void BuyProductID(const std::string& productId, std::function<void()> then = {});
    bool IsItemPurchased(const std::string& productId) const { return owned.contains(productId); }
    bool VIP_Pass() const { return IsItemPurchased(vipProduct); }
    /// No adverts between races.
    bool NoInterstitials() const { return VIP_Pass() || IsItemPurchased(noAdsProduct); }
    /// "$0" while the store is not connected.
    std::string LocalizedPrize(const std::string& productId) const;
    const Product* ProductData(const std::string& productId) const { return purchases.Find(productId); }
    /// Grants again what a receipt keeps (an offer's car and its visuals); the currency is not given twice.
    void Restore();

    void Created() override;

private:
    void OnPurchased(const Transaction& transaction);
    void OnFailed(const std::string& product, PurchaseFailure failure);
    void Grant(const StoreProduct& item);
    /// Turns the older list into marks; a pending purchase that a damaged list may have held is held.
    void ReadOlderGrants(const std::vector<Transaction>& pending);
    void RefreshOwned();

    Purchases& purchases;
    Store& store;
    std::map<std::string, std::function<void()>> afterPurchase;
};

} // namespace torvask
