/*
 * Checks the settings screen against the saved record and the live graphics state, along with
 * reminders, the review request, the shared text and what happens to objects out of view. The
 * tests act on the hub the base fixture supplies: they change the record or call a handler, let
 * time run where the effect needs it, then read the result from the widgets, the graphics
 * settings, the analytics file or the platform's store. The record is read when a screen opens or
 * an object is activated, so it has to be changed before that step.
 */
#include "data/GlobalUserData.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/HubTest.h"
#include "online/backend/BackendManager.h"
#include "platform/LocalNotifications.h"
#include "platform/StoreReview.h"
#include "race/photo/SocialSharing.h"
#include "shell/settings/GraphicQuality.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/InAppReview.h"
#include "ui/services/Reminders.h"
#include "ui/widgets/SceneHelpers.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::HasSubstr;

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
int Occurrences(const std::string& text, std::string_view part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class SettingsTest : public HubTest {
protected:
    ui::Widget& Screen() const { return *hub->panel->twSettings; }
    User& Record() const { return hub->userData->data; }

    // The focus comes back at once, so that the next call is a real loss of focus again and
    // schedules anew.
    void LoseFocusOnce()
    {
        platform.application.SetFocus(false);
        platform.application.SetFocus(true);
    }
    std::string Schedule() const { return platform.store.GetString(StoredNotifications::key); }
};

TEST_F(SettingsTest, SlidersKeepTheRecordWithinItsRanges)
{
    // Each row holds a reference into the record, so the comparison after the callback sees the
    // new value. Steering stops at a lower bound (0.05 becomes 0.1), as does the resolution (0
    // becomes 0.2), the intensity is stored at half the position (0.5 becomes 0.25), and the small
    // SFX value is kept as it is.
    const struct {
        const char* slider;
        float position;
        float& stored;
        float expected;
    } cases[] = {{"SteeringSettings", 0.05f, Record().steeringSensitivity, 0.1f},
                 {"SFXSettings", 0.005f, Record().SFXVolume, 0.005f},
                 {"PostFXIntensity", 0.5f, Record().postFXIntensity, 0.25f},
                 {"ResolutionScaling", 0, Record().resolutionScale, 0.2f}};
    for (const auto& move : cases) {
        Screen().Get<ui::Slider>(move.slider).onChange(move.position);
        EXPECT_EQ(move.stored, move.expected) << move.slider;
    }
    // The factor worked out from the record has to match the scale in use now.
    EXPECT_EQ(hub->userData->ResolutionFactor(), Graphics::resolutionScale) << "the next launch would look different";
}

TEST_F(SettingsTest, EachOpeningAppliesAndReportsTheTiersAndOffersTheIntensityOnlyWithBloomAboveLow)
{
    // The columns are tier, bloom, expected samples and whether the intensity row shows. The last
    // row has bloom on and the row still hidden, since at Low the tier decides; the camera's bloom
    // follows the record all the same.
    const std::tuple<GraphicTier, bool, int, bool> cases[] = {
        {GraphicTier::High, true, 4, true}, {GraphicTier::Medium, false, 2, false}, {GraphicTier::Low, true, 0, false}};
    for (const auto& [tier, bloom, samples, offered] : cases) {
        Record().graphic = tier;
        Record().useBloom = bloom;
        hub->MenuSettings();
        Run(1.2f);
        EXPECT_EQ(Graphics::samples, samples);
        EXPECT_EQ(Screen().Get("IntensityRow").alpha, offered ? 1 : 0);
        EXPECT_EQ(Camera::Main()->post.bloom, bloom);
    }
    const std::string events = ReadFile(folder.File("analytics.jsonl"));
    EXPECT_THAT(events, HasSubstr(R"("event":"Custom Event","parameters":{"event":"Graphic Tier :High"})"));
    // The loop never changes the post FX tier, so each of the three openings reports the same one.
    EXPECT_EQ(Occurrences(events, "Post FX Tier :Low"), 3);
}

TEST_F(SettingsTest, TieredObjectsFollowTheGraphicTier)
{
    Object& root = Object::Create("Tiered");
    auto& enabler = root.Add<GraphicAssetEnabler>();
    enabler.medium = {root.CreateChild("Medium")};
    enabler.high = {root.CreateChild("High")};
    auto& manager = root.Add<GraphicEnablerManager>();
    manager.tier = GraphicTier::High;
    manager.objects = {root.CreateChild("FromHigh")};
    for (const GraphicTier tier : {GraphicTier::Medium, GraphicTier::High, GraphicTier::Low}) {
        Record().graphic = tier;
        // Switching the root off and on makes both components read the tier again. The tiers go up
        // and then down, so objects are seen to come back on as well as to go off.
        root.SetActive(false);
        root.SetActive(true);
        Run(0.1f);
        EXPECT_EQ(enabler.medium[0]->ActiveSelf(), tier != GraphicTier::Low);
        EXPECT_EQ(enabler.high[0]->ActiveSelf(), tier == GraphicTier::High);
        EXPECT_EQ(manager.objects[0]->ActiveSelf(), tier == GraphicTier::High);
    }
}

TEST_F(SettingsTest, LosingTheFocusAgainReplacesTheRemindersAndADeliveredOneIsCancelled)
{
    LoseFocusOnce();
    EXPECT_THAT(Schedule(), HasSubstr("Reminder : Status Unknown"));
    LoseFocusOnce();
    LoseFocusOnce();
    // Three losses of focus have gone by, yet the entries have not piled up: each loss replaces
    // what the one before had scheduled.
    EXPECT_EQ(Occurrences(Schedule(), "from generic notification"), 1);
    EXPECT_EQ(Occurrences(Schedule(), R"("title":"Reminder")"), 2);

    // Eleven seconds later a new loss leaves a single entry, the one that repeats every 21600
    // seconds, or six hours.
    clock.Advance(11 * DateTime::ticksPerSecond);
    LoseFocusOnce();
    EXPECT_EQ(Occurrences(Schedule(), R"("title")"), 1);
    EXPECT_THAT(Schedule(), HasSubstr(R"("repeatSeconds":21600)"));
}

// Answers inside the call itself, so a test need not run any frames. The first launch reports
// failure (1 > 1 is false) and every later one success.
struct CountingReview : StoreReview {
    void RequestInfo(Completed completed) override { completed(available); }
    void Launch(Completed completed) override { completed(++launches > 1); }

    bool available = false;
    int launches = 0;
};

TEST_F(SettingsTest, TheReviewIsAskedForUntilItHasLaunchedOnce)
{
    // The platform owns the review object; the reference below is only good while it stays in
    // place.
    platform.review = std::make_unique<CountingReview>();
    auto& store = static_cast<CountingReview&>(*platform.review);
    hub->inAppReview->RequestReviewFlow();
    EXPECT_EQ(store.launches, 0);
    store.available = true;
    // The first request fails to launch, the second succeeds, and the last two must not reach
    // Launch at all. That gives two launches, of which launchCount records only the successful
    // one.
    for (int request = 0; request < 4; ++request)
        hub->inAppReview->RequestReviewFlow();
    EXPECT_EQ(store.launches, 2) << "the first launch failed";
    EXPECT_EQ(platform.store.GetInt("shown"), 1);
    EXPECT_EQ(platform.store.GetInt("launchCount"), 1);
}

TEST_F(SettingsTest, TheSharedTextCarriesThePlayersId)
{
    SocialSharing sharing;
    sharing.settings.message = "Look";
    hub->backend->playfabId = "A1";
    EXPECT_EQ(sharing.SharedText(), "Look #A1");
}

TEST_F(SettingsTest, ObjectsThatLeaveTheViewAreHiddenOrDestroyed)
{
    const Object& lens = Camera::Main()->GetObject();
    const auto inView = [&lens] {
        // Takes the object that carries the renderer, which may lie below the model's root,
        // because the components added later act on that object's own renderer.
        Handle<Object> object = SpawnModel("models/pickups/credit.glb").GetInChildren<MeshRenderer>()->GetObject();
        object->SetPosition(lens.TransformPoint({0, 0, 8}));
        return object;
    };
    // A handle turns false once its object is destroyed, which is how the checks below tell
    // destroyed from hidden.
    const Handle<Object> hidden = inView(), leaving = inView(), staying = inView();
    hidden->Add<BecameInvisible>();
    leaving->Add<DestroyOnInvisible>();
    staying->Add<DestroyOnInvisible>();
    // Only these two drift sideways out of the picture; the third stays in front of the camera.
    for (Object* object : {hidden, leaving})
        object->Add<Movement>().movementVector = lens.Right() * 10.0f;
    Run(0.2f);
    EXPECT_TRUE(hidden->Get<MeshRenderer>()->IsEnabled() && leaving);
    Run(19);
    EXPECT_FALSE(hidden->Get<MeshRenderer>()->IsEnabled() || leaving);
    EXPECT_TRUE(staying);
    // After 19.2 seconds the object in view is still there, after 20.2 it is gone:
    // DestroyOnInvisible also ends an object that never left the view, once its time is up.
    Run(1);
    EXPECT_FALSE(staying);
}

} // namespace
} // namespace torvask
