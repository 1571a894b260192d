/*
 * Registers a builder for each scene and loads start-up, which shares one back end with the hub
 * made later. The first home load builds the hub from its assemblies in a fixed order; later loads
 * find it through GameManager::instance and rebuild only the home objects around it. The managers
 * reach one another mostly through callbacks stored on the hub. These look up the hub's members
 * when called, not when made, so a callback may name a manager that a later assembly adds.
 * BuildHome passes the cruise's camera to the rigs, the rigs to the rooms, and the rooms to the
 * lobby and the parking lot.
 */
#include "app/ShellAssembly.h"

#include "app/AudioAssembly.h"
#include "app/DailyAssembly.h"
#include "app/DeveloperScreens.h"
#include "app/GarageAssembly.h"
#include "app/ParkingAssembly.h"
#include "app/RaceAssembly.h"
#include "app/RewardAssembly.h"
#include "app/SettingsAssembly.h"
#include "app/SocialAssembly.h"
#include "app/WorldMapAssembly.h"
#include "cars/LightEmissiveHandler.h"
#include "cinematics/HallOfFame.h"
#include "cinematics/Story.h"
#include "cinematics/showreel/FilmScreen.h"
#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "garage/display/VehicleContainer.h"
#include "garage/lobby/GarageRoom.h"
#include "garage/lobby/LobbySceneManager.h"
#include "hub/GameManager.h"
#include "hub/LoadingScene.h"
#include "hub/PlayerCarContainer.h"
#include "hub/SaveWatcher.h"
#include "hub/TimestampManager.h"
#include "online/backend/BackendManager.h"
#include "platform/Platform.h"
#include "shell/audio/Ambience.h"
#include "shell/consent/PrivacyPolicyManager.h"
#include "shell/home/HomeScreenManager.h"
#include "shell/home/RunnerManager.h"
#include "shell/home/StartCruise.h"
#include "shell/menu/MainMenuHandler.h"
#include "shell/menu/StartScreen.h"
#include "shell/settings/LanguageSwitch.h"
#include "shell/settings/SettingsManager.h"
#include "shell/startup/LoadingScreenHandler.h"
#include "shell/startup/StartupManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CameraManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UICamEffectManager.h"
#include "ui/widgets/ScreenFade.h"

