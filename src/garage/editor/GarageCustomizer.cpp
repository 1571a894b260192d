/*
 * Runs the garage's prop editor: it shows a stored layout in the showroom, lets the player add,
 * move, turn and remove props, and completes timed builds. playerGarageData holds the stored
 * layout and shown holds the scene objects made from it, joined by index. Frame notices a new
 * showroom, has AttachRoom load the layout into it, ticks the builds and turns touches into
 * targetPos. A prop in hand is either spawnedObject, which is not in the data yet, or
 * selectedObject, which is. DropObject and PutDown commit it and save, while DiscardInHand undoes
 * it.
 */
#include "garage/editor/GarageCustomizer.h"

#include "data/User.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/display/VehicleContainer.h"
#include "garage/lobby/GarageRoom.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/widgets/PlacementHelpers.h"
#include "ui/widgets/UIFollowTarget.h"

#include <map>

namespace torvask {

// The file gives a full size and the footprint keeps half of it, so a size of 4 by 2 is stored as
// 2 by 1.
void Read(const ContentNode& node, Footprint& footprint)
{
    node.Required("centre", footprint.centre);
    Vec2 size{0};
    node.Required("size", size);
    footprint.halfSize = size / 2.0f;
}

namespace {

struct View {
    Vec3 position{0};
    Vec3 euler{0};
};

// Read demands each of these fields, so the defaults here stand only until the file has been read.
// In the floor vectors and spawnPoint, y holds the z coordinate of prop space.
struct EditorSettings {
    float gridSize = 1;
    std::vector<int> garageItemLimits;
    Vec2 floorMin{0};
    Vec2 floorMax{0};
    std::vector<Footprint> fixtures;
    View overview;
    View editing;
    // The lowest and highest x that the editing camera may slide to, not a pair of axes.
    Vec2 editingRange{0};
    float smoothSpeed = 10;
    float blinkSpeed = 1;
    Vec2 spawnPoint{0};
    float buildingAlpha = 0.25f;
};

void Read(const ContentNode& node, View& view)
{
    node.Required("position", view.position);
    node.Required("euler", view.euler);
}

void Read(const ContentNode& node, EditorSettings& settings)
{
    node.Required("gridSize", settings.gridSize);
    node.Required("garageItemLimits", settings.garageItemLimits);
    node.Required("floorMin", settings.floorMin);
    node.Required("floorMax", settings.floorMax);
    node.Required("fixtures", settings.fixtures);
    node.Required("overview", settings.overview);
    node.Required("editing", settings.editing);
    node.Required("editingRange", settings.editingRange);
    node.Required("smoothSpeed", settings.smoothSpeed);
    node.Required("blinkSpeed", settings.blinkSpeed);
    node.Required("spawnPoint", settings.spawnPoint);
    node.Required("buildingAlpha", settings.buildingAlpha);
}

const Tuning<EditorSettings> settings("data/garage/editor.json");

/// The box that a prop's model takes, relative to its origin.
struct PropShape {
    Vec2 offset{0};
    Vec2 halfSize{0.25f};
    float height = 0.5f;
};

void Grow(const ModelNode& node, Vec3& low, Vec3& high)
{
    if (node.mesh) {
        low = glm::min(low, node.position + node.mesh->bounds.centre - node.mesh->bounds.extents);
        high = glm::max(high, node.position + node.mesh->bounds.centre + node.mesh->bounds.extents);
    }
    for (const ModelNode& child : node.children)
        Grow(child, low, high);
}

// Measures a model once and keeps the result under its objectId, so that the per-frame fit and
// press tests don't walk the node tree again. The returned reference stays valid when other shapes
// are added, because a std::map does not move its elements.
const PropShape& ShapeOf(const BuildingSO& building)
{
    static std::map<std::string, PropShape, std::less<>> shapes;
    if (const auto found = shapes.find(building.objectId); found != shapes.end())
        return found->second;
    // The box starts inside out, so the first mesh sets both corners. If no mesh is found, low.x
    // stays above high.x and the default shape is kept.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(-std::numeric_limits<float>::max());
    Grow(Model::Load(building.model).root, low, high);
    // Corners (-1, 0, -2) and (3, 2, 2) give an offset of (1, 0), a half size of (2, 2) and a
    // height of 2. The height is measured from the prop's origin, not from the bottom of the box.
    PropShape shape;
    if (low.x <= high.x)
        shape = {Vec2((low.x + high.x) / 2, (low.z + high.z) / 2), Vec2(high.x - low.x, high.z - low.z) / 2.0f, high.y};
    return shapes.emplace(building.objectId, shape).first->second;
}

float Yaw(const Object& object)
{
    return EulerAngles(object.LocalRotation()).y;
}

float PingPong(float value)
{
    return 1 - std::abs(std::fmod(value, 2.0f) - 1);
}

bool PointerDown()
{
    return Input::TouchCount() > 0;
}

} // namespace

void GarageCustomizer::Created()
{
    screen = &ui::Load("garage/editor", *Hub().panel->twGarageCustomization);
    screen->OnClick("CloseGarageEditor", [this] { Close(); });
    screen->OnClick("Spawn", [this] { Spawn(); });
    screen->OnClick("EditMode", [this] { EditMode(); });
    screen->OnClick("CamView", [this] { CamView(); });
    screen->OnClick("HideLibrary", [this] { ToggleContainerItem(false); });
    screen->OnClick("RotateLeft", [this] { RotateLeft(); });
    screen->OnClick("RotateRight", [this] { RotateRight(); });
    screen->OnClick("Proceed", [this] { Proceed(); });
    screen->OnClick("DestroyObject", [this] { DestroyObject(); });
    screen->OnClick("SelectObject", [this] { SelectObject(); });
    followTarget = GetObject().Add<UIFollowTarget>(screen->Get("Follow"));
    // Entering VehicleSelect reloads the player's own layout, which also replaces one shown
    // through Load(data).
    Hub().panel->OnEnter(MenuState::VehicleSelect, [this] { Init(); });
    // The back key never strands a prop in hand; it leaves for the dealership, not the main menu.
    Hub().screens.Add(Screen{.state = MenuState::GarageCustomization, .back = [this] {
                                 Back();
                                 return BackKey::Kept;
                             }});
    ToggleHudButton(ToolsSelect::Hide);
    // While props can be picked up, each placed one is something to press.
    ui::Ui::AddSightings(*this, [this](std::vector<ui::Sighting>& list) {
        // Offers a 40 by 40 press target per prop, and only while a press could pick one up. For a
        // prop 2 high it tries points 0.8, 1.4 and 1.9 above the base. The first point on screen
        // is kept as not reached, until one is found where PropUnder returns this same prop. A
        // prop with no tried point on screen is left out.
        const Camera* camera = Camera::Main();
        if (!InEditor() || state != SpawnerGarageState::Move || selectedObject || !camera)
            return;
        const Rect screenRect{{0, 0}, camera->ScreenSize()};
        for (const ShownProp& prop : shown) {
            if (!prop.object)
                continue;
            // A press reaches it where nothing stands in front: low on its front, else higher up, else nowhere.
            const Footprint footprint = FootprintOf(*prop.object, *prop.building);
            std::optional<ui::Sighting> sighting;
            for (const float height : {0.4f, 0.7f, 0.95f}) {
                const Vec3 spot = pivotParent->TransformPoint(
                    Vec3(footprint.centre.x, prop.object->LocalPosition().y + ShapeOf(*prop.building).height * height,
                         footprint.centre.y));
                const std::optional<Vec2> point = camera->WorldToScreen(spot);
                if (!point || !screenRect.Contains(*point))
                    continue;
                const bool reached = PropUnder(ToPropSpace(camera->ScreenPointToRay(*point))) == &prop;
                if (!sighting || reached)
                    sighting =
                        ui::Sighting{"placed_" + prop.building->objectId, {}, {*point - Vec2(20), Vec2(40)}, reached};
                if (reached)
                    break;
            }
            if (sighting)
                list.push_back(std::move(*sighting));
        }
    });
}

int GarageCustomizer::Limit() const
{
    // The clamp maps an odd size id to the nearest entry: with three limits, 7 reads the last one
    // and -1 the first. The list needs at least one entry.
    const std::vector<int>& limits = settings->garageItemLimits;
    return limits.at(
        static_cast<std::size_t>(std::clamp(playerGarageData.garageSizeId, 0, static_cast<int>(limits.size()) - 1)));
}

GarageRules GarageCustomizer::Rules() const
{
    // The rules that ReadGarageData applies to stored and given text alike: the item limits, which
    // prop ids exist, and the floor's corners.
    return {settings->garageItemLimits, [](std::string_view id) { return PropLibrary::Get().Find(id) != nullptr; },
            settings->floorMin, settings->floorMax};
}

bool GarageCustomizer::InEditor() const
{
    return Hub().MState == MenuState::GarageCustomization;
}

const Object* GarageCustomizer::ActiveProp() const
{
    // A prop being spawned takes precedence over a picked-up one. Null means that nothing is in
    // hand.
    return spawnedObject ? spawnedObject.Get() : selectedObject.Get();
}

// --- The showroom and the stored layout ---

void GarageCustomizer::AttachRoom(Object* showroom)
{
    // The entries are only forgotten here, since their objects hang below the previous showroom's
    // Props object. Load finds an empty list afterwards and spawns the props again under the new
    // parent.
    shown.clear();
    DiscardInHand();
    room = showroom;
    pivotParent = overviewView = editingView = {};
    // Without a showroom pivotParent stays null, which is what SpawnObject, PointerRay and both
    // Load methods test before they use it.
    if (!showroom) {
        if (followTarget)
            followTarget->SetTarget(nullptr);
        return;
    }
    pivotParent = showroom->CreateChild("Props");
    overviewView = showroom->CreateChild("EditorOverview");
    overviewView->SetLocalPosition(settings->overview.position);
    overviewView->SetLocalRotation(Euler(settings->overview.euler));
    editingView = showroom->CreateChild("EditorCamera");
    editingView->SetLocalPosition(settings->editing.position);
    editingView->SetLocalRotation(Euler(settings->editing.euler));
    Load();
}

void GarageCustomizer::Init()
{
    ToggleHudButton(ToolsSelect::Hide);
    if (room)
        Load();
}

void GarageCustomizer::Save()
{
    Platform::Get().store.SetString(storeKey, playerGarageData.ToJson());
    Log::Info("Garage Saved");
}

void GarageCustomizer::Load()
{
    // Must run before the data and the shown list are replaced, because undoing a pick-up looks
    // the prop up in both.
    DiscardInHand();
    Store& store = Platform::Get().store;
    playerGarageData = store.Has(storeKey) ? ReadGarageData(store.GetString(storeKey), Rules()) : PlayerGarageData();
    loaded = true;
    showingGiven = false;
    ClearShown();
    // Builds that ended while the layout was not loaded are completed without sound, and one save
    // after the loop covers them together.
    bool finishedMeanwhile = false;
    if (pivotParent)
        for (const PlacedObject& entry : playerGarageData.placedObjects) {
            // The lookup is dereferenced directly, so each entry must have an id that the library
            // knows. Rules() hands ReadGarageData the test for that.
            ShownProp& prop = Show(entry, *PropLibrary::Get().Find(entry.objectId));
            prop.index = entry.index;
            if (entry.buildEnd != 0 && entry.buildEnd <= Hub().netTime()) {
                FinishBuild(prop, true);
                finishedMeanwhile = true;
            }
        }
    if (finishedMeanwhile)
        Save();
    UpdateSizeLabel();
}

// Shows somebody's layout without touching playerGarageData or the store. The shown props get no
// index from their entries, so showingGiven keeps TickBuilds from matching them against the
// player's own data. Null data just clears the room.
void GarageCustomizer::Load(const PlayerGarageData* data)
{
    DiscardInHand();
    ClearShown();
    showingGiven = true;
    if (!data || !pivotParent)
        return;
    for (const PlacedObject& entry : data->placedObjects)
        if (const BuildingSO* building = PropLibrary::Get().Find(entry.objectId))
            Show(entry, *building);
    Log::Info("Social Garage Loaded");
}

std::size_t GarageCustomizer::ShowLayout(std::string_view text)
{
    // The parsed layout may end with this call: a ShownProp keeps a pointer to the library's
    // building, not to the entry. The result is 0 when no showroom is attached, because then
    // nothing is spawned.
    const PlayerGarageData given = ReadGarageData(text, Rules());
    Load(&given);
    return shown.size();
}

std::string GarageCustomizer::LayoutJson()
{
    // The layout may be asked for before a showroom exists, so it is read from the store here
    // without spawning anything. The loaded flag keeps later calls from overwriting changes held
    // in memory.
    if (!loaded) {
        Store& store = Platform::Get().store;
        playerGarageData =
            store.Has(storeKey) ? ReadGarageData(store.GetString(storeKey), Rules()) : PlayerGarageData();
        loaded = true;
    }
    return playerGarageData.ToJson();
}

// Spawns the object for one entry and adds it to shown, but leaves index for the caller to set.
// The returned reference points into shown, so callers finish with it before the list changes
// again.
GarageCustomizer::ShownProp& GarageCustomizer::Show(const PlacedObject& entry, const BuildingSO& building)
{
    Object& object = SpawnModel(building.model, pivotParent.Get());
    object.name = building.objectId;
    object.SetLocalPosition(entry.position);
    object.SetLocalRotation(Euler(entry.rotation));
    PlacementHelpers::ToggleRenderers(&object, true);
    ShownProp& prop = shown.emplace_back(ShownProp{.object = object, .building = &building});
    // A buildEnd other than 0 means that the build has not been completed yet, so the prop is
    // see-through and carries its own progress widget.
    if (entry.buildEnd != 0) {
        ui::Widget& progress = screen->Get("Progress").Clone();
        auto& follow = object.Add<UIFollowTarget>(progress);
        follow.SetTarget(&object);
        // Ties the widget to the follow component, so that destroying the prop, as ClearShown
        // does, takes its progress display along.
        progress.DestroyWith(follow);
        prop.progress = progress;
        SetLook(object, Color(1, 1, 1, settings->buildingAlpha));
    }
    return prop;
}

void GarageCustomizer::ClearShown()
{
    for (ShownProp& prop : shown)
        if (prop.object)
            prop.object->Destroy();
    shown.clear();
}

void GarageCustomizer::ResetData()
{
    DiscardInHand();
    ClearShown();
    playerGarageData = PlayerGarageData();
    UpdateSizeLabel();
}

void GarageCustomizer::UpdateSizeLabel()
{
    screen->Get<ui::Label>("SizeLabel").Format("{} / {}", playerGarageData.placedObjects.size(), Limit());
}

// --- The screen ---

void GarageCustomizer::Open()
{
    if (ShopsAreBusy())
        return;
    SoundSFX::PlaySFXButton();
    Hub().Transition(MenuState::GarageCustomization);
    ToggleContainerItem(false);
    GeneratePropList();
    // CamView returns early when the state is already Cam. Setting Idle first makes it run in
    // full, whatever state the last visit left behind.
    state = SpawnerGarageState::Idle;
    CamView();
    Hint({});
}

void GarageCustomizer::Close()
{
    ToggleContainerItem(false);
    // With a prop in hand the screen refuses to close and says which mode holds it. In spawn mode
    // the library comes back as well, since it was hidden just above.
    if ((state == SpawnerGarageState::Spawn || state == SpawnerGarageState::Move) && ActiveProp()) {
        if (state == SpawnerGarageState::Spawn)
            ToggleContainerItem(true);
        SoundSFX::PlayAlertSFXButton();
        Hub().notification->AlertWarning(state == SpawnerGarageState::Spawn ? "Spawn mode is currently active"
                                                                            : "Edit mode is currently active");
        return;
    }
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::VehicleSelect);
    // The state and tool buttons are reset 0.3 real seconds after the transition is asked for. The
    // owner ties the delayed call to this component, whose members the lambda uses.
    Routines::After(0.3f,
                    [this] {
                        state = SpawnerGarageState::Idle;
                        ToggleHudButton(ToolsSelect::Hide);
                    },
                    {.owner = this, .time = TimeBase::Real});
}

