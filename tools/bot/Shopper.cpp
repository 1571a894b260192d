/*
 * Runs shopping errands by tapping named widgets and reading the texts on the screen. Each public
 * errand enters a menu from the main menu, buys, and goes back there. Upgrades and kits share
 * BuyAtCounter, which reads the requirement panel, has BuyParts fetch what is missing from the
 * item shop, and then returns to the panel to buy. The errands depend on which screen is showing,
 * so every path must leave the screen that the next tap expects.
 */
#include "bot/Shopper.h"

#include "bot/Steps.h"

#include <algorithm>
#include <optional>

namespace torvask {
namespace {

constexpr double fadeSeconds = 0.4;
constexpr double alertSeconds = 3.6;
constexpr int mostCars = 20;
constexpr int mostScrolls = 20;

/// The first whole number in the text, or 0.
int NumberIn(const std::string& text)
{
    const std::size_t start = text.find_first_of("0123456789");
    // Reading stops at the first character that is not a digit, so "3/5" gives 3.
    return start == std::string::npos ? 0 : std::stoi(text.substr(start));
}

bool SameName(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

/// A cell's name comes before its buy button in the list, and that before its price.
std::optional<SeenWidget> BuyButtonOf(const std::string& part, const std::vector<SeenWidget>& seen)
{
    const auto name = std::ranges::find_if(seen, [&](const auto& w) { return w.name == "ItemName" && w.text == part; });
    const auto nextCell = std::ranges::find(name, seen.end(), "Item", &SeenWidget::name);
    const auto button = std::ranges::find(name, nextCell, "Buy", &SeenWidget::name);
    const auto price = std::ranges::find(button, nextCell, "ItemPrice", &SeenWidget::name);
    // Each search ends at the next cell, so a part never gets its neighbour's button. A missing
    // name, button or price leaves `price` at `nextCell`, and testing that first keeps `button`
    // from being dereferenced at the end of the list.
    if (price == nextCell || !button->tappable)
        return std::nullopt;
    SeenWidget found = *button;
    found.text = price->text;
    return found;
}

} // namespace

void Shopper::Press(const std::string& button, std::size_t index)
{
    game.Tap(button, index);
    game.Wait(fadeSeconds);
}

void Shopper::Enter(const std::string& button, const std::string& menu)
{
    game.Tap(button);
    ArriveAt(game, menu);
}

void Shopper::LeaveShop()
{
    Press("BackToShop");
    Enter("CloseMenuShop", "Menu");
}

bool Shopper::Confirm()
{
    const bool asked = game.CanTap("Proceed");
    if (asked)
        Press("Proceed");
    // Checked whether or not there was a prompt, because a lack of currency can also show after
    // the yes. The alert is closed here so that it does not stay over the buttons tapped next.
    if (game.CanTap("CloseAlertCurrency")) {
        Press("CloseAlertCurrency");
        return false;
    }
    if (!asked)
        game.Wait(alertSeconds);
    return asked;
}

bool Shopper::Upgrade(Statistic statistic)
{
    // The statistic's value serves as the index of its button, so the order of the enum must match
    // the order of the buttons on the screen.
    Enter("ShopMenu", "Shop");
    const bool bought = BuyAtCounter(
        {"ShopPerformance", "OpenRequirementPerformance", static_cast<std::size_t>(statistic), "SwitchEngineParts"});
    LeaveShop();
    return bought;
}

bool Shopper::FitKit(std::size_t stage)
{
    Enter("ShopMenu", "Shop");
    bool fitted = BuyAtCounter({"ShopVisual", "ChooseVisualStage", stage, "SwitchVisualParts"});
    // A failed purchase may mean that the kit is owned already, so the screen decides: the kit
    // counts as fitted if a "Worn" mark stands over or under its card. For a card 200 wide centred
    // on 300, that is a mark centred between 200 and 400.
    if (!fitted && game.CanTap("ChooseVisualStage")) {
        game.Wait(alertSeconds);
        const SeenWidget card = game.Buttons("ChooseVisualStage").at(stage);
        fitted = std::ranges::any_of(game.Widgets(), [&card](const SeenWidget& seen) {
            return seen.name == "Worn" && std::abs(seen.CentreX() - card.CentreX()) < card.width / 2;
        });
    }
    LeaveShop();
    return fitted;
}

bool Shopper::WearLivery(std::size_t position)
{
    Enter("ShopMenu", "Shop");
    Press("ShopLivery");
    Press("ChooseLivery", position);
    const SeenWidget card = game.Buttons("ChooseLivery").at(position);
    // Stays true when no buy button lines up with the card: the tap on the card was then enough.
    bool worn = true;
    for (const SeenWidget& buy : game.Buttons("Buy")) {
        if (std::abs(buy.CentreX() - card.CentreX()) < card.width / 2) {
            game.TapAt(buy.CentreX(), buy.CentreY());
            game.Wait(fadeSeconds);
            worn = Confirm();
        }
    }
    LeaveShop();
    return worn;
}

bool Shopper::BuyAndSelectCar(const std::string& name)
{
    Enter("SelectVehicleMenu", "VehicleSelect");
    for (int page = 0; !SameName(game.TextOf("VehicleName"), name); ++page) {
        // Bounds the paging, since the loop would otherwise never end for a name that is not on
        // sale.
        if (page == mostCars)
            game.Fail("the dealership has no car named " + name);
        Press("NextCar");
    }
    // An empty price marks a car that is owned already.
    bool owned = game.TextOf("CarPrice").empty();
    if (!owned) {
        Press("SelectCar");
        owned = Confirm();
    }
    // After a purchase "SelectCar" is pressed a second time: the first press bought the car, this
    // one chooses it and leads to the main menu.
    Enter(owned ? "SelectCar" : "CloseVehicleMenu", "Menu");
    return owned;
}

bool Shopper::BuyAtCounter(const Counter& counter)
{
    const auto openPanel = [&] {
        Press(counter.shop);
        Press(counter.button, counter.index);
        return game.CanTap("CloseRequirement");
    };
    if (!openPanel())
        return false;
    // What is left for parts once the upgrade itself and the reserve are set aside: 5000 credit, a
    // price of 3000 and a reserve of 500 leave 1500. Both this and the missing parts are read
    // while the panel is still open.
    const int budget = NumberIn(game.TextOf("UserCredit")) - NumberIn(game.TextOf("RequiredCredit")) - reserve;
    const std::vector<MissingPart> missing = ReadMissingParts();
    if (budget < 0) {
        Press("CloseRequirement");
        return false;
    }
    if (!missing.empty()) {
        Press("CloseRequirement");
        Press("BackToShop");
        if (!BuyParts(missing, counter.partsTab, budget))
            return false;
        Press("BackToShop");
        // The panel had to be closed to reach the item shop, so it is opened again for the
        // purchase itself.
        openPanel();
    }
    Press("ProceedUpgrade");
    const bool bought = Confirm();
    if (game.CanTap("CloseRequirement"))
        Press("CloseRequirement");
    return bought;
}

std::vector<Shopper::MissingPart> Shopper::ReadMissingParts()
{
    std::vector<MissingPart> missing;
    std::string name;
    for (const SeenWidget& seen : game.Widgets()) {
        if (seen.name == "RequiredName")
            name = seen.text;
        if (seen.name != "RequiredQty")
            continue;
        // "2/5" means two owned of five needed, so the part is short by 3. The text must contain
        // the slash, as substr throws without it. The name comes from the last "RequiredName" seen
        // before the quantity.
        const int shortBy = NumberIn(seen.text.substr(seen.text.find('/'))) - NumberIn(seen.text);
        if (shortBy > 0)
            missing.push_back({name, shortBy});
    }
    return missing;
}

bool Shopper::BuyParts(const std::vector<MissingPart>& parts, const std::string& tab, int budget)
{
    Press("ShopItem");
    // Prices everything before buying anything, so that an errand that is too dear spends nothing.
    // With a budget of 1500, three parts at 200 and two at 400 leave 100.
    for (const MissingPart& part : parts)
        budget -= part.quantity * NumberIn(FindOnShelf(part.name, tab).text);
    if (budget < 0)
        return false;
    for (const MissingPart& part : parts) {
        // Looked up again because each search moves the list. One lookup then serves the whole
        // quantity, as the list is not scrolled between purchases.
        const SeenWidget buy = FindOnShelf(part.name, tab);
        for (int bought = 0; bought < part.quantity; ++bought) {
            game.TapAt(buy.CentreX(), buy.CentreY());
            game.Wait(fadeSeconds);
            // The budget covered the parts, so a refusal here is a failure of the run and not a
            // plain false.
            if (!Confirm())
                game.Fail("could not buy " + part.name);
        }
    }
    return true;
}

SeenWidget Shopper::FindOnShelf(const std::string& part, const std::string& tab)
{
    // The tab's button also takes the list back to its top.
    Press(tab);
    game.Wait(fadeSeconds);
    const float x = static_cast<float>(game.Options().width) / 2;
    const auto height = static_cast<float>(game.Options().height);
    // Each round drags the list up by 45% of the screen's height, less than a full screen, so that
    // cells are not skipped.
    for (int scroll = 0; scroll < mostScrolls; ++scroll) {
        if (const auto button = BuyButtonOf(part, game.Widgets()))
            return *button;
        // The finger rests before it lifts, so that the list does not glide on.
        game.Touch("down", x, height * 0.85f);
        game.WaitFrames(1);
        game.Touch("move", x, height * 0.4f);
        game.Wait(fadeSeconds);
        game.Touch("up", x, height * 0.4f);
        game.Wait(1);
    }
    // Fail must not return, as the function has no button left to give.
    game.Fail("the item shop does not sell " + part);
}

} // namespace torvask
