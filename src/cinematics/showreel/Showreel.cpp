/*
 * Turns the film descriptions of films.json into staged scenes. Read fills a Film and checks it,
 * handing the larger kinds on to ReadShowreel or ReadParade. StageShowreel looks a film up by id,
 * hangs a stage with a ShowreelDirector under the caller's object and lets the builder for its
 * kind add models, cameras and components; the director then counts the seconds and reports the
 * end. The builders rely on the checks made while reading, such as car indices being in range.
 * Films() serves copies of the infos to callers that only choose a film.
 */
#include "cinematics/showreel/Showreel.h"

#include "cars/CarModel.h"
#include "cinematics/showreel/CarAnimatorManager.h"
#include "cinematics/showreel/SceneEffects.h"
#include "cinematics/showreel/Showcases.h"
#include "cinematics/showreel/ShowreelCameras.h"
#include "data/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace torvask {
namespace {

constexpr float chunkLength = 60;

// Each path point's y is the distance along the road and becomes z in BuildFilmCar. zone is not
// read from the file: it is the car's place in the list.
struct FilmCar {
    std::string carId;
    int kit = 0;
    int livery = 0;
    AnimationZoneType zone = AnimationZoneType::Car1;
    float speed = 20;
    /// Metres across and along the road.
    std::vector<Vec2> path;
};

enum class CameraKind { Fixed, Track, Pan, Chase, Drone };

// at and lookAt are in the space of the camera's parent: the car for a chase, the drone for a
// drone camera where the film has one, the stage otherwise. BuildShowreel uses lookAt for fixed
// and chase cameras alone; the others track the car instead.
struct FilmCamera {
    CameraKind kind = CameraKind::Fixed;
    int car = 0;
    Vec3 at{0};
    Vec3 lookAt{0, 0, 1};
    float fieldOfView = 50;
};

struct FilmZone {
    AnimationZoneType zoneType = AnimationZoneType::Car1;
    Vec3 centre{0};
    Vec3 size{40, 10, 3};
    std::vector<AnimData> actions;
};

struct FilmDrone {
    Vec3 at{0};
    Vec3 range{1, 0.5f, 1};
    Vec3 tilt{8, 12, 8};
};

struct LiveryParade {
    std::string carId;
    /// Livery positions of kits 0, 1 and 2.
    std::array<std::vector<int>, 3> liveries;
    float delay = 1;
    float transition = 1.5f;
    float spin = 20;
};

/// A car that a slideshow shows.
struct FilmSlide {
    std::string carId;
    int kit = 0;
    int livery = 0;
};

// What is filled in depends on info.kind: a showreel has chunks, cars, cameras, zones and perhaps
// a drone, a livery showcase its parade, a title showcase perhaps slides. The other fields keep
// their defaults.
struct Film {
    FilmInfo info;
    std::vector<FilmSlide> slides;
    float slideSeconds = 1.5f;
    std::string environment;
    float heightFog = 0;
    std::vector<std::string> chunks;
    std::vector<FilmCar> cars;
    std::vector<FilmCamera> cameras;
    std::vector<FilmZone> zones;
    std::optional<FilmDrone> drone;
    std::optional<LiveryParade> parade;
};

// Each type of action reads only its own keys, so the other fields of AnimData keep their
// defaults. cameraCount bounds the index that a Camera action may name.
AnimData ReadAction(const ContentNode& node, int cameraCount)
{
    AnimData action;
    action.animType =
        node["type"].AsEnum<CarAnimType>({"Brake", "Nitro", "Drift", "Shadow", "Blink", "Camera", "Trail"});
    switch (action.animType) {
    case CarAnimType::Brake:
        node.Required("speed", action.brakeSpeedTarget);
        node.Required("duration", action.brakeDuration);
        break;
    case CarAnimType::Nitro:
        node.Required("speed", action.nitroSpeedTarget);
        node.Required("duration", action.nitroDuration);
        if (const auto fov = node.Find("fov")) {
            action.animateFOV = true;
            action.targetFOV = fov->As<int>();
            if (action.targetFOV <= 0 || action.targetFOV >= 180)
                fov->Fail("a field of view lies between 0 and 180 degrees");
        }
        break;
    case CarAnimType::Drift:
        node.Required("angle", action.driftAngle);
        node.Required("duration", action.driftDuration);
        break;
    case CarAnimType::Shadow: node.Required("shade", action.shadowIntensity); break;
    case CarAnimType::Blink: node.Required("times", action.blinkInterval); break;
    case CarAnimType::Camera:
        node.Required("camera", action.camTarget);
        if (action.camTarget < 0 || action.camTarget >= cameraCount)
            node["camera"].Fail(fmt::format("names no camera of the film's {}", cameraCount));
        break;
    case CarAnimType::Trail: node.Required("duration", action.trailDuration); break;
    }
    return action;
}

// The order matters: cameras check their car index against the cars already read, and zones check
// cars and, through ReadAction, the number of cameras. Zones read before the cameras would have
// their Camera actions refused against a count of 0.
void ReadShowreel(const ContentNode& node, Film& film)
{
    node.Required("environment", film.environment);
    node.Optional("heightFog", film.heightFog);
    for (const ContentNode& chunk : node["chunks"].Items())
        film.chunks.push_back(chunk.AsFile());
    for (const ContentNode& carNode : node["cars"].Items()) {
        FilmCar& car = film.cars.emplace_back();
        carNode.Required("car", car.carId);
        if (!Catalogue::Get().FindCar(car.carId))
            carNode["car"].Fail("is no car of the catalogue");
        carNode.Optional("kit", car.kit);
        carNode.Optional("livery", car.livery);
        // emplace_back has already counted this car, so size - 1 is its own index: 0 for the
        // first, 1 for the second.
        car.zone = static_cast<AnimationZoneType>(film.cars.size() - 1);
        carNode.Required("speed", car.speed);
        carNode.Required("path", car.path);
        if (car.path.size() < 2)
            carNode["path"].Fail("a path needs two points at least");
    }
    if (film.cars.empty() || film.cars.size() > 2)
        node["cars"].Fail("a showreel has one car or two");
    for (const ContentNode& cameraNode : node["cameras"].Items()) {
        FilmCamera& camera = film.cameras.emplace_back();
        camera.kind = cameraNode["kind"].AsEnum<CameraKind>({"fixed", "track", "pan", "chase", "drone"});
        cameraNode.Optional("car", camera.car);
        if (camera.car < 0 || camera.car >= std::ssize(film.cars))
            cameraNode["car"].Fail("names no car of the film");
        cameraNode.Optional("at", camera.at);
        cameraNode.Optional("lookAt", camera.lookAt);
        cameraNode.Optional("fov", camera.fieldOfView);
        // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
        if (!(camera.fieldOfView > 0 && camera.fieldOfView < 180))
            cameraNode["fov"].Fail("a field of view lies between 0 and 180 degrees");
    }
    if (film.cameras.empty())
        node["cameras"].Fail("a film needs a camera");
    for (const ContentNode& zoneNode : node["zones"].Items()) {
        FilmZone& zone = film.zones.emplace_back();
        const int car = zoneNode.Get<int>("car", 0);
        if (car < 0 || car >= std::ssize(film.cars))
            zoneNode["car"].Fail("names no car of the film");
        zone.zoneType = static_cast<AnimationZoneType>(car);
        // z is read without a default, as a zone must say where along the road it lies; x falls
        // back to 0 and the height is fixed at 1.
        zone.centre = {zoneNode.Get<float>("x", 0), 1, zoneNode.Get<float>("z")};
        zoneNode.Optional("size", zone.size);
        for (const ContentNode& action : zoneNode["actions"].Items())
            zone.actions.push_back(ReadAction(action, static_cast<int>(film.cameras.size())));
    }
    if (const auto drone = node.Find("drone")) {
        film.drone.emplace();
        drone->Required("at", film.drone->at);
        drone->Optional("range", film.drone->range);
        drone->Optional("tilt", film.drone->tilt);
    }
}

void ReadParade(const ContentNode& node, Film& film)
{
    LiveryParade& parade = film.parade.emplace();
    node.Required("environment", film.environment);
    node.Required("car", parade.carId);
    if (!Catalogue::Get().FindCar(parade.carId))
        node["car"].Fail("is no car of the catalogue");
    const CarModelData& model = CarModelData::Of(parade.carId);
    const auto kits = node["kits"].Items();
    if (kits.size() != 3)
        node["kits"].Fail("expected the liveries of kits 0, 1 and 2");
    for (std::size_t kit = 0; kit < 3; ++kit) {
        for (const ContentNode& livery : kits[kit].Items()) {
            const int index = livery.As<int>();
            if (index < 0 || index >= std::ssize(model.kits.at(kit).liveries))
                livery.Fail(fmt::format("kit {} has no livery {}", kit, index));
            parade.liveries[kit].push_back(index);
        }
    }
    node.Optional("delay", parade.delay);
    node.Optional("transition", parade.transition);
    node.Optional("spin", parade.spin);
    // Replaces a length given in the file, and needs delay and transition to be read first. Nine
    // liveries with a delay of 1 and a transition of 1.5 last 3 + 9 = 12 seconds, and the extra
    // second holds the last view before the film ends.
    film.info.length = CarVisualAnimation::Length(parade.liveries, parade.delay, parade.transition) + 1;
}

void Read(const ContentNode& node, Film& film)
{
    node.Required("id", film.info.id);
    film.info.kind = node["kind"].AsEnum<FilmKind>({"showreel", "livery", "title", "effects"});
    node.Optional("developer", film.info.developer);
    film.info.title = ReadLocalized(node["title"]);
    node.Optional("length", film.info.length);
    Read(node["music"], film.info.music);
    node.Optional("keyFrames", film.info.keyFrames);
    switch (film.info.kind) {
    case FilmKind::Showreel: ReadShowreel(node, film); break;
    case FilmKind::LiveryShowcase: ReadParade(node, film); break;
    case FilmKind::TitleShowcase:
        node.Required("environment", film.environment);
        node.Optional("titleAt", film.info.titleAt);
        node.Optional("slideSeconds", film.slideSeconds);
        if (const auto slides = node.Find("slides"))
            for (const ContentNode& slide : slides->Items()) {
                FilmSlide& car = film.slides.emplace_back();
                slide.Required("car", car.carId);
                if (!Catalogue::Get().FindCar(car.carId))
                    slide["car"].Fail("is no car of the catalogue");
                slide.Optional("kit", car.kit);
                slide.Optional("livery", car.livery);
            }
        break;
    case FilmKind::EffectsShowcase: node.Required("environment", film.environment); break;
    }
    // Tested after the switch because ReadParade works the length out itself.
    if (film.info.length <= 0)
        node.Fail("a film lasts a moment at least");
}

struct FilmList {
    std::vector<Film> films;
};

void Read(const ContentNode& node, FilmList& list)
{
    Read(node["films"], list.films);
}

const Tuning<FilmList> list("data/showreels/films.json");

// Throws for an unknown id, where FindFilm returns null; if two films share an id, the first is
// taken.
const Film& FilmNamed(std::string_view id)
{
    for (const Film& film : list->films)
        if (film.info.id == id)
            return film;
    throw ContentError(fmt::format("data/showreels/films.json: there is no film {}", id));
}

// The street, laid end to end from a little behind the start to beyond the last car's path.
void LayStreet(Object& stage, const Film& film, float from, float to)
{
    if (film.chunks.empty())
        return;
    Object& street = stage.CreateChild("Street");
    int index = 0;
    // Starts on a whole multiple of the chunk length at or before from: -130 gives floor(-2.17) *
    // 60 = -180. The models repeat in order, so with two of them the even places hold the first
    // and the odd ones the second.
    for (float z = std::floor(from / chunkLength) * chunkLength; z < to; z += chunkLength, ++index)
        SpawnModel(film.chunks[static_cast<std::size_t>(index) % film.chunks.size()], &street)
            .SetLocalPosition({0, 0, z});
}

Object& BuildFilmCar(Object& stage, const FilmCar& spec, const std::vector<Handle<AnimationZone>>& zones, bool realTime)
{
    // The walker sits on Car, the animator gets Pivot and Body as separate handles, and the look
    // hangs on Body, the innermost, so it follows the movements of all three.
    Object& car = stage.CreateChild(fmt::format("Car{}", static_cast<int>(spec.zone) + 1));
    Object& pivot = car.CreateChild("Pivot");
    Object& body = pivot.CreateChild("Body");
    std::vector<Vec3> points;
    for (const Vec2& point : spec.path)
        points.emplace_back(point.x, 0, point.y);
    auto& walker = car.Add<SplineWalker>();
    walker.path = std::make_shared<SplinePath>(points);
    walker.speed = spec.speed;
    walker.realTime = realTime;
    walker.Place();

    auto& animator = car.Add<CarAnimatorManager>();
    animator.carId = spec.zone;
    animator.pivotCar = pivot;
    animator.carBody = body;
    animator.look = AddRaceCarLook(body, spec.carId, spec.kit, spec.livery, false);
    animator.bezierWalker = walker;
    animator.zones = zones;
    animator.realTime = realTime;
    // Each zone it drives into is logged: how a test sees the film's actions happen.
    animator.debug = true;
    return car;
}

// A film that holds one camera: the director never cuts away from it.
void UseOnlyCamera(Object& stage, Object& holder, ShowreelDirector& director)
{
    auto& container = stage.Add<CameraZoneContainer>();
    container.cams.emplace_back(holder);
    container.SwitchCamsIndex(0);
    director.cameras = container;
}

Camera& AddLens(Object& object, const FilmCamera& spec, const TexturePtr& picture, const Environment& environment)
{
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = spec.fieldOfView;
    camera.target = picture;
    camera.environment = environment;
    camera.bends = false;
    camera.post.bloom = true;
    camera.post.bloomIntensity = 0.6f;
    return camera;
}

void BuildShowreel(Object& stage, const Film& film, ShowreelDirector& director, const TexturePtr& picture,
                   bool realTime)
{
    // A copy, not a reference as in the other builders: the film's fog is written into it and must
    // not reach the named environment.
    Environment environment = Environment::Named(film.environment);
    environment.heightFog = film.heightFog;
    environment.heightFogTop = 2.2f;
    environment.heightFogNear = 8;

    float from = 0, to = 0;
    for (const FilmCar& car : film.cars)
        for (const Vec2& point : car.path) {
            from = std::min(from, point.y);
            to = std::max(to, point.y);
        }
    // Two chunks behind the paths and five beyond them: for paths from 0 to 400 that is -120 to
    // 700, laid as 14 chunks.
    LayStreet(stage, film, from - 2 * chunkLength, to + 5 * chunkLength);

    // Zones come before cars because BuildFilmCar hands each animator the full list of them.
    std::vector<Handle<AnimationZone>> zones;
    for (std::size_t i = 0; i < film.zones.size(); ++i) {
        auto& zone = stage.CreateChild(fmt::format("Zone {}", i + 1)).Add<AnimationZone>();
        zone.GetObject().tag = AnimationZone::zone;
        zone.zoneType = film.zones[i].zoneType;
        zone.centre = film.zones[i].centre;
        zone.size = film.zones[i].size;
        zone.data = film.zones[i].actions;
        zones.emplace_back(zone);
    }
    std::vector<Object*> cars;
    for (const FilmCar& spec : film.cars)
        cars.push_back(&BuildFilmCar(stage, spec, zones, realTime));

    Object* droneMount = nullptr;
    if (film.drone) {
        droneMount = &stage.CreateChild("DroneMount");
        // The mount keeps the film's position while DroneAnimator sits on the child, so the
        // hovering is relative to the mount and not to the stage.
        droneMount->SetLocalPosition(film.drone->at);
        Object& drone = droneMount->CreateChild("Drone");
        SpawnModel("models/drone.glb", &drone);
        auto& hover = drone.Add<DroneAnimator>();
        hover.maxPosX = film.drone->range.x;
        hover.MaxPosY = film.drone->range.y;
        hover.MaxPosZ = film.drone->range.z;
        hover.MaxRotX = film.drone->tilt.x;
        hover.MaxRotY = film.drone->tilt.y;
        hover.MaxRotZ = film.drone->tilt.z;
        hover.smoothTime = 1.2f;
        hover.realTime = realTime;
        // Its thrusters, above and below each corner.
        for (Propulsions* side : {&hover.top, &hover.bot}) {
            const float y = side == &hover.top ? 0.15f : -0.1f;
            const auto nozzle = [&](const char* name, Vec3 at) {
                Object& anchor = drone.CreateChild(name);
                anchor.SetLocalPosition(at + Vec3(0, y, 0));
                anchor.SetLocalRotation(Euler(90, 0, 0));
                return Handle<ParticleSystem>(anchor.Add<ParticleSystem>("drone_thrust"));
            };
            side->FL = nozzle("FL", {-0.45f, 0, 0.45f});
            side->FR = nozzle("FR", {0.45f, 0, 0.45f});
            side->RL = nozzle("RL", {-0.45f, 0, -0.45f});
            side->RR = nozzle("RR", {0.45f, 0, -0.45f});
        }
    }

    auto& container = stage.Add<CameraZoneContainer>();
    for (std::size_t i = 0; i < film.cameras.size(); ++i) {
        const FilmCamera& spec = film.cameras[i];
        Object& target = *cars[static_cast<std::size_t>(spec.car)];
        // A drone camera in a film without a drone stays on the stage and still tracks its car.
        // Drone is the mount's first child, so front() finds it.
        Object* parent = &stage;
        if (spec.kind == CameraKind::Chase)
            parent = &target;
        else if (spec.kind == CameraKind::Drone && droneMount)
            parent = droneMount->Children().front();
        Object& holder = parent->CreateChild(fmt::format("Camera {}", i));
        holder.SetLocalPosition(spec.at);
        // LookRotation is given a direction and not a point: from (0, 2, 0) to (0, 0, 10) it is
        // (0, -2, 10). The kinds left out here get an ActiveTrackingCamera below.
        if (spec.kind == CameraKind::Fixed || spec.kind == CameraKind::Chase)
            holder.SetLocalRotation(LookRotation(spec.lookAt - spec.at));
        AddLens(holder, spec, picture, environment);
        if (spec.kind == CameraKind::Track || spec.kind == CameraKind::Pan || spec.kind == CameraKind::Drone) {
            auto& tracking = holder.Add<ActiveTrackingCamera>();
            tracking.target = target;
            // A pan keeps the horizon level: it follows the car's height no more than its own.
            if (spec.kind == CameraKind::Pan) {
                tracking.lockY = false;
                holder.Add<JellyCamera>();
            }
        }
        // Kept in the order of film.cameras, as Camera actions name their camera by this index.
        container.cams.emplace_back(holder);
    }
    container.SwitchCamsIndex(0);
    // The cars were built before the container existed, so their animators get it only now.
    for (Object* car : cars)
        car->Get<CarAnimatorManager>()->cameraZoneContainer = container;
    director.cameras = container;
}

void BuildLiveryShowcase(Object& stage, const Film& film, ShowreelDirector& director, const TexturePtr& picture,
                         bool realTime)
{
    const LiveryParade& parade = *film.parade;
    const Environment& environment = Environment::Named(film.environment);
    SpawnModel("models/garage/showroom.glb", &stage);
    Object& turntable = stage.CreateChild("Turntable");
    auto& spin = turntable.Add<rotator>();
    spin.speed = parade.spin;
    spin.direction = {0, 1, 0};
    spin.realTime = realTime;
    // Kit 0 in livery 0 is only the look until the parade, started by playOnStart, dresses the car
    // itself.
    auto& model = BuildCar(turntable, parade.carId, 0, 0);
    auto& show = stage.Add<CarVisualAnimation>();
    show.car = model;
    show.liveries = parade.liveries;
    show.delay = parade.delay;
    show.transition = parade.transition;
    show.realTime = realTime;
    show.playOnStart = true;

    Object& holder = stage.CreateChild("Camera");
    holder.SetLocalPosition({4.2f, 1.5f, 4.6f});
    holder.SetLocalRotation(LookRotation(Vec3(0, 0.55f, 0) - holder.LocalPosition()));
    AddLens(holder, FilmCamera{.fieldOfView = 38}, picture, environment);
    UseOnlyCamera(stage, holder, director);
}

void BuildTitleShowcase(Object& stage, const Film& film, ShowreelDirector& director, const TexturePtr& picture,
                        bool realTime)
{
    const Environment& environment = Environment::Named(film.environment);
    // LayStreet reads nothing of a Film but its chunks, so a temporary with two of them will do:
    // from -60 to 400 they make eight pieces, by turns lanterns and crossing.
    LayStreet(stage, Film{.chunks = {"models/world/downtown_lanterns.glb", "models/world/downtown_crossing.glb"}}, -60,
              400);
    SpawnModel("models/world/searchlights.glb", &stage).SetLocalPosition({0, 0, 260});
    // A slow push up the street while the cars and then the title come on; the cars ride with the camera.
    Object& rig = stage.CreateChild("Dolly");
    auto& dolly = rig.Add<SplineWalker>();
    dolly.path = std::make_shared<SplinePath>(std::vector<Vec3>{{0, 1.6f, -4}, {0.4f, 1.6f, 14}, {0, 1.6f, 32}});
    dolly.speed = 4;
    dolly.orient = false;
    dolly.realTime = realTime;
    dolly.Place();
    Object& holder = rig.CreateChild("Camera");
    holder.SetLocalRotation(LookRotation({0, 0.2f, 1}));
    AddLens(holder, FilmCamera{.fieldOfView = 55}, picture, environment);
    UseOnlyCamera(stage, holder, director);

    // The cars of the street one after another, with a glitch of the lens between them, before the title.
    if (film.slides.empty())
        return;
    auto& slideshow = stage.Add<ShowreelSequencer>();
    // A pointer into the lens's own settings, so the camera must last as long as the slideshow.
    slideshow.postProcessing = &holder.Get<Camera>()->post;
    slideshow.delay = film.slideSeconds;
    slideshow.realTime = realTime;
    for (const FilmSlide& slide : film.slides) {
        Object& stand = rig.CreateChild("Slide");
        // The rig rides 1.6 above the road, so -1.6 sets the cars down on it. The stands all share
        // this spot.
        stand.SetLocalPosition({0.4f, -1.6f, 7.5f});
        stand.SetLocalRotation(Euler(0, 148, 0));
        BuildCar(stand, slide.carId, slide.kit, slide.livery);
        slideshow.objects.emplace_back(stand);
    }
}

// Collects pointers to the materials of the renderers in the tree at this moment. Models added
// later are not among them, and the pointers hold only while those renderers and their own
// materials last.
std::vector<Material*> OwnMaterials(Object& root)
{
    std::vector<Material*> materials;
    root.ForEachInTree<MeshRenderer>([&](MeshRenderer& renderer) {
        for (std::size_t slot = 0; slot < renderer.materials.size(); ++slot)
            materials.push_back(&renderer.OwnMaterial(slot));
    });
    return materials;
}

// The model is in place when this returns, so callers can collect its materials at once. A spin of
// 0 leaves it still, and a negative one turns it the other way.
Object& Exhibit(Object& stage, const std::string& model, Vec3 at, float spin)
{
    Object& stand = stage.CreateChild("Exhibit");
    stand.SetLocalPosition(at);
    SpawnModel(model, &stand);
    auto& turn = stand.Add<rotator>();
    turn.direction = {0, 1, 0};
    turn.speed = spin;
    return stand;
}

// Three showpieces under one light: a box that burns its fuse and bursts, a cabinet printed and erased, a trophy
// case whose glow beats while another dissolves to and fro. The Q and Space keys work on them too.
void BuildEffectsShowcase(Object& stage, const Film& film, ShowreelDirector& director, const TexturePtr& picture)
{
    const Environment& environment = Environment::Named(film.environment);
    SpawnModel("models/garage/showroom.glb", &stage);

    Object& box = Exhibit(stage, "models/loot/box_epic.glb", {-2.6f, 0, 0}, 18);
    // fuseMat and plateMat stay empty, so here the fuse shows only in the glow of mainMat.
    auto& bomb = box.Add<BombController>();
    bomb.mainMat = OwnMaterials(box);
    // From Detonate a run takes about 2.5 + 0.5 + 0.8 + 0.5 + 0.25 = 4.55 seconds, the last
    // quarter of a second being the fuse's return.
    bomb.fuseDuration = 2.5f;
    bomb.waitTime = 0.8f;
    Object& burst = box.CreateChild("Burst");
    burst.SetLocalPosition({0, 0.6f, 0});
    bomb.explosionPS = burst.Add<ParticleSystem>("crash_sparks");
    // A tween that changes nothing serves as a timer. The wait also leaves Start its turn: until
    // then fuseProgress is 0, below the target of 0.88, and Sequence would skip the burning.
    Tweens::Progress(bomb, 0.8f, [](float) {}).OnComplete([&bomb] { bomb.Detonate(); });

    Object& cabinet = Exhibit(stage, "models/garage/props/prop_arcade.glb", {0, 0, 0.6f}, 0);
    auto& print = cabinet.Add<DissolveControl>();
    // With the limits reversed, printing undoes the dissolve: progress 0 writes 1, all gone, and
    // progress 1 writes 0, all there.
    print.minValue = 1;
    print.maxValue = 0;
    // Taken before the lamp is spawned below, so the moving frame does not dissolve with the
    // cabinet.
    print.mat = OwnMaterials(cabinet);
    // From, To and Frame are all children of the cabinet, because PrinterController combines their
    // local positions. From stays at the origin, which gives a travel of 2.2 upwards.
    Object& low = cabinet.CreateChild("From");
    Object& high = cabinet.CreateChild("To");
    high.SetLocalPosition({0, 2.2f, 0});
    Object& frame = cabinet.CreateChild("Frame");
    SpawnModel("models/garage/props/prop_work_lamp.glb", &frame);
    auto& printer = cabinet.Add<PrinterController>();
    printer.movingFrame = frame;
    printer.printDissolveControl = print;
    printer.targetMin = low;
    printer.targetMax = high;
    printer.printTime = 2.5f;
    printer.eraseTime = 1.5f;
    printer.waitTimeAfterPrinting = 1;
    printer.waitTimeAfterErasing = 0.4f;

    Object& trophies = Exhibit(stage, "models/garage/props/prop_trophy_case.glb", {2.6f, 0, 0}, -14);
    auto& glow = trophies.Add<Highlight>();
    glow.mat = OwnMaterials(trophies);
    glow.minValue = 0;
    glow.maxValue = 0.6f;
    // An angular rate: one beat takes 2 pi / 3, about 2.1 seconds, and the sign's 1.4 below gives
    // about 4.5.
    glow.freq = 3;
    Object& sign = Exhibit(stage, "models/garage/props/prop_neon_sign.glb", {0, 0, -2.2f}, 0);
    auto& pulse = sign.Add<PingpongDissolve>();
    pulse.mat = OwnMaterials(sign);
    pulse.minValue = 0;
    pulse.maxValue = 0.9f;
    pulse.freq = 1.4f;

    Object& holder = stage.CreateChild("Camera");
    holder.SetLocalPosition({0, 2.4f, 7.2f});
    holder.SetLocalRotation(LookRotation(Vec3(0, 0.9f, 0) - holder.LocalPosition()));
    AddLens(holder, FilmCamera{.fieldOfView = 46}, picture, environment);
    UseOnlyCamera(stage, holder, director);
}

std::size_t& AdvertTurn()
{
    static std::size_t turn = 0;
    return turn;
}

} // namespace

