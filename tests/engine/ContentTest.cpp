/*
 * Feeds faulty car lists to the content reader and checks that each raises a ContentError whose
 * message starts with the file name and the place of the mistake.
 */
#include "engine/content/Content.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

TEST(Content, EveryMistakeNamesTheFileAndThePlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[{\"top\": 1},\n {\"top\": }]", "cars.json: parse error at line 2"},
        {R"([{"top": 1}, {}])", "cars.json: /1: missing key \"top\""},
        {R"([{"top": 1.5}])", "cars.json: /0/top: expected a whole number"},
        {R"([{"top": 1, "tpo": 2}])", "cars.json: /0/tpo: unknown key"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [text = text] {
            const ContentFile file = ContentFile::FromText("cars.json", text);
            for (const ContentNode& car : file.Root().Items())
                car.Get<int>("top");
            // Comes after the reads, for a key counts as known once it was asked for: "top" was,
            // "tpo" was not.
            file.RejectUnknownKeys();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
    }
}

} // namespace
} // namespace torvask
