/*
 * Raises a stored launch count in Start, and on two of its values starts a review request whose
 * callbacks end in a stored flag that blocks later requests.
 */
#include "ui/services/InAppReview.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"
#include "platform/StoreReview.h"

namespace torvask {
namespace {

constexpr std::string_view launchCountKey = "launchCount";
constexpr std::string_view shownKey = "shown";

void RememberIfShown(bool launched)
{
    if (launched)
        Platform::Get().store.SetInt(shownKey, 1);
}

} // namespace

int InAppReview::launchCount() const
{
    return Platform::Get().store.GetInt(launchCountKey);
}

bool InAppReview::shown() const
{
    return Platform::Get().store.GetInt(shownKey) == 1;
}

void InAppReview::Start()
{
    // Widened before the addition, so that the largest int does not overflow.
    Platform::Get().store.SetInt(launchCountKey, std::int64_t{launchCount()} + 1);
}

void InAppReview::ShowInAppReview()
{
    if (launchCount() == 5 || launchCount() == 10)
        RequestReviewFlow();
}

void InAppReview::RequestReviewFlow()
{
    if (shown())
        return;
    Log::Info("<color=cyan>Requesting review flow</color>");
    // Launch waits for the info to arrive. A failure at either step leaves the flag unset, so a
    // later request tries again.
    Platform::Get().review->RequestInfo([](bool succeeded) {
        if (succeeded)
            Platform::Get().review->Launch(RememberIfShown);
    });
}

} // namespace torvask
