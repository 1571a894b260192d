// The device's store, where the player pays for products. Ours is a sandbox, as a phone's test store is: it asks the
// player on a sheet of the game's own, charges nothing, and keeps its receipts in a file of its own, apart from the
// player's record, so that they outlive a reset of the game.
//
// A purchase is paid, then reported, and stays pending until the game confirms it; the game confirms only once it
// has granted the purchase and saved the grant. A pending purchase is reported again at every start until then.
#pragma once

#include "platform/Store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class BackgroundWork;
class Network;

enum class ProductKind { Consumable, NonConsumable };

struct Product {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    /// As the store shows it, "$4.99".
    std::string priceText;
    /// "USD".
    std::string isoCode;
    /// The price as a decimal number, in hundredths: 499.
    std::int64_t cents = 0;
};

struct Transaction {
    std::string id;
    std::string product;
};

enum class PurchaseFailure { Cancelled, Offline, Unavailable, AlreadyOwned, StoreBusy, NotInitialised };

std::string_view NameOf(PurchaseFailure failure);

class Purchases {
public:
    /// The receipts are kept in `receiptsFile`. Results come back through `work`, never inside the call.
    Purchases(const std::string& receiptsFile, BackgroundWork& work, const Network& network);

    // Told on the main thread.
    std::function<void(const Transaction&)> onPurchased;
    std::function<void(const std::string& product, PurchaseFailure)> onFailed;
    /// The sandbox's own sheet: shows the product, and answers true for Buy and false for Cancel. Without one, no
    /// purchase can be made.
    std::function<void(const Product&, std::function<void(bool buy)> answer)> sheet;

    /// The products the game sells. Pending purchases are reported once it is done.
    void Initialise(std::vector<Product> catalogue);
    bool IsInitialised() const { return initialised; }
    const Product* Find(const std::string& productId) const;

    /// Asks the sheet, and reports the purchase or its failure. One purchase at a time.
    void Buy(const std::string& productId);
    bool IsBuying() const { return buying; }
    /// The game has granted it and saved the grant. A consumable is then used up; a non-consumable's receipt stays.
    /// False when that could not be written: the purchase is then pending again at the next start.
    bool Confirm(const Transaction& transaction);

    /// A receipt for the product: a confirmed non-consumable.
    bool Owns(const std::string& productId) const;
    /// The products that the receipts hold, in the catalogue's order.
    std::vector<std::string> Owned() const;
    std::vector<Transaction> Pending() const;

    /// The receipts' file could not be read or written: purchases are refused.
    bool Broken() const { return !receipts; }

private:
    void Fail(const std::string& product, PurchaseFailure failure);
    void Pay(const Product& product);

    std::optional<Store> receipts;
    BackgroundWork& background;
    const Network& network;
    std::vector<Product> products;
    bool initialised = false;
    bool buying = false;
};

} // namespace torvask
