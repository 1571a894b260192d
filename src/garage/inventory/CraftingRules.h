// The rules of crafting: which recipe two parts make, and whether the bag can pay for it and take the result.
#pragma once

#include "data/CarParts.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace torvask {

class Inventory;

/// content/data/garage/recipes.json: `quantity1` of `part1` and `quantity2` of `part2` make one `result`.
struct CraftingRecipeObj {
    const CarParts* part1 = nullptr;
    int quantity1 = 1;
    const CarParts* part2 = nullptr;
    int quantity2 = 1;
    const CarParts* result = nullptr;
};

struct RecipeBook {
    static const RecipeBook& Get();

    std::vector<CraftingRecipeObj> recipes;
};

/// The first recipe of the two parts in either order, as the preview shows it; null when none.
const CraftingRecipeObj* PreviewRecipe(std::span<const CraftingRecipeObj> recipes, const std::string& box1,
                                       const std::string& box2);
/// The first recipe whose first part is in box 1 and second in box 2: the order matters for crafting.
const CraftingRecipeObj* CraftRecipe(std::span<const CraftingRecipeObj> recipes, const std::string& box1,
                                     const std::string& box2);

struct CraftCheck {
    enum class Outcome { Ready, Short, Full };
    Outcome outcome = Outcome::Ready;
    /// For `Short`: a line for each part that is short, with the count held minus the count needed.
    std::string message;
};

/// May the bag pay for the recipe and take one more of its result? Changes nothing.
CraftCheck CheckCraft(const CraftingRecipeObj& recipe, const Inventory& bag,
                      const std::function<std::string(const CarParts&)>& nameOf);
/// Takes the ingredients and adds the result, when `CheckCraft` says it is ready; says whether it did.
bool Craft(const CraftingRecipeObj& recipe, Inventory& bag);

} // namespace torvask