void GarageCustomizer::Back()
{
    // The back key never strands a prop: first the library closes, then what is in hand goes back, then the screen.
    if (screen->Get("Library").alpha > 0.5f && !ActiveProp()) {
        ToggleContainerItem(false);
        SoundSFX::PlayCancelSFXButton();
        return;
    }
    if (ActiveProp()) {
        DiscardInHand();
        state = SpawnerGarageState::Idle;
        SoundSFX::PlayCancelSFXButton();
        return;
    }
    // Nothing is in hand at this point, so Close goes ahead instead of showing its warning.
    Close();
}

void GarageCustomizer::CamView()
{
    // Comes before the early return, so a second press on the camera button still puts back
    // whatever is in hand.
    DiscardInHand();
    if (state == SpawnerGarageState::Cam)
        return;
    SoundSFX::PlayNavSFX();
    ToggleContainerItem(false);
    ToggleHudButton(ToolsSelect::Hide);
    state = SpawnerGarageState::Cam;
    Hint({});
}

void GarageCustomizer::Spawn()
{
    DiscardInHand();
    SoundSFX::PlayNavSFX();
    GeneratePropList();
    ToggleContainerItem(true);
    ToggleHudButton(ToolsSelect::Hide);
    // SpawnObject refuses to start in the Spawn state, so the library opens with Idle and the
    // state changes only once a prop has appeared.
    state = SpawnerGarageState::Idle;
    Hint("Tap a prop to bring it in");
}

