// The player's car and the rival in a real race scene, put into the situations that are hard to reach by driving.
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/CarEngine.h"
#include "race/driving/PlayerHandler.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalCar.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "shell/HubTest.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {
namespace {

class RaceCarTest : public HubTest {
protected:
    // A duel on an empty road that never bends.
    void SetUp() override
    {
        HubTest::SetUp();
        hub->worldMap->Select(*hub->worldMap->FindRacePoint("Point 1-1B"));
        hub->worldMap->Race();
        for (int frame = 0; frame < 2000 && !RaceIsOn(); ++frame)
            game.RunFrame();
        ASSERT_TRUE(RaceIsOn());
        car = hub->playerHandler;
        score = car->scoreSystem;
        rival = hub->rivalHandler;
        PlaceRival({3, 0, 200});
        Cruise(5);
    }

    void Cruise(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            hub->CState = CurvedHandlerState::Idle;
            game.RunFrame();
        }
    }

    // Holds a drift while something keeps the car in its lane.
    void DriftFor(float seconds)
    {
        Input& input = Engine::Get<Input>();
        input.FeedTouch(0, Input::FingerAction::Down, {1100, 400});
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
            KeepInLane();
        }
        input.FeedTouch(0, Input::FingerAction::Up, {1100, 400});
        for (int frame = 0; frame < 60 && score->timerHide == 0; ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
        }
    }

    void KeepInLane()
    {
        Object& root = car->GetObject();
        root.SetPosition({-1.5f, root.Position().y, root.Position().z});
    }

    void PlaceRival(Vec3 fromPlayer) { hub->rivalCar->SetPosition(car->GetObject().Position() + fromPlayer); }

    PlayerHandler* car = nullptr;
    PlayerScoreSystem* score = nullptr;
    RivalAI* rival = nullptr;
};

TEST_F(RaceCarTest, AChainOutlivesAShortPauseAndDrainsAfterALongOne)
{
    DriftFor(4);
    const int base = score->bufferedDriftScore;
    EXPECT_EQ(score->driftMultiplier, 2);
    Cruise(1.3f);
    DriftFor(2);
    EXPECT_EQ(score->driftMultiplier, 3);
    EXPECT_EQ(score->chainedDrift, score->driftScore - base);

    Cruise(15);
    EXPECT_EQ(score->driftMultiplier, 1);
    EXPECT_TRUE(score->breakDrift);
    EXPECT_EQ(score->bufferedDriftScore, score->driftScore);
}

TEST_F(RaceCarTest, BonusesStackAndAWallBreaksTheChainAndSlowsTheCar)
{
    DriftFor(4);
    const int before = score->driftScore;
    score->SetBonusScore(2000);
    score->SetBonusScore(2000);
    EXPECT_EQ(score->driftScore, before + 2000 + 4000);

    car->carEngine->sideways = -9;
    Cruise(2);
    EXPECT_EQ(score->driftMultiplier, 1);
    EXPECT_EQ(score->bonusScore, 0);
    EXPECT_GT(car->GetObject().Position().x, -6);
    EXPECT_LT(car->accel, 0.6f * car->topSpeed);
    EXPECT_FALSE(car->isHitSomething);
}

TEST_F(RaceCarTest, ThePlayersTotalBrakeLeavesTheRivalsCooldownAlone)
{
    Tweens::Field(*rival, rival->accel, 5, 1).SetId("cooldown");
    car->TotalBrake();
    EXPECT_TRUE(Tweens::IsActive("cooldown"));

    car->allowedToUseNitro = true;
    Cruise(1.1f);
    car->UseNitro();
    EXPECT_FALSE(car->NosIsOn);
    EXPECT_FLOAT_EQ(car->accel, 0.5f * car->topSpeed);
    Cruise(car->brakeDuration + 1);
    car->UseNitro();
    EXPECT_TRUE(car->NosIsOn);
}

TEST_F(RaceCarTest, ThePlayerDraftsBehindTheRivalWhoBoostsOnceOvertaken)
{
    rival->accel = rival->stats.topSpeed = 0.83f * car->topSpeed; // slow enough to catch, but not within two seconds
    PlaceRival({0, 0, 18});
    Cruise(2);
    EXPECT_EQ(car->comboSensor->comboType, ComboType::Drafting);
    EXPECT_GE(score->drafting, 2);
    EXPECT_FALSE(PlayerLeads());

    PlaceRival({4, 0, 2});
    rival->accel = 5;
    Cruise(0.7f);
    EXPECT_TRUE(PlayerLeads());
    EXPECT_TRUE(rival->nosIsOn);
    Cruise(10);
    EXPECT_FALSE(rival->allowedToUseNitro);
    EXPECT_FALSE(car->isHitSomething);
}

TEST_F(RaceCarTest, AProgressiveRivalHasAShareOfThePlayersStatistics)
{
    hub->worldMap->difficulty = Difficulty::Medium;
    const RivalAI& other = SpawnRival({.carId = "Tengu", .type = RivalType::Progressive}, {0, 0, 900});
    Cruise(0.1f);
    EXPECT_FLOAT_EQ(other.stats.topSpeed, 0.875f * car->topSpeed);
    EXPECT_FLOAT_EQ(other.stats.nitroDuration, 0.875f * car->nitroDuration);
}

TEST_F(RaceCarTest, TheAutopilotKeepsOffTheWallsBehindTheResults)
{
    hub->RState = RaceState::Win;
    hub->CState = CurvedHandlerState::Generate;
    car->autopilot = true;
    for (int second = 0; second < 40; ++second) {
        Run(1);
        EXPECT_LT(std::abs(car->GetObject().Position().x), 4);
    }
}

} // namespace
} // namespace torvask
