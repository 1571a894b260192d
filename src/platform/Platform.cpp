/*
 * Builds the services of one game on a shared data folder, store, clock and background work, and
 * publishes the finished object through `current` until it is destroyed.
 */
#include "platform/Platform.h"

#include "platform/Analytics.h"
#include "platform/Backend.h"
#include "platform/GameServices.h"
#include "platform/LocalNotifications.h"
#include "platform/Mail.h"
#include "platform/OutsideSignIn.h"
#include "platform/ShareSheet.h"
#include "platform/StoreReview.h"

namespace torvask {

// Members are built in the order in which the class declares them, not in the order written here,
// so each one has to be declared after those it uses. The data folder comes before whatever takes
// a path in it.
Platform::Platform(const std::string& folder, const Clock& deviceClock, const Network& deviceNetwork)
    : dataFolder(folder), store(dataFolder.File("save.sqlite")), clock(deviceClock), network(deviceNetwork),
      networkClock(clock, background), purchases(dataFolder.File("receipts.sqlite"), background, network),
      analytics(std::make_unique<AnalyticsFile>(dataFolder.File("analytics.jsonl"), clock)),
      notifications(std::make_unique<StoredNotifications>(store, clock)),
      mail(std::make_unique<SmtpMail>(MailAccount::FromEnvironment(), background)),
      share(std::make_unique<NoShareSheet>(background)), review(std::make_unique<SilentStoreReview>(background)),
      gameServices(std::make_unique<LocalGameServices>(store, background)),
      facebook(std::make_unique<StandInSignIn>("TORVASK_FACEBOOK_SIGNIN", background)),
      google(std::make_unique<StandInSignIn>("TORVASK_GOOGLE_SIGNIN", background)),
      gameService(std::make_unique<StandInSignIn>("TORVASK_GAME_SERVICE_SIGNIN", background))
{
    BackendSettings settings = BackendSettings::FromEnvironment();
    // One configured sign-in is enough to turn this on, which is why the backend is made only
    // after all three exist.
    settings.testIdentities = facebook->IsSetUp() || google->IsSetUp() || gameService->IsSetUp();
    backend = std::make_unique<Backend>(std::move(settings), dataFolder.Path());
    // Comes last, so a constructor that throws leaves no pointer to a half-built object.
    current = this;
}

Platform::~Platform()
{
    // The members are destroyed after this body, so the pointer is gone before they are.
    current = nullptr;
}

} // namespace torvask