void GarageCustomizer::EditMode()
{
    DiscardInHand();
    SoundSFX::PlayNavSFX();
    ToggleContainerItem(false);
    ToggleHudButton(ToolsSelect::Hide);
    state = SpawnerGarageState::Move;
    Hint("Tap a prop to pick it up");
}

void GarageCustomizer::ToggleContainerItem(bool shownNow)
{
    screen->Get("Library").Play(shownNow);
}

void GarageCustomizer::ToggleHudButton(ToolsSelect tools)
{
    screen->Get("Tools").SetActive(tools == ToolsSelect::Edit);
    screen->Get("Select").SetActive(tools == ToolsSelect::Select);
}

void GarageCustomizer::Hint(std::string_view text)
{
    screen->Get<ui::Label>("Hint").SetText(text);
}

void GarageCustomizer::GeneratePropList()
{
    ui::Widget& grid = screen->Get("Library/Grid");
    // Entries from the last opening go first, or they would be listed twice. The template itself
    // is not a clone and stays for the loop below.
    grid.DestroyClones();
    propListUI.clear();
    const ui::Widget& entry = grid.Get("PropEntry");
    for (const BuildingSO& building : PropLibrary::Get().props) {
        // Only props in the player's record are offered, and when there are none the Empty widget
        // is shown.
        if (!PlayerRecord().propLibrary.contains(building.objectId))
            continue;
        auto& item = static_cast<ui::Button&>(entry.Clone());
        item.name = building.objectId;
        item.Get<ui::Sprite>("Icon").SetImage(building.icon);
        auto& label = item.Get<ui::Label>("Label");
        label.SetText(InPlayerLanguage(building.objectName));
        label.SetActive(building.icon.empty());
        // The handler keeps a reference to the library's own building, so that list must stay in
        // place as long as the buttons do.
        item.onClick = [this, &building] { SpawnObject(building); };
        propListUI.emplace_back(item);
    }
    screen->Get("Library/Empty").SetActive(propListUI.empty());
    screen->Get<ui::ScrollView>("Library/Scroll").SetOffset(0);
}