namespace torvask {

namespace {

/// The back end is made with the first scene, before the hub, which takes it over when it is built.
Handle<BackendManager> backendBeforeHub;

// Creates the back end at the first call and returns the same one afterwards. BuildStartup calls
// it before there is a hub, so the object has to survive the change of scene until AddBackend
// adopts it.
BackendManager& OnlineBackend()
{
    if (!backendBeforeHub) {
        Object& kept = Object::Create("Backend");
        kept.KeepAcrossScenes();
        backendBeforeHub = kept.Add<BackendManager>();
    }
    return *backendBeforeHub;
}

/// The back end outlives every scene.
Accounts AccountsOf(BackendManager& backend)
{
    using Provider = Accounts::Provider;
    return {.offers =
                [&backend](Provider provider) {
                    // Whatever is not Facebook is treated as Google, here and in retrieve; a third
                    // provider would need a branch in both.
                    return provider == Provider::Facebook ? backend.HasFacebook() : backend.HasGoogle();
                },
            .signedIn = [&backend] { return backend.IsLoggedIn(); },
            .retrieve =
                [&backend](Provider provider, std::function<void()> onSuccess, std::function<void()> onError) {
                    if (provider == Provider::Facebook)
                        backend.LoginFacebook(std::move(onSuccess), std::move(onError));
                    else
                        backend.LoginGoogle(std::move(onSuccess), std::move(onError));
                },
            .signInAtLaunch = [&backend] { backend.Login(false); },
            .signedInAtLaunch = [&backend] { return backend.loggedIn; },
            .fetchCloudCopy = [&backend] { backend.LoadGameDataUser(); },
            .cloudCopyIn = [&backend] { return backend.cloudSaveisLoaded; },
            .stopWaitingForCloudCopy = [&backend] { backend.CloseStartupDownload(); }};
}

// Reparents the existing back end instead of making another, so the state from a sign-in at
// start-up carries over to the hub. The accounts callbacks are made afresh but act on the same
// manager as those given to StartupManager.
void AddBackend(GameManager& hub)
{
    BackendManager& backend = OnlineBackend();
    backend.GetObject().SetParent(&hub.GetObject());
    hub.backend = backend;
    hub.accounts = AccountsOf(backend);
}

void AddUserData(GameManager& hub)
{
    // By the hub of the moment, as a car outlives none but may be drawn before the hub and after it.
    LightEmissiveHandler::motionTrails = [] {
        // Without a hub, or before it has its user data, the answer is false.
        const GameManager* live = GameManager::instance;
        return live && live->userData && live->userData->data.useMotionTrall;
    };
    hub.userData = hub.GetObject().Add<GlobalUserData>(Platform::Get().store, Catalogue::Get());
    hub.time = hub.GetObject().Add<TimestampManager>();
    // The record reaches the clock, the renderer and the back end only through these links. They
    // read hub.time and hub.backend when called, so both must be in place before the first load or
    // save.
    UserDataLinks& links = hub.userData->links;
    links.readPlaytime = [&hub] { return static_cast<float>(hub.time->timestamp); };
    links.writePlaytime = [&hub](float seconds) { hub.time->timestamp = seconds; };
    links.applyResolution = [](float factor) { Graphics::resolutionScale = factor; };
    links.backendPlayerId = [&hub] { return hub.backend->playfabId; };
    // Local-only play and a lost connection both count as unreachable; the drift runs' high scores
    // are sent only when this is true.
    links.cloudReachable = [&hub] { return !hub.useLocalOnly && !hub.internetOFF(); };
    // No garage editor holds a live layout, so the stored one is the live one; without one, the garage is empty.
    links.uploadToCloud = [&hub](const std::string& document) {
        constexpr const char* emptyGarage = "{\n  \"garageSizeId\": 0,\n  \"placedObjects\": [],\n  \"counter\": 0\n}";
        hub.backend->SaveGameDataUser(document,
                                      Platform::Get().store.GetString(HarluneConstantVariable::garageId, emptyGarage));
    };
    hub.userData->OnLoadSuccess.push_back([&hub] { hub.time->inited = true; });
}

// Gives the hub the story as a set of callbacks. The due check and the playing share one lookup on
// the current record, so the chapter reported as due is the one played, provided no boss is added
// to the record in between.
StoryChapters StoryOf(GameManager& hub)
{
    const auto dueAfterBoss = [&hub] {
        const auto& beaten = hub.userData->data.defeatedBoss;
        return Story::DueAfterBosses([&](std::string_view id) { return beaten.contains(id); });
    };
    return {.playBeforeFirstRace =
                [&hub](const std::string& raceScene) {
                    // The story is asked for a prologue only for a new player. True tells the
                    // caller that a prologue was started with the race scene passed along; false
                    // means that nothing was played.
                    const StoryChapter* prologue =
                        Story::IsNewPlayer(hub.userData->data) ? Story::DueBeforeRace() : nullptr;
                    if (prologue)
                        Story::Play(*prologue, raceScene);
                    return prologue != nullptr;
                },
            .dueAfterBoss = [dueAfterBoss] { return dueAfterBoss() != nullptr; },
            .playAfterBoss =
                [dueAfterBoss] {
                    // Looks the chapter up again instead of relying on an earlier check; with none
                    // due, the call does nothing.
                    if (const StoryChapter* chapter = dueAfterBoss())
                        Story::PlayThenMap(*chapter);
                },
            .takeReturnToMap = [] { return Story::TakeReturnToMap(); }};
}

// Adds the managers behind the menus and fills the hub's shell, tutorial and story callbacks.
// AddSettings relies on the panel manager made here, and fillSettings in turn uses the settings
// manager that AddSettings adds later.
void AddShell(GameManager& hub)
{
    Object& object = hub.GetObject();
    hub.panel = object.Add<PanelManager>();
    hub.fader = object.Add<ScreenFade>();
    hub.notification = object.Add<NotificationManager>();
    hub.currency = object.Add<CurrencyManager>();
    hub.mainMenu = object.Add<MainMenuHandler>();
    hub.privacyPolicyManager = object.Add<PrivacyPolicyManager>();
    hub.tutorialManager = object.Add<TutorialManager>();
    hub.shell = {
        .relayStreet =
            [&hub](MenuState state) {
                if (!hub.runner)
                    return;
                // Flush runs for every state but Generate only for Start, so a call with Start
                // replaces the street instead of adding to it, and any other state leaves it
                // flushed.
                hub.runner->Flush();
                if (state == MenuState::Start)
                    hub.runner->Generate();
            },
        .askConsent = [&hub] { hub.privacyPolicyManager->InitPolicy(); },
        .fillSettings = [&hub] { hub.settingsManager->Init(); },
        .dealCard = LoadingScreenHandler::DealCard,
    };
    // Only running may be asked without a tutorial manager, and then says no; the other callbacks
    // need one.
    hub.tutorials = {
        .running = [&hub] { return hub.tutorialManager && hub.tutorialManager->isOpen; },
        .end = [&hub] { hub.tutorialManager->EndTutorial(); },
        .commence = [&hub](TutorialType type) { return hub.tutorialManager->CommenceTutorial(type); },
        .finished = [&hub](TutorialType type) { return hub.tutorialManager->tutorialIsFinished(type); },
        .proceedToLesson = [&hub] { hub.tutorialManager->ProceedTutorialMechanic(); },
        .holdRace = [&hub] { return hub.tutorialManager->HoldsRace(); },
    };
    hub.UICamEffectManager = object.Add<UICamEffectManager>();
    hub.playerCarContainer = object.Add<PlayerCarContainer>();
    object.Add<StartScreen>();
    object.Add<HallOfFame>();
    object.Add<FilmScreen>();
    hub.story = StoryOf(hub);
    object.Add<SaveWatcher>();

    // A screen's tutorial is read to its end.
    hub.screens.Add(Screen{.state = MenuState::Tutorial, .backFirst = true});
    // The flag is read at each query, so the pane stops holding back as soon as the tutorial is no
    // longer open.
    hub.screens.Add(Pane{.panel = "twTutorial", .holdsBack = [&hub] { return hub.tutorialManager->isOpen; }});
}

/// The managers are Created in this order once all are there: the hub loads the record, then the panels are made.
void BuildHub()
{
    // The order of the calls below matters. The user data comes before the social part, which
    // writes into its links, and before the world map, which takes the record in its constructor.
    // The shell comes before the settings, whose SavedGraphics uses the panel manager in Created.
    auto& hub = Object::Create("Hub").Add<GameManager>();
    AddBackend(hub);
    AddUserData(hub);
    AddShell(hub);
    AddAudio(hub);
    AddSocial(hub);
    AddGarage(hub);
    AddParking(hub);
    AddRaceManagers(hub);
    AddWorldMap(hub);
    AddSettings(hub);
    AddRewards(hub);
    AddDaily(hub);
    // Last, so that a developer screen finds the managers of all the assemblies above.
    for (const auto& add : DeveloperScreens())
        add(hub);
}

// Gathers the four rigs. The start camera belongs to the cruise, while the other three begin as
// bare objects: BuildDisplaySpots passes the menu and garage rigs to the rooms, and
// BuildHomeWorldMap puts a camera on the stages rig.
CameraManager& BuildCameraRigs(Object& startCamera)
{
    Object& rigs = Object::Create("Cameras");
    auto& cameras = rigs.Add<CameraManager>();
    cameras.startCamera = startCamera;
    cameras.menuCamera = rigs.CreateChild("MenuCamera");
    cameras.garageCamera = rigs.CreateChild("GarageCamera");
    cameras.stagesCamera = rigs.CreateChild("StagesCamera");
    // All four begin inactive, the cruise's own camera included, so none shows until it is
    // switched on.
    for (Object* rig : {cameras.startCamera, cameras.menuCamera, cameras.garageCamera, cameras.stagesCamera})
        rig->SetActive(false);
    return cameras;
}

// Gives the container its places for cars: the street of the start screen and three rooms. The
// rigs must exist already, because each room is built with one.
VehicleContainer& BuildDisplaySpots(const StartCruise& cruise, const CameraManager& cameras)
{
    auto& cars = Object::Create("DisplayCars").Add<VehicleContainer>();
    cars.containerStart = cruise.GetObject();
    cars.containerStart->SetActive(false);
    cars.pivotCarsStart = cruise.pivot;
    // Looks the runner up at each call; the hub must have one by the time the speed is asked for.
    cars.streetSpeed = [] { return Hub().runner->speed; };
    // The handles come in by reference, so one call fills both the container and the pivot of a
    // spot.
    const auto addRoom = [](std::string_view name, Object& rig, Handle<Object>& container, Handle<Object>& pivot) {
        const GarageRoom& room = BuildGarageRoom(name, rig);
        container = room.GetObject();
        pivot = room.pivot;
    };
    addRoom("lobby", *cameras.menuCamera, cars.containerMenu, cars.pivotCarLobby);
    addRoom("showroom", *cameras.garageCamera, cars.containerGarage, cars.pivotCarGarage);
    // The workshop shares the menu rig with the lobby; only the showroom has the garage rig to
    // itself.
    addRoom("workshop", *cameras.menuCamera, cars.containerWorkshop, cars.pivotCarWorkshop);
    // Init comes after every container and pivot has been set.
    cars.Init();
    return cars;
}

void BuildStartup()
{
    // The language is applied before the start-up manager exists, so whatever that manager builds
    // can already use it.
    ApplyStoredLanguage();
    Object::Create("Startup").Add<StartupManager>().accounts = AccountsOf(OnlineBackend());
}

void BuildHome()
{
    // Only a load without a hub builds one. It has to come first, since the code below uses
    // GameManager::instance and Hub().
    if (!GameManager::instance)
        BuildHub();

    auto& home = Object::Create("Home").Add<HomeScreenManager>();
    const StartCruise& cruise = BuildStartCruise();
    home.runner = cruise.GetObject().GetInChildren<RunnerManager>();
    home.cam = BuildCameraRigs(*cruise.camera);
    // Needs the rigs from the line above, and itself supplies the containers that the parking lot
    // and the lobby use next.
    home.vehicleContainer = BuildDisplaySpots(cruise, *home.cam);
    BuildParkingLot(*home.vehicleContainer);
    Object& lobby = *home.vehicleContainer->containerMenu;
    // The lobby's container is the very object that holds its GarageRoom, which is why the room
    // can be fetched from it here and in KeepCarInView.
    GameManager::instance->lobbyScene = lobby.Add<LobbySceneManager>(*lobby.Get<GarageRoom>());
    AddHomeGraphics(*home.cam);
    AddCityAmbience();
    BuildHomeWorldMap(*home.cam->stagesCamera, home.runner);
}

} // namespace

// Registering hands over builders that run when their scene is loaded. The first load therefore
// comes last, when the scenes that can follow start-up are known by name.
void StartShell()
{
    Scenes::Register(StartupManager::scene, BuildStartup);
    Scenes::Register(LoadingScene::name, [] { Object::Create("Loading").Add<LoadingScreenHandler>(); });
    Scenes::Register(HarluneConstantVariable::homeScreen, BuildHome);
    RegisterRaceScenes();
    Story::RegisterScenes();
    Scenes::Load(StartupManager::scene);
}

} // namespace torvask
