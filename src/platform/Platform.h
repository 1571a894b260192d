// The device and the outside services, as the running game reaches them.
#pragma once

#include "platform/Application.h"
#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Network.h"
#include "platform/NetworkClock.h"
#include "platform/Purchases.h"
#include "platform/Store.h"

namespace torvask {

class Analytics;
class Backend;
class OutsideSignIn;
class GameServices;
class LocalNotifications;
class Mail;
class ShareSheet;
class StoreReview;

/// One at a time.
class Platform {
public:
    /// Throws StoreError when the folder cannot be used.
    Platform(const std::string& folder, const Clock& deviceClock, const Network& deviceNetwork);
    ~Platform();

    static Platform& Get() { return *current; }

    DataFolder dataFolder;
    Store store;
    const Clock& clock;
    const Network& network;
    BackgroundWork background;
    NetworkClock networkClock;
    Application application;
    /// Its receipts are a file of their own, which a reset of the game leaves alone.
    Purchases purchases;
    // Each starts as the desktop's own; another device puts its services in their place.
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<Mail> mail;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<StoreReview> review;
    std::unique_ptr<GameServices> gameServices;
    // Outside sign-in: the two social networks, and the game service.
    std::unique_ptr<OutsideSignIn> facebook;
    std::unique_ptr<OutsideSignIn> google;
    std::unique_ptr<OutsideSignIn> gameService;
    /// Our own server on a thread, unless TORVASK_BACKEND_URL names one. Last, so that it stops first.
    std::unique_ptr<Backend> backend;

private:
    static inline Platform* current = nullptr;
};

} // namespace torvask