// --- Props in hand ---

void GarageCustomizer::SpawnObject(const BuildingSO& building)
{
    // One new prop at a time: a tap is ignored while a prop is in hand as a spawn, while one is on
    // its way, or when there is no room to put it in.
    if (state == SpawnerGarageState::Spawn || spawnedObject || spawnPending || !pivotParent)
        return;
    // The limit counts placed props, including those still being built. At a limit of 10, the
    // tenth prop is allowed and the eleventh is refused.
    if (static_cast<int>(playerGarageData.placedObjects.size()) >= Limit()) {
        SoundSFX::PlayAlertSFXButton();
        Hub().notification->AlertWarning("Max limit reached");
        return;
    }
    SoundSFX::PlaySFXButton();
    DiscardInHand();
    spawnPending = true;
    Routines::After(0.25f,
                    [this, &building] {
                        spawnPending = false;
                        // The player may have left the editor or the room may have gone during the
                        // quarter second, so both are checked again before anything is spawned.
                        if (!InEditor() || !pivotParent)
                            return;
                        Object& object = SpawnModel(building.model, pivotParent.Get());
                        object.name = building.objectId;
                        spawnedObject = object;
                        spawnedBuilding = &building;
                        // The first free spot nearest the middle of the floor, so that a new prop seldom starts out
                        // blocked.
                        const float grid = settings->gridSize;
                        targetPos = Vec3(settings->spawnPoint.x, 0, settings->spawnPoint.y);
                        object.SetLocalPosition(targetPos);
                        float best = std::numeric_limits<float>::max();
                        // With a floor from -2 to 2 on both axes and a grid of 1, this tries 25
                        // spots. The object itself is moved to each one, because Fits reads the
                        // position from the object.
                        for (float x = settings->floorMin.x; x <= settings->floorMax.x; x += grid)
                            for (float z = settings->floorMin.y; z <= settings->floorMax.y; z += grid) {
                                const Vec3 spot = SnapToGrid(Vec3(x, 0, z), grid);
                                const float distance = glm::length(Vec2(spot.x, spot.z) - settings->spawnPoint);
                                // The cheap distance test comes first, so Fits runs only for spots
                                // that would be an improvement. Of two equally near spots, the one
                                // found first wins.
                                if (distance >= best)
                                    continue;
                                object.SetLocalPosition(spot);
                                if (Fits(object, building)) {
                                    best = distance;
                                    targetPos = spot;
                                }
                            }
                        // The search leaves the object on the last spot it tried. This returns it
                        // to the best one, or to spawnPoint if no spot was free, where Blink then
                        // shows it in red.
                        object.SetLocalPosition(targetPos);
                        followTarget->SetTarget(&object);
                        screen->Get<ui::Label>("ObjName").SetText(InPlayerLanguage(building.objectName));
                        PlacementHelpers::ToggleRenderers(&object, true);
                        ToggleContainerItem(false);
                        ToggleHudButton(ToolsSelect::Edit);
                        state = SpawnerGarageState::Spawn;
                        Hint("Drag it into place, then tap the tick");
                    },
                    {.owner = this, .time = TimeBase::Real});
}

