// The garage editor: the player places owned props on the showroom's floor, turns, moves and deletes them, and each
// new one builds for its time on the network clock. It owns the one live layout of the game.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "garage/props/BuildingSO.h"
#include "garage/props/GarageGrid.h"
#include "garage/props/PlayerGarageData.h"

namespace torvask {

class UIFollowTarget;

enum class SpawnerGarageState { Spawn, Move, Cam, Idle };
enum class ToolsSelect { Edit, Select, Hide };

class GarageCustomizer : public Component {
public:
    static constexpr std::string_view storeKey = "garageData";

    PlayerGarageData playerGarageData;
    SpawnerGarageState state = SpawnerGarageState::Cam;

    /// Reloads the stored layout into the showroom; the dealership calls it each time it opens.
    void Init();
    void Open();
    void Close();
    /// The overview camera.
    void CamView();
    /// The library of owned props.
    void Spawn();
    /// Picking up placed props.
    void EditMode();
    void ToggleContainerItem(bool shown);
    /// Places the new prop, or puts down the one in hand.
    void Proceed();
    void SelectObject();
    void RotateLeft() { Turn(-45); }
    void RotateRight() { Turn(45); }
    void DestroyObject();
    void SpawnObject(const BuildingSO& building);
    /// The device's back key on this screen.
    void Back();
    void ResetData();

    void Save();
    /// The player's own layout from the store; an absent one is an empty garage.
    void Load();
    /// Shows a friend's layout, or one from the cloud, without adopting it; null clears the floor.
    void Load(const PlayerGarageData* data);
    /// As Load(data), for another player's layout as it was uploaded: read as a stored one is, so that only its valid
    /// props show. Says how many show.
    std::size_t ShowLayout(std::string_view text);
    /// For the cloud: the live layout, read from the store first if the showroom was never built.
    std::string LayoutJson();

    int Limit() const;
    /// The props on the floor of the showroom, in layout order; for tests and the driver.
    std::size_t ShownCount() const { return shown.size(); }
    const Object* ActiveProp() const;

    void Created() override;
    void Frame() override;
    void LateFrame() override;

private:
    struct ShownProp {
        Handle<Object> object;
        const BuildingSO* building = nullptr;
        /// The layout entry's index; -1 on a friend's layout.
        int index = -1;
        Handle<ui::Widget> progress;
    };

    void AttachRoom(Object* room);
    GarageRules Rules() const;
    ShownProp& Show(const PlacedObject& entry, const BuildingSO& building);
    void ClearShown();
    void DiscardInHand();
    void UpdateSizeLabel();
    void ToggleHudButton(ToolsSelect tools);
    void ToggleCamMode(SpawnerGarageState view);
    void GeneratePropList();
    void DropObject();
    void PutDown();
    void PickUp(ShownProp& prop);
    void Turn(float degrees);
    void FinishBuild(ShownProp& prop, bool quietly);
    void TickBuilds();
    void DragActiveProp();
    void FollowWithCamera();
    void Blink();
    void SetLook(const Object& object, Color tint);
    ShownProp* Find(const Object* object);
    ShownProp* PropUnder(const Ray& ray);
    Footprint FootprintOf(const Object& object, const BuildingSO& building) const;
    bool Fits(const Object& object, const BuildingSO& building) const;
    bool InEditor() const;
    std::optional<Ray> PointerRay() const;
    Ray ToPropSpace(const Ray& world) const;
    void Hint(std::string_view text);

    ui::Widget* screen = nullptr;
    Handle<Object> room;
    Handle<Object> pivotParent;
    Handle<Object> overviewView;
    Handle<Object> editingView;
    Handle<UIFollowTarget> followTarget;
    std::vector<ShownProp> shown;
    std::vector<Handle<ui::Widget>> propListUI;
    bool loaded = false;
    bool showingGiven = false;

    // The prop in hand: a new one (state Spawn) or a placed one picked up (state Move).
    Handle<Object> spawnedObject;
    const BuildingSO* spawnedBuilding = nullptr;
    Handle<Object> selectedObject;
    /// Where the picked-up prop stood, to go back to when the editor is left.
    Vec3 pickedFrom{0};
    Quat pickedTurn{1, 0, 0, 0};
    Handle<Object> hoveredObject;
    bool spawnPending = false;
    bool dragging = false;
    Vec3 targetPos{0};
};

} // namespace torvask
