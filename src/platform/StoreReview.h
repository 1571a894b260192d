// The app store's "rate this game" dialog.
#pragma once

#include "platform/BackgroundWork.h"

namespace torvask {

/// The store alone decides whether its dialog shows; the game only learns whether a step reported an error.
class StoreReview {
public:
    using Completed = std::function<void(bool succeeded)>;

    virtual ~StoreReview() = default;
    virtual void RequestInfo(Completed completed) = 0;
    /// After RequestInfo has succeeded.
    virtual void Launch(Completed completed) = 0;
};

/// For a device without a store: takes the request, and shows nothing.
class SilentStoreReview : public StoreReview {
public:
    explicit SilentStoreReview(BackgroundWork& work) : background(work) {}

    void RequestInfo(Completed completed) override { background.Post(std::bind_front(completed, true)); }
    void Launch(Completed completed) override { background.Post(std::bind_front(completed, true)); }

private:
    BackgroundWork& background;
};

} // namespace torvask