// Undoes whatever is in hand: a new prop is destroyed, and a picked-up one returns to its saved
// position and turn. The stored data is not changed, so nothing needs saving. With empty hands it
// only clears the flags and hides the tool buttons.
void GarageCustomizer::DiscardInHand()
{
    spawnPending = false;
    if (spawnedObject)
        spawnedObject->Destroy();
    spawnedObject = {};
    spawnedBuilding = nullptr;
    if (selectedObject) {
        // A picked-up prop goes back to where it stood, as it was.
        selectedObject->SetLocalPosition(pickedFrom);
        selectedObject->SetLocalRotation(pickedTurn);
        // Blink has been changing the tint, so the look is set anew: see-through while the prop is
        // still being built, opaque otherwise.
        if (ShownProp* prop = Find(selectedObject.Get())) {
            const PlacedObject* entry = playerGarageData.Find(prop->index);
            SetLook(*selectedObject, Color(1, 1, 1, entry && entry->buildEnd ? settings->buildingAlpha : 1));
        }
    }
    selectedObject = hoveredObject = {};
    dragging = false;
    if (screen)
        ToggleHudButton(ToolsSelect::Hide);
}

void GarageCustomizer::Proceed()
{
    if (state == SpawnerGarageState::Move)
        PutDown();
    else if (state == SpawnerGarageState::Spawn)
        DropObject();
}

void GarageCustomizer::DropObject()
{
    if (!spawnedObject)
        return;
    // The model glides towards targetPos and may still be short of it. It is moved there first, so
    // that the spot tested is the spot stored. If the test fails, the prop stays in hand.
    spawnedObject->SetLocalPosition(targetPos);
    if (!Fits(*spawnedObject, *spawnedBuilding)) {
        SoundSFX::PlayAlertSFXButton();
        Hint("That spot is taken");
        return;
    }
    // This refers to the library's building, so it remains usable after spawnedBuilding is cleared
    // below.
    const BuildingSO& building = *spawnedBuilding;
    // buildTime is in seconds and the clock in ticks, so a build of 30 ends 30 times
    // ticksPerSecond after now. The product is taken in double before it becomes a 64-bit integer.
    PlacedObject entry{.index = playerGarageData.counter,
                       .objectId = building.objectId,
                       .position = targetPos,
                       .rotation = EulerAngles(spawnedObject->LocalRotation()),
                       .buildEnd = Hub().netTime() + static_cast<std::int64_t>(static_cast<double>(building.buildTime) *
                                                                               DateTime::ticksPerSecond)};
    // The object in hand was only a preview. Show spawns the lasting one from the entry, just as
    // it does for a loaded layout.
    spawnedObject->Destroy();
    spawnedObject = {};
    spawnedBuilding = nullptr;
    playerGarageData.AddProp(entry);
    // Saved now, not when the build ends: leaving or quitting meanwhile keeps it, and the build goes on.
    Save();
    ShownProp& prop = Show(entry, building);
    prop.index = entry.index;
    // Even a build time of 0 gives the entry a buildEnd, namely now, so Show adds a progress
    // widget that has to be removed here. The copy just saved keeps that time, and Load completes
    // it quietly next time.
    if (building.buildTime <= 0)
        FinishBuild(prop, false);
    SoundSFX::PlayServoSFX();
    followTarget->SetTarget(nullptr);
    ToggleHudButton(ToolsSelect::Hide);
    UpdateSizeLabel();
    state = SpawnerGarageState::Idle;
    Hint({});
}

