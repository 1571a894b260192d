#include "engine/ui/Immediate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"

#include <gtest/gtest.h>

namespace torvask::ui {
namespace {

TEST(Immediate, APassDrawsWhatItIsToldAndTheNextHidesWhatItNoLongerSays)
{
    Engine engine;
    Ui& interface = engine.Add<Ui>();
    auto& gui = interface.Root().Add<ImmediateLayer>("Gui");
    GuiStyle style;
    style.background = Color(1);
    style.padding[0] = style.padding[1] = 10;

    gui.Begin();
    gui.DrawLabel({{100, 50}, {200, 60}}, "Night", style);
    gui.DrawLabel({{100, 150}, {200, 60}}, "Owl", style);
    gui.End();
    engine.RunFrame();
    EXPECT_EQ(gui.Labels(), 2);
    std::vector<std::string> seen;
    for (const Sighting& sighting : Ui::Sightings())
        if (sighting.name == "Label")
            seen.push_back(sighting.text);
    EXPECT_EQ(seen, (std::vector<std::string>{"Night", "Owl"}));

    // Twice in one frame draws the same; a pass that says less hides the rest.
    for (int pass = 0; pass < 2; ++pass) {
        gui.Begin();
        gui.scale = 2;
        gui.DrawLabel({{100, 50}, {200, 60}}, "Night", style);
        gui.End();
    }
    engine.RunFrame();
    seen.clear();
    for (const Sighting& sighting : Ui::Sightings())
        if (sighting.name == "Label") {
            seen.push_back(sighting.text);
            // Scaled about the top left, inside the padding: x 220 from the left, 100 from the top.
            EXPECT_NEAR(sighting.rect.position.x, 220, 0.5f);
            EXPECT_NEAR(sighting.rect.position.y, 100, 0.5f);
            EXPECT_NEAR(sighting.rect.size.x, 360, 0.5f);
        }
    EXPECT_EQ(seen, (std::vector<std::string>{"Night"}));
}

TEST(Immediate, ATurnAboutAPivotMovesTheMiddleOfWhatIsDrawn)
{
    Engine engine;
    Ui& interface = engine.Add<Ui>();
    auto& gui = interface.Root().Add<ImmediateLayer>("Gui");
    gui.Begin();
    gui.pivot = {100, 100};
    gui.rotation = 90; // clockwise on the screen: what lay right of the pivot now lies below it
    gui.DrawTexture({{140, 90}, {20, 20}}, std::make_shared<Texture>(2, 2));
    gui.End();
    engine.RunFrame();
    int found = 0;
    for (const Sighting& sighting : Ui::Sightings())
        if (sighting.name == "Texture") {
            ++found;
            EXPECT_NEAR(sighting.rect.Centre().x, 100, 0.5f);
            EXPECT_NEAR(sighting.rect.Centre().y, 150, 0.5f);
        }
    EXPECT_EQ(found, 1);
}

} // namespace
} // namespace torvask::ui
