// Crafting: which recipe two boxes make, and that a craft that cannot be paid for or stored takes nothing.
#include "data/Inventory.h"
#include "garage/inventory/CraftingRules.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// The recipe turns three plugs and two oils into one piston. It points into parts, so parts must
// be declared first and must not grow or be reassigned.
struct Bench : testing::Test {
    std::vector<CarParts> parts{{.partsId = "plug", .partsName = {.english = "Spark Plug"}},
                                {.partsId = "oil", .partsName = {.english = "Synthetic Oil"}},
                                {.partsId = "piston", .partsName = {.english = "Forged Piston"}}};
    std::vector<CraftingRecipeObj> recipes{{&parts[0], 3, &parts[1], 2, &parts[2]}};
    IdMap<int> counts;
    // Works on counts itself, so a test can clear or compare the stock through counts.
    Inventory bag{counts, parts, {}};

    CraftCheck Check() const
    {
        return CheckCraft(recipes[0], bag, [](const CarParts& part) { return part.partsName.english; });
    }
};

// Results are compared by address: a match is the recipe in the list itself, and no match is null.
TEST_F(Bench, ThePreviewTakesEitherOrderButCraftingOnlyTheRecipesOwn)
{
    EXPECT_EQ(PreviewRecipe(recipes, "plug", "oil"), &recipes[0]);
    EXPECT_EQ(PreviewRecipe(recipes, "oil", "plug"), &recipes[0]);
    EXPECT_EQ(CraftRecipe(recipes, "plug", "oil"), &recipes[0]);
    EXPECT_EQ(CraftRecipe(recipes, "oil", "plug"), nullptr);
    EXPECT_EQ(PreviewRecipe(recipes, "plug", "piston"), nullptr);
}

TEST_F(Bench, ACraftThatCannotBePaidOrStoredTakesNothing)
{
    struct Case {
        const char* what;
        int plugs, oil, pistons;
        CraftCheck::Outcome outcome;
        const char* message;
    };
    // Each missing part gives a line with its shortfall: 1 plug of 3 reads x-2, and a part there
    // is enough of gives none. In the last case the ingredients suffice, but 99 pistons leave no
    // room for another.
    const Case cases[] = {
        {"short of the first part only", 1, 2, 0, CraftCheck::Outcome::Short, "Spark Plugx-2\n"},
        {"short of both", 0, 1, 0, CraftCheck::Outcome::Short, "Spark Plugx-3\nSynthetic Oilx-1\n"},
        {"the result is already full", 3, 2, 99, CraftCheck::Outcome::Full, ""},
    };
    for (const Case& each : cases) {
        counts = {};
        bag.AddItem("plug", each.plugs);
        bag.AddItem("oil", each.oil);
        bag.AddItem("piston", each.pistons);
        // Taken after the adds, so only what Craft does can make a difference.
        const IdMap<int> before = counts;
        const CraftCheck check = Check();
        EXPECT_EQ(check.outcome, each.outcome) << each.what;
        EXPECT_EQ(check.message, each.message) << each.what;
        // Craft has to refuse by itself, not rely on its caller having checked first.
        EXPECT_FALSE(Craft(recipes[0], bag)) << each.what;
        EXPECT_EQ(counts, before) << each.what << ": nothing taken";
    }
}

TEST_F(Bench, ACraftTakesTheIngredientsAndAddsOne)
{
    bag.AddItem("plug", 4);
    bag.AddItem("oil", 2);
    // One below the limit of 99, so the result just fits.
    bag.AddItem("piston", 98);
    ASSERT_EQ(Check().outcome, CraftCheck::Outcome::Ready);
    EXPECT_TRUE(Craft(recipes[0], bag));
    EXPECT_EQ(bag.CheckQuantity("plug"), 1);
    EXPECT_EQ(bag.CheckQuantity("oil"), 0);
    EXPECT_EQ(bag.CheckQuantity("piston"), 99);
    // One plug is left and the pistons are now full, so both refusals apply and the shortage is
    // the one reported.
    EXPECT_EQ(Check().outcome, CraftCheck::Outcome::Short);
}

TEST(Recipes, EveryRecipeOfTheGameMakesSomethingElse)
{
    const RecipeBook& book = RecipeBook::Get();
    // An empty or barely loaded book would otherwise pass the loop unnoticed.
    ASSERT_GE(book.recipes.size(), 10u);
    for (const CraftingRecipeObj& recipe : book.recipes) {
        EXPECT_NE(recipe.result, recipe.part1);
        EXPECT_NE(recipe.result, recipe.part2);
        EXPECT_NE(recipe.part1, recipe.part2);
    }
}

} // namespace
} // namespace torvask