void GarageCustomizer::PickUp(ShownProp& prop)
{
    // Remembers where the prop stood and how it was turned, which is what DiscardInHand restores.
    // targetPos starts at the same place, so the prop doesn't slide off towards an earlier target.
    selectedObject = prop.object;
    pickedFrom = prop.object->LocalPosition();
    pickedTurn = prop.object->LocalRotation();
    targetPos = pickedFrom;
    followTarget->SetTarget(prop.object.Get());
    screen->Get<ui::Label>("ObjName").SetText(InPlayerLanguage(prop.building->objectName));
    ToggleHudButton(ToolsSelect::Edit);
    Hint("Drag it, then tap the tick to put it down");
}

void GarageCustomizer::SelectObject()
{
    // Frame chose hoveredObject at an earlier press, so it is looked up afresh here. If the prop
    // has gone since, Find returns null and nothing is picked up.
    ShownProp* prop = Find(hoveredObject.Get());
    if (state != SpawnerGarageState::Move || selectedObject || !prop)
        return;
    SoundSFX::PlaySFXButton();
    PickUp(*prop);
}

void GarageCustomizer::PutDown()
{
    ShownProp* prop = Find(selectedObject.Get());
    if (!prop)
        return;
    // As in DropObject, the prop jumps to its target before the test, and a taken spot leaves it
    // in hand. Fits skips the prop itself, so putting it down where it stood does not count as a
    // collision.
    selectedObject->SetLocalPosition(targetPos);
    if (!Fits(*selectedObject, *prop->building)) {
        SoundSFX::PlayAlertSFXButton();
        Hint("That spot is taken");
        return;
    }
    playerGarageData.UpdatePosition(prop->index, targetPos, EulerAngles(selectedObject->LocalRotation()));
    // A prop can be moved while it is being built. Its buildEnd then still decides whether it goes
    // back to being see-through.
    const PlacedObject* entry = playerGarageData.Find(prop->index);
    SetLook(*selectedObject, Color(1, 1, 1, entry && entry->buildEnd ? settings->buildingAlpha : 1));
    selectedObject = hoveredObject = {};
    followTarget->SetTarget(nullptr);
    ToggleHudButton(ToolsSelect::Hide);
    SoundSFX::PlayServoSFX();
    Save();
    state = SpawnerGarageState::Idle;
    Hint({});
}

void GarageCustomizer::Turn(float degrees)
{
    Object* active = spawnedObject ? spawnedObject.Get() : selectedObject.Get();
    if (!active)
        return;
    // The turn is applied on the right, so it is about the prop's own up axis. It isn't checked
    // against the neighbours here; Blink shows a clash and the next put-down refuses it.
    active->SetLocalRotation(glm::normalize(active->LocalRotation() * Euler(0, degrees, 0)));
    SoundSFX::PlayNavSFX();
}

void GarageCustomizer::DestroyObject()
{
    if (state == SpawnerGarageState::Move && selectedObject) {
        const auto found =
            std::ranges::find(shown, selectedObject.Get(), [](const ShownProp& prop) { return prop.object.Get(); });
        if (found != shown.end()) {
            playerGarageData.DeleteProp(found->index);
            found->object->Destroy();
            shown.erase(found);
            // Index is the key into playerGarageData, so the remaining props are numbered by their
            // place in the list again: after the middle one of 0, 1 and 2 goes, the last becomes
            // 1.
            for (std::size_t position = 0; position < shown.size(); ++position)
                shown[position].index = static_cast<int>(position);
            Save();
        }
        selectedObject = hoveredObject = {};
    } else if (state == SpawnerGarageState::Spawn && spawnedObject) {
        // A new prop has no entry in the data yet, so there is nothing to delete or save.
        spawnedObject->Destroy();
        spawnedObject = {};
        spawnedBuilding = nullptr;
    } else {
        return;
    }
    followTarget->SetTarget(nullptr);
    ToggleHudButton(ToolsSelect::Hide);
    UpdateSizeLabel();
    SoundSFX::PlayAlertSFXButton();
    state = SpawnerGarageState::Idle;
    Hint({});
}

// --- Builds ---

void GarageCustomizer::FinishBuild(ShownProp& prop, bool quietly)
{
    if (PlacedObject* entry = playerGarageData.Find(prop.index))
        entry->buildEnd = 0;
    if (prop.progress)
        prop.progress->Destroy();
    prop.progress = {};
    if (!prop.object)
        return;
    // The component stays on the object, but its widget has just been destroyed, so it is switched
    // off.
    if (UIFollowTarget* follow = prop.object->Get<UIFollowTarget>())
        follow->SetEnabled(false);
    // A prop in hand is left to Blink, which tints it each frame. Once it is put down or put back,
    // its look follows the buildEnd that was just cleared.
    if (prop.object != selectedObject)
        SetLook(*prop.object, Color(1));
    PlacementHelpers::ToggleRenderers(prop.object.Get(), true);
    if (!quietly) {
        Log::Info("Finished building {}", prop.building->objectId);
        if (InEditor())
            SoundSFX::PlayServoSFX();
    }
}

