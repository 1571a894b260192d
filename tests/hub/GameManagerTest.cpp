/*
 * Drives the hub in the running game and checks what it keeps right between screens, scenes and
 * saves. The fixture leaves the game in the main menu with the AkumaGT selected, and each test
 * then calls the hub or its managers and runs frames until the effect is due. Screen changes go
 * either through Transition, which takes time, or straight through CheckMenuState. Later tests
 * leave the home scene, quit the game or open the save file, so they compare handles and stored
 * text as well as what the screen shows.
 */
#include "data/GlobalUserData.h"
#include "data/UserDocument.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "garage/display/VehicleContainer.h"
#include "hub/HubTest.h"
#include "shell/home/RunnerManager.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CameraManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

TEST_F(HubTest, AWipeSwitchesHalfWayOnRealTimeAndDropsASecondRequest)
{
    hub->TimeScale(0);
    hub->Transition(MenuState::Start);
    hub->Transition(MenuState::Shop);
    // The state must still be the old one at 0.45 seconds and the new one at 0.6, with the wipe
    // still running. The game's time stands still here, so the wipe cannot depend on scaled time.
    Run(0.45f);
    EXPECT_EQ(hub->MState, MenuState::Menu);
    Run(0.15f);
    EXPECT_EQ(hub->MState, MenuState::Start);
    EXPECT_TRUE(hub->transition);
    // Long enough for a queued request to have run: the shop was dropped and not put off.
    Run(2);
    EXPECT_EQ(hub->MState, MenuState::Start);
    EXPECT_FALSE(hub->transition);
}

TEST_F(HubTest, EachScreenShowsItsOwnPanelsCameraAndRoom)
{
    const PanelManager& panel = *hub->panel;
    const CameraManager& cameras = *hub->cameraManager;
    const VehicleContainer& spots = *hub->vehicleContainer;
    // Two screens share the menu camera and the stage selection has no room, so the checks below
    // compare the objects themselves and not the rows.
    const std::tuple<MenuState, ui::Widget*, Object*, Object*> screens[] = {
        {MenuState::Start, panel.twStartMenu, cameras.startCamera, spots.containerStart},
        {MenuState::VehicleSelect, panel.twVehicleSelect, cameras.garageCamera, spots.containerGarage},
        {MenuState::Shop, panel.twShop, cameras.menuCamera, spots.containerWorkshop},
        {MenuState::StageSelect, panel.twStages, cameras.stagesCamera, nullptr},
        {MenuState::Menu, panel.twMenu, cameras.menuCamera, spots.containerMenu}};
    for (const auto& [state, shownPanel, liveRig, shownSpot] : screens) {
        SCOPED_TRACE(NameOf(state));
        hub->CheckMenuState(state);
        Run(0.5f);
        for (const auto& [other, otherPanel, rig, spot] : screens) {
            EXPECT_EQ(otherPanel->IsVisible(), otherPanel == shownPanel);
            EXPECT_EQ(rig->ActiveInHierarchy(), rig == liveRig);
            EXPECT_TRUE(!spot || spot->ActiveInHierarchy() == (spot == shownSpot));
        }
    }
}

TEST_F(HubTest, AFailingScreenActionBecomesAToastAndTheScreenStillChanges)
{
    // The action throws on entering the screen. The error must end as a message and not stop the
    // change of state.
    hub->panel->OnEnter(MenuState::Finish, [] { throw std::runtime_error("thrown by the test"); });
    hub->CheckMenuState(MenuState::Finish);
    Run(0.3f);
    EXPECT_EQ(hub->MState, MenuState::Finish);
    EXPECT_TRUE(Shows("Exception error at PanelManager - CheckMenuState : "));
}

TEST_F(HubTest, AnUnlistedCarKeepsThePreviousSelection)
{
    hub->InitSelectedCar("Nonesuch");
    EXPECT_EQ(hub->index, 3);
    EXPECT_EQ(hub->userData->indexCar(), 3);
    EXPECT_EQ(hub->userData->data.carId, "AkumaGT");
}

