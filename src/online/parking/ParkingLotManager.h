// The parking lot behind the friend list: the cars of the friends on the list's page, one a bay, each in the kit and
// livery its owner last fitted. A fixed camera glides to the selected bay; the orbit view goes all round that car.
#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace torvask {

struct FriendData;

/// What the lot needs of the garage's display cars, given by the assembly.
struct ParkingLinks {
    /// A copy of that car in that kit and livery, made a child of `spot`; null when there is no model of that car.
    std::function<Object*(Object& spot, const std::string& carId, int kit, int livery)> park;
    /// One frame of the orbit about `target`, placing `rig`; `restart` at the start of each orbit view.
    std::function<void(Object& rig, Vec3 target, bool restart)> orbit;
};

class ParkingLotManager : public Component {
public:
    static constexpr int spots = 5;

    /// One a slot of a friend-list page.
    std::array<Handle<Object>, spots> parkingPos;
    /// The cars parked now, in the order they were parked.
    std::vector<Handle<Object>> listCars;
    Handle<Object> fixedCam;
    Handle<Object> orbitalCam;
    /// Where the fixed camera stands from the selected bay, turned as the lot is.
    Vec3 offset{0, 1.75f, 6.4f};
    /// The glide's rate, a factor a second.
    float speed = 4;
    bool is360 = false;
    /// The orbit view opens with no car parked.
    bool debug = false;
    ParkingLinks links;
    /// A tap on a parked car, with its bay.
    std::function<void(int bay)> onPicked;

    /// Parks the friend's current car in bay `index`. A car with no model leaves the bay empty; a record of that car
    /// that is missing, or whose kit or livery is out of range, shows entry 0 of each.
    void Generate(const FriendData& friendData, int index);
    /// Takes away every parked car.
    void FlushList();
    /// The bay the camera glides to; one outside the lot is ignored.
    void Select(int index);
    int Selected() const { return selected; }
    /// The car in that bay, or null.
    Object* ParkedAt(int index) const;
    /// Orbits the selected bay's car; nothing happens while no car is parked there (unless `debug`).
    void ShowOrbitalCamView();
    void HideOrbitalCamView() { ToggleCamOrbital(false); }
    void ToggleCamOrbital(bool on);

    /// A point on a button or a widget that blocks touches, which the lot's world leaves alone.
    static bool OverInterface(Vec2 point);

    void Created() override;
    void Frame() override;
    void LateFrame() override;

private:
    /// Where the car of that bay shows on the screen, if it is parked and in view.
    std::optional<Vec2> OnScreen(int bay) const;

    std::array<Handle<Object>, spots> parked;
    int selected = 0;
    bool restartOrbit = false;
};

} // namespace torvask