void GarageCustomizer::TickBuilds()
{
    if (showingGiven)
        return;
    const std::int64_t now = Hub().netTime();
    bool finished = false;
    for (ShownProp& prop : shown) {
        const PlacedObject* entry = playerGarageData.Find(prop.index);
        // The prop may be gone with its scene; then there is nothing to finish.
        if (!entry || entry->buildEnd == 0 || !prop.object)
            continue;
        if (now >= entry->buildEnd) {
            FinishBuild(prop, false);
            finished = true;
            continue;
        }
        if (!prop.progress)
            continue;
        // With a build time of 60 and 15 seconds left, 45 of 60 is passed on. The label shows the
        // whole percentage and the fill bar takes the same value divided by 100.
        const double total = prop.building->buildTime;
        const double left = static_cast<double>(entry->buildEnd - now) / DateTime::ticksPerSecond;
        const int percent = BuildPercent(total - left, total);
        prop.progress->Get<ui::Label>("Percent").Format("{}%", percent);
        prop.progress->Get<ui::Box>("Fill").fillAmount = static_cast<float>(percent) / 100;
    }
    if (finished)
        Save();
}

// --- Each frame ---

void GarageCustomizer::Frame()
{
    // The showroom can appear, change or vanish at any time, so it is compared each frame. This
    // comes first, so the steps below work with the current room.
    Object* showroom = Hub().vehicleContainer ? Hub().vehicleContainer->containerGarage.Get() : nullptr;
    if (showroom != room.Get())
        AttachRoom(showroom);
    // Runs before the editor check, so builds also end while the player is elsewhere in the game.
    TickBuilds();
    if (!InEditor()) {
        // Left by the hub's own back key or a change of scene: nothing stays in hand.
        if (ActiveProp() || spawnPending)
            DiscardInHand();
        // Gives the camera back to the room, since FollowWithCamera sets this override only inside
        // the editor.
        if (room)
            room->Get<GarageRoom>()->viewOverride = {};
        return;
    }
    // A press that starts on the interface does not drag a prop, even if it slides off later.
    // dragging is cleared once no touch is left, so while it is true there is a first touch to
    // read, which the code below relies on.
    if (Input::TouchCount() > 0 && Input::Touches().front().phase == TouchPhase::Began)
        dragging = !PlacementHelpers::PointerIsOverInterface();
    else if (!PointerDown())
        dragging = false;

    if (state == SpawnerGarageState::Move && !selectedObject && dragging &&
        Input::Touches().front().phase == TouchPhase::Began) {
        // A press on a prop marks it and offers the select button, and a press beside the props
        // clears the mark. Picking it up takes the separate tap that calls SelectObject.
        if (const std::optional<Ray> ray = PointerRay()) {
            ShownProp* prop = PropUnder(*ray);
            hoveredObject = prop ? prop->object : Handle<Object>();
            followTarget->SetTarget(prop ? prop->object.Get() : nullptr);
            ToggleHudButton(prop ? ToolsSelect::Select : ToolsSelect::Hide);
        }
    }
    if (ActiveProp()) {
        DragActiveProp();
        Blink();
    }
}

void GarageCustomizer::LateFrame()
{
    // FollowWithCamera uses room and editingView without testing them, so this check has to stand
    // before it.
    if (InEditor() && room)
        FollowWithCamera();
}

std::optional<Ray> GarageCustomizer::PointerRay() const
{
    const Camera* camera = Camera::Main();
    if (!camera || !PointerDown() || !pivotParent)
        return std::nullopt;
    // The result is in the space of pivotParent, where positions, footprints and the floor limits
    // are measured. The test above also covers the use of pivotParent inside ToPropSpace.
    return ToPropSpace(camera->ScreenPointToRay(Input::Touches().front().position));
}

Ray GarageCustomizer::ToPropSpace(const Ray& world) const
{
    const Vec3 origin = pivotParent->InverseTransformPoint(world.origin);
    // The direction is the difference of two converted points, so the parent's position cancels
    // out and its turn and scale remain. Under a scale of 2 a unit direction would come out as 0.5
    // long, hence the normalising.
    return Ray{origin, glm::normalize(pivotParent->InverseTransformPoint(world.origin + world.direction) - origin)};
}

void GarageCustomizer::DragActiveProp()
{
    Object* active = spawnedObject ? spawnedObject.Get() : selectedObject.Get();
    // The first frame of a press moves nothing, so a short tap does not pull the prop to the
    // finger. If the ray is missing or misses the floor, the old target stays.
    if (dragging && Input::Touches().front().phase != TouchPhase::Began)
        if (const std::optional<Ray> ray = PointerRay())
            if (const std::optional<Vec3> hit = FloorHit(*ray)) {
                const Vec3 snapped = SnapToGrid(*hit, settings->gridSize);
                // Clamping follows snapping, because a snapped point can land beyond the edge.
                // With a floor ending at 2.5, a point snapped to 3 becomes 2.5.
                targetPos = Vec3(std::clamp(snapped.x, settings->floorMin.x, settings->floorMax.x), 0,
                                 std::clamp(snapped.z, settings->floorMin.y, settings->floorMax.y));
            }
    // Each frame covers a share of the way that is left: at a speed of 10, a frame of 0.02 seconds
    // covers a fifth. The upper bound of 1 keeps a long frame from overshooting.
    const float factor = std::clamp(Time::RealDelta() * settings->smoothSpeed, 0.0f, 1.0f);
    active->SetLocalPosition(Lerp(active->LocalPosition(), targetPos, factor));
}

