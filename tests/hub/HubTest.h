// A fixture with the whole game in this process, standing in the main menu, for tests that call the managers directly.
#pragma once

#include "app/Game.h"
#include "client/TempFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace torvask {

class HubTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform.store.SetInt("policy", 1);
        platform.store.SetString("userData", R"({"username": "Ace", "tutorial": {"Mechanic": 1, "MainMenu": 1,
            "Shop": 1, "Garage": 1, "Worldmap": 1, "BasicHUD": 1, "Traffic": 1}})");
        // The story's chapters are read already, so that races start and end as the tests expect.
        platform.store.SetString("storyChapters", "prologue,first_boss,the_heir,finale");
        Scenes::Load("Home");
        Run(2.2f);
        hub = GameManager::instance;
        hub->StartGame();
        Run(1.2f);
        ASSERT_EQ(hub->MState, MenuState::Menu);
    }

    void Run(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds / Time::frameSeconds); ++frame)
            game.RunFrame();
    }

    static bool Shows(std::string_view text)
    {
        return std::ranges::any_of(ui::Ui::Sightings(), [text](const ui::Sighting& seen) {
            return seen.text.find(text) != std::string::npos;
        });
    }

    static bool CanTap(std::string_view name)
    {
        return std::ranges::any_of(ui::Ui::Sightings(),
                                   [name](const ui::Sighting& seen) { return seen.tappable && seen.name == name; });
    }

    TempFolder folder;
    ManualClock clock;
    ManualNetwork network;
    Platform platform{folder.Path(), clock, network};
    Game game{platform, {}};
    GameManager* hub = nullptr;
};

} // namespace torvask