// Copied from the list at the first call and then kept, so the pointers and references that
// FindFilm and NextAdvertShowreel give out stay good for the rest of the program.
const std::vector<FilmInfo>& Films()
{
    static const std::vector<FilmInfo> infos = [] {
        std::vector<FilmInfo> all;
        for (const Film& film : list->films)
            all.push_back(film.info);
        return all;
    }();
    return infos;
}

// Puts one film through the same reading and checks as the list, without adding it there. The
// length it returns for a livery showcase is the computed one.
FilmInfo CheckFilm(const ContentNode& node)
{
    Film film;
    Read(node, film);
    return film.info;
}

const FilmInfo* FindFilm(std::string_view id)
{
    for (const FilmInfo& film : Films())
        if (film.id == id)
            return &film;
    return nullptr;
}

void ShowreelDirector::Frame()
{
    seconds += realTime ? Time::RealDelta() : Time::Delta();
    // The order of the tests matters: told turns true at the first frame past the end whether or
    // not onFinished is set, so the call comes once, and a handler set later gets none.
    if (Finished() && !std::exchange(told, true) && onFinished)
        onFinished();
}

ShowreelDirector& StageShowreel(Object& holder, std::string_view id, const TexturePtr& picture, bool realTime)
{
    const Film& film = FilmNamed(id);
    Object& stage = holder.CreateChild(fmt::format("Film {}", film.info.id));
    // The director comes first, because the builders hand it the camera container.
    auto& director = stage.Add<ShowreelDirector>(film.info);
    director.realTime = realTime;
    switch (film.info.kind) {
    case FilmKind::Showreel: BuildShowreel(stage, film, director, picture, realTime); break;
    case FilmKind::LiveryShowcase: BuildLiveryShowcase(stage, film, director, picture, realTime); break;
    case FilmKind::TitleShowcase: BuildTitleShowcase(stage, film, director, picture, realTime); break;
    case FilmKind::EffectsShowcase: BuildEffectsShowcase(stage, film, director, picture); break;
    }
    return director;
}

const FilmInfo& NextAdvertShowreel()
{
    std::vector<const FilmInfo*> reels;
    for (const FilmInfo& film : Films())
        if (film.kind == FilmKind::Showreel)
            reels.push_back(&film);
    if (reels.empty())
        throw ContentError("data/showreels/films.json: an advert needs a showreel");
    // With three reels the turns give 0, 1, 2, 0. The count moves on only here, after an empty
    // list, which would mean a division by 0, has been ruled out.
    return *reels[AdvertTurn()++ % reels.size()];
}

} // namespace torvask