void GarageCustomizer::FollowWithCamera()
{
    auto* garageRoom = room->Get<GarageRoom>();
    if (state == SpawnerGarageState::Cam) {
        garageRoom->viewOverride = overviewView;
        return;
    }
    // Only x changes, so the height, depth and angle of the editing view stay as the settings gave
    // them. The factor 0.4 makes the camera trail behind the prop.
    garageRoom->viewOverride = editingView;
    const Object* active = ActiveProp();
    Vec3 position = editingView->LocalPosition();
    // With nothing in hand the camera stays where the last prop left it.
    const float wanted =
        active ? std::clamp(active->LocalPosition().x, settings->editingRange.x, settings->editingRange.y) : position.x;
    position.x += (wanted - position.x) * std::clamp(Time::RealDelta() * settings->smoothSpeed * 0.4f, 0.0f, 1.0f);
    editingView->SetLocalPosition(position);
}

void GarageCustomizer::Blink()
{
    Object* active = spawnedObject ? spawnedObject.Get() : selectedObject.Get();
    const BuildingSO* building = spawnedObject ? spawnedBuilding : Find(active) ? Find(active)->building : nullptr;
    if (!building)
        return;
    // The shown position lags behind the target, so the prop is moved to targetPos for the test
    // and then back. Red therefore tells whether the drop would be refused, not what the gliding
    // model touches now.
    const Vec3 standing = active->LocalPosition();
    active->SetLocalPosition(targetPos);
    const bool colliding = !Fits(*active, *building);
    active->SetLocalPosition(standing);
    // The pulse runs between 0.45 and 1, so a prop that fits does not fade out completely.
    const float alpha = 0.45f + 0.55f * PingPong(static_cast<float>(Time::RealNow()) * settings->blinkSpeed);
    SetLook(*active, colliding ? Color(1, 0, 0, 0.5f) : Color(1, 1, 1, alpha));
}

void GarageCustomizer::SetLook(const Object& object, Color tint)
{
    object.ForEachInTree<MeshRenderer>([tint](MeshRenderer& renderer) {
        // Read before the tint is replaced. Materials are touched only if the prop is or was
        // see-through, so one that stays opaque does not ask for its own material.
        const bool wasSeeThrough = renderer.tint.a < 1;
        renderer.tint = tint;
        if (tint.a < 1 || wasSeeThrough)
            for (std::size_t slot = 0; slot < renderer.materials.size(); ++slot)
                renderer.OwnMaterial(slot).blend = tint.a < 1 ? Blend::Alpha : Blend::Opaque;
    });
}

GarageCustomizer::ShownProp* GarageCustomizer::Find(const Object* object)
{
    // The test for null matters: an entry whose object has gone also yields null, and a search for
    // null would otherwise match it.
    const auto found =
        std::ranges::find_if(shown, [object](const ShownProp& prop) { return object && prop.object.Get() == object; });
    return found == shown.end() ? nullptr : &*found;
}

GarageCustomizer::ShownProp* GarageCustomizer::PropUnder(const Ray& ray)
{
    ShownProp* nearest = nullptr;
    // Starts at the largest float, so the first hit is taken, and each nearer one replaces it. The
    // pointer leads into shown and must not be kept once the list changes.
    float distance = std::numeric_limits<float>::max();
    for (ShownProp& prop : shown) {
        if (!prop.object)
            continue;
        const std::optional<float> hit = RayHitsProp(ray, FootprintOf(*prop.object, *prop.building),
                                                     prop.object->LocalPosition().y, ShapeOf(*prop.building).height);
        if (hit && *hit < distance) {
            distance = *hit;
            nearest = &prop;
        }
    }
    return nearest;
}

Footprint GarageCustomizer::FootprintOf(const Object& object, const BuildingSO& building) const
{
    const PropShape& shape = ShapeOf(building);
    const float yaw = Yaw(object);
    // A model's box need not be centred on its origin, so its offset turns with the prop: an
    // offset of 1 along x lies along z after a quarter turn. halfSize stays unturned, and the yaw
    // goes with it.
    const Vec3 offset = Euler(0, yaw, 0) * Vec3(shape.offset.x, 0, shape.offset.y);
    const Vec3 at = object.LocalPosition() + offset;
    return {Vec2(at.x, at.z), shape.halfSize, yaw};
}

// Decides at the object's current position and turn, which is why callers move it to the spot
// first. It must lie within the floor and overlap neither a fixture nor another shown prop.
bool GarageCustomizer::Fits(const Object& object, const BuildingSO& building) const
{
    const Footprint footprint = FootprintOf(object, building);
    if (!Within(footprint, settings->floorMin, settings->floorMax))
        return false;
    for (const Footprint& fixture : settings->fixtures)
        if (Overlaps(footprint, fixture))
            return false;
    // The object is skipped by address, as a picked-up prop is in this list and would collide with
    // itself. A new prop is not in the list yet.
    for (const ShownProp& prop : shown)
        if (prop.object && prop.object.Get() != &object &&
            Overlaps(footprint, FootprintOf(*prop.object, *prop.building)))
            return false;
    return true;
}

} // namespace torvask
