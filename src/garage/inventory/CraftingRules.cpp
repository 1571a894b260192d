/*
 * Recipes are read with their part ids already resolved to catalogue entries, and everything after
 * that compares and pays by `partsId`. The two searches return a pointer into the span they were
 * given, null when nothing matches. A found recipe then goes to `CheckCraft`, and `Craft` runs
 * that same check again before it changes the bag. Saving and showing the outcome are left to the
 * caller.
 */
#include "garage/inventory/CraftingRules.h"

#include "data/Catalogue.h"
#include "data/Inventory.h"
#include "engine/content/Content.h"

#include <fmt/core.h>

namespace torvask {

void Read(const ContentNode& node, CraftingRecipeObj& recipe)
{
    const Catalogue& catalogue = Catalogue::Get();
    recipe.part1 = &catalogue.PartAt(node["part1"]);
    recipe.part2 = &catalogue.PartAt(node["part2"]);
    recipe.result = &catalogue.PartAt(node["result"]);
    node.Required("quantity1", recipe.quantity1);
    node.Required("quantity2", recipe.quantity2);
    // A quantity of 0 would make an ingredient free, and one above the cap could never be held.
    if (recipe.quantity1 < 1 || recipe.quantity2 < 1 || recipe.quantity1 > Inventory::maxQuantity ||
        recipe.quantity2 > Inventory::maxQuantity)
        node.Fail("a recipe asks for 1 to 99 of each part");
}

void Read(const ContentNode& node, RecipeBook& book)
{
    node.Required("recipes", book.recipes);
}

namespace {

const Tuning<RecipeBook> book("data/garage/recipes.json");

// A null part matches no id, so an unfilled recipe is passed over instead of dereferenced.
bool Is(const CarParts* part, const std::string& id)
{
    return part && part->partsId == id;
}

} // namespace

const RecipeBook& RecipeBook::Get()
{
    return *book;
}

const CraftingRecipeObj* PreviewRecipe(std::span<const CraftingRecipeObj> recipes, const std::string& box1,
                                       const std::string& box2)
{
    // For a recipe A + B, boxes holding B and A match through the second half of the test;
    // `CraftRecipe` refuses that order.
    for (const CraftingRecipeObj& recipe : recipes)
        if ((Is(recipe.part1, box1) && Is(recipe.part2, box2)) || (Is(recipe.part2, box1) && Is(recipe.part1, box2)))
            return &recipe;
    return nullptr;
}

const CraftingRecipeObj* CraftRecipe(std::span<const CraftingRecipeObj> recipes, const std::string& box1,
                                     const std::string& box2)
{
    for (const CraftingRecipeObj& recipe : recipes)
        if (Is(recipe.part1, box1) && Is(recipe.part2, box2))
            return &recipe;
    return nullptr;
}

CraftCheck CheckCraft(const CraftingRecipeObj& recipe, const Inventory& bag,
                      const std::function<std::string(const CarParts&)>& nameOf)
{
    CraftCheck check;
    // Holding 2 of 5 needed adds the name followed by "x-3". Holding exactly the needed count adds
    // nothing.
    const auto shortOf = [&](const CarParts& part, int needed) {
        const int held = bag.CheckQuantity(part.partsId);
        if (held < needed)
            check.message += fmt::format("{}x{}\n", nameOf(part), held - needed);
    };
    shortOf(*recipe.part1, recipe.quantity1);
    shortOf(*recipe.part2, recipe.quantity2);
    if (!check.message.empty())
        check.outcome = CraftCheck::Outcome::Short;
    else if (bag.CheckQuantity(recipe.result->partsId) >= Inventory::maxQuantity)
        // The result could not be stored: crafting would only burn the ingredients.
        check.outcome = CraftCheck::Outcome::Full;
    return check;
}

bool Craft(const CraftingRecipeObj& recipe, Inventory& bag)
{
    // The names are left blank because the message is dropped. A shortage still shows, as its line
    // holds the count even without a name.
    if (CheckCraft(recipe, bag, [](const CarParts&) { return std::string(); }).outcome != CraftCheck::Outcome::Ready)
        return false;
    bag.AddItem(recipe.result->partsId, 1);
    bag.RemoveItem(recipe.part1->partsId, recipe.quantity1);
    bag.RemoveItem(recipe.part2->partsId, recipe.quantity2);
    return true;
}

} // namespace torvask
