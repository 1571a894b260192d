/*
 * Checks that messages are matched as whole patterns, that the words in their blanks are
 * translated too, and that English passes through unchanged.
 */
#include "ui/notification/Phrasebook.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

TEST(Phrasebook, TranslatesWholeMessagesAndWhatFillsTheirBlanks)
{
    // "Rare" fills a blank and becomes "Langka", while numbers are carried over. A message the
    // book lacks comes back as it was, braces included.
    for (const auto& [english, indonesian] :
         {std::pair("Inventory is full", "Inventaris penuh"),
          {"Kitsune Bought.", "Kitsune Dibeli."},
          {"Performance Upgraded : Top Speed + 15Kmh", "Performa Meningkat : Kecepatan + 15Kmh"},
          {"Time : 1 Min 5 Secs\n\nBoxes : Rare", "Waktu : 1 Min 5 Dtk\n\nKotak : Langka"},
          {"Not in the book {0}", "Not in the book {0}"}}) {
        EXPECT_EQ(Translated(english, AvailableLanguages::Indonesian), indonesian);
        EXPECT_EQ(Translated(english, AvailableLanguages::English), english);
    }
}

} // namespace
} // namespace torvask
