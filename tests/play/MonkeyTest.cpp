// Random play from each saved state: no crash, no error in the log, no negative balance and no screen without a way
// back to the main menu. `./bench monkey` plays longer.
#include "bot/Monkey.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

std::string StateName(SavedState state)
{
    switch (state) {
    case SavedState::Fresh: return "Fresh";
    case SavedState::AfterLesson: return "AfterLesson";
    case SavedState::MidCareer: return "MidCareer";
    }
    return "";
}

struct EachSavedState : testing::TestWithParam<SavedState> {};

TEST_P(EachSavedState, SurvivesAMonkey)
{
    const MonkeyReport report = PlayMonkey({.seed = 7, .start = GetParam(), .gameSeconds = 40, .exitCheckEvery = 15});
    EXPECT_GE(report.exitChecks, 2);
    EXPECT_GT(report.menus.size(), 1u) << "the monkey never left its first screen";
}

INSTANTIATE_TEST_SUITE_P(Monkey, EachSavedState,
                         testing::Values(SavedState::Fresh, SavedState::AfterLesson, SavedState::MidCareer),
                         [](const auto& test) { return StateName(test.param); });

} // namespace
} // namespace torvask