TEST_F(HubTest, TheDevelopmentKeysWorkOnlyInADebugBuild)
{
    // The whole record is compared as text, so the test need not know which field a key changes.
    const std::string before = WriteUserDocument(hub->userData->data);
    for (const char* key : {"1", "F8"}) {
        Engine::Get<Input>().FeedKey(key, true);
        // Frames run between press and release, so that the key is seen down before it comes up.
        Run(0.1f);
        Engine::Get<Input>().FeedKey(key, false);
        Run(0.1f);
    }
#ifdef NDEBUG
    EXPECT_EQ(WriteUserDocument(hub->userData->data), before);
#else
    EXPECT_NE(WriteUserDocument(hub->userData->data), before);
#endif
}

TEST_F(HubTest, ALoadingScreenSentNowhereGoesHome)
{
    platform.store.SetString("nextScene", "Nowhere");
    Scenes::Load("LoadingScreen");
    Run(4);
    EXPECT_EQ(hub->sceneName(), "Home");
}

TEST_F(HubTest, ComingHomeFromAPauseKeepsTheHubAndBringsTimeAndTheStartScreenBack)
{
    const Handle<VehicleContainer> oldCars = hub->vehicleContainer;
    hub->TimeScale(0);
    hub->BackHome();
    Run(0.8f);
    // The time scale of the pause is already gone while the loading screen shows.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(hub->sceneName(), "LoadingScreen");
    EXPECT_TRUE(Shows("Tip"));
    Run(4);
    // The hub outlives the change of scene, but the cars belong to the scene: the old container is
    // gone and the hub must point to the new one.
    EXPECT_EQ(GameManager::instance, hub);
    EXPECT_TRUE(oldCars.Expired());
    EXPECT_TRUE(hub->vehicleContainer->containerStart->ActiveSelf());
    EXPECT_TRUE(CanTap("StartGame"));
}

TEST_F(HubTest, TheFullResetForgetsEverythingAndQuits)
{
    hub->userData->AddCredit(5);
    hub->ResetGame();
    hub->notification->Proceed();
    Run(0.1f);
    EXPECT_FALSE(game.IsRunning());
    EXPECT_TRUE(hub->FreshStart());
    EXPECT_EQ(platform.store.GetString("userData").find("Ace"), std::string::npos);
    EXPECT_EQ(hub->initialMoney(), 20000);
}

TEST_F(HubTest, TheStartScreensStreetNeverOpensAGap)
{
    hub->BackToStart();
    Run(30);
    std::vector<float> starts;
    for (const Object* piece : hub->runner->GetObject().Children())
        starts.push_back(piece->LocalPosition().z);
    // The order of the children says nothing about their place along the street, so the positions
    // are sorted before neighbours are compared.
    std::ranges::sort(starts);
    // With a single piece the loop below would compare nothing and pass.
    ASSERT_GT(starts.size(), 1u);
    EXPECT_LT(starts.front(), -20);
    EXPECT_GE(starts.front(), -85);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], 60, 0.02f);
}

TEST_F(HubTest, TheCurrencyBarCountsToTheNewBalanceAndRoundsHalvesToEven)
{
    CurrencyManager& currency = *hub->currency;
    const auto& figure = currency.bar->Get<ui::Label>("Credit/Figure");
    // Exactly half way goes to the even neighbour, so 2.5 shows as 2, where the usual rounding
    // would give 3.
    currency.SetterCredit(2.5);
    EXPECT_EQ(figure.Text(), "2");
    // The old balance comes first and the new one second, so this is a spending of 300. The
    // figures are far beyond 16,777,216, up to which a float holds every whole number, so counting
    // in float would lose the last digits.
    currency.SetCredit(2'000'000'301, 2'000'000'001);
    Run(1.1f);
    EXPECT_EQ(figure.Text(), "2000000001");
    EXPECT_EQ(currency.addedCredit, 300);
}

TEST_F(HubTest, AFailedSaveIsAnnouncedAndMadeGoodByTheNext)
{
    // SQLite cannot write while a folder stands where its journal goes.
    const std::string journal = folder.File("save.sqlite-journal");
    std::filesystem::create_directory(journal);
    hub->userData->AddCredit(5);
    // Losing the focus makes the game save, and this save fails.
    platform.application.SetFocus(false);
    Run(0.3f);
    EXPECT_TRUE(Shows("Your progress could not be saved"));

    std::filesystem::remove(journal);
    EXPECT_TRUE(game.Quit());
    // A second store opened on the same file reads what is really on disk: the opening 20000 and
    // the 5 added before the failure.
    EXPECT_NE(Store(folder.File("save.sqlite")).GetString("userData").find("20005"), std::string::npos);
}

} // namespace
} // namespace torvask
