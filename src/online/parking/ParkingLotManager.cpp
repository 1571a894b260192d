/*
 * Parks cars in the bays, turns taps into picks and drives the two cameras. Generate fills one bay
 * and FlushList empties them all; Select names the bay that LateFrame's camera work is about.
 * Frame only reports a tapped bay through onPicked and leaves the selection to the receiver.
 * `is360` divides the two modes: while it is set, taps are ignored, the other cars are hidden and
 * the orbit link places the camera.
 */
#include "online/parking/ParkingLotManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widget.h"
#include "online/social/FriendData.h"

#include <fmt/format.h>

namespace torvask {

namespace {

/// Layout units from a car's middle on the screen within which a tap takes it.
constexpr float reach = 90;

} // namespace

bool ParkingLotManager::OverInterface(Vec2 point)
{
    const ui::Widget* widget = ui::Ui::WidgetAt(point);
    return widget && (widget->tag == "Button" || widget->tag == "Blocker");
}

void ParkingLotManager::Created()
{
    ToggleCamOrbital(false);
    // Each parked car is something to press while the fixed camera looks on.
    ui::Ui::AddSightings(*this, [this](std::vector<ui::Sighting>& list) {
        if (is360 || !GetObject().ActiveInHierarchy())
            return;
        // The square is 90 units wide and centred on the car's point, 45 to each side; the last
        // value is false while a button or blocker covers that point.
        for (int bay = 0; bay < spots; ++bay)
            if (const std::optional<Vec2> point = OnScreen(bay))
                list.push_back({fmt::format("Parked car {}", bay + 1),
                                {},
                                {*point - Vec2(reach / 2), Vec2(reach)},
                                !OverInterface(*point)});
    });
}

std::optional<Vec2> ParkingLotManager::OnScreen(int bay) const
{
    const Camera* camera = Camera::Main();
    const Object* car = ParkedAt(bay);
    if (!camera || !car)
        return std::nullopt;
    // Aims 0.6 above the car's origin, and taps are measured from that same point.
    const std::optional<Vec2> point = camera->WorldToScreen(car->Position() + Vec3(0, 0.6f, 0));
    if (!point || !Rect{{0, 0}, camera->ScreenSize()}.Contains(*point))
        return std::nullopt;
    return point;
}

void ParkingLotManager::Frame()
{
    if (is360 || !onPicked || Input::TouchCount() == 0)
        return;
    const TouchPoint& touch = Input::Touches().front();
    if (touch.phase != TouchPhase::Began || OverInterface(touch.position))
        return;
    int nearest = -1;
    // Starting at `reach` makes it the limit as well: a car exactly 90 away is not taken, and of
    // two at 70 and 40 the one at 40 wins.
    float best = reach;
    for (int bay = 0; bay < spots; ++bay)
        if (const std::optional<Vec2> point = OnScreen(bay); point && glm::distance(*point, touch.position) < best) {
            best = glm::distance(*point, touch.position);
            nearest = bay;
        }
    if (nearest >= 0)
        onPicked(nearest);
}

void ParkingLotManager::Generate(const FriendData& friendData, int index)
{
    if (index < 0 || index >= spots || !parkingPos[static_cast<std::size_t>(index)] || !links.park)
        return;
    Handle<Object>& bay = parked[static_cast<std::size_t>(index)];
    if (bay)
        bay->Destroy();
    // Emptied before the new car is asked for, so that the bay reads as empty when `park` returns
    // null.
    bay = {};
    // Another player's upload: the record may lack the car, or name a kit or livery that it does not have.
    const CarAttributes record = friendData.CarData();
    Object* car = links.park(*parkingPos[static_cast<std::size_t>(index)], friendData.friendCarId,
                             record.visualStageIndex, record.liveryIndexPos);
    if (!car) {
        Log::Info("No car to park for {}", friendData.friendId);
        return;
    }
    bay = *car;
    listCars.emplace_back(*car);
}

void ParkingLotManager::FlushList()
{
    for (Handle<Object>& car : listCars)
        if (car)
            car->Destroy();
    listCars.clear();
    // ParkedAt reads this array and not listCars, so both are cleared together.
    parked = {};
}

void ParkingLotManager::Select(int index)
{
    if (index < 0 || index >= spots)
        return;
    selected = index;
    // Runs again to hide the car left behind and show the new one; the orbit goes on without a
    // restart.
    if (is360)
        ToggleCamOrbital(true);
}

Object* ParkingLotManager::ParkedAt(int index) const
{
    return index >= 0 && index < spots ? parked[static_cast<std::size_t>(index)].Get() : nullptr;
}

void ParkingLotManager::ShowOrbitalCamView()
{
    // An empty bay has nothing to go round.
    if (!ParkedAt(selected) && !debug)
        return;
    restartOrbit = true;
    ToggleCamOrbital(true);
}

void ParkingLotManager::ToggleCamOrbital(bool on)
{
    is360 = on;
    // The orbit goes round one car: its neighbours would stand in the way.
    for (int bay = 0; bay < spots; ++bay)
        if (Object* car = ParkedAt(bay))
            car->SetActive(!on || bay == selected);
    if (orbitalCam)
        orbitalCam->SetActive(on);
    if (fixedCam)
        fixedCam->SetActive(!on);
}

void ParkingLotManager::LateFrame()
{
    const Object* bay = parkingPos[static_cast<std::size_t>(selected)].Get();
    if (!bay)
        return;
    if (is360) {
        // The exchange hands over the flag and clears it, so `restart` is true for one frame after
        // ShowOrbitalCamView.
        if (orbitalCam && links.orbit)
            links.orbit(*orbitalCam, bay->Position(), std::exchange(restartOrbit, false));
        return;
    }
    if (!fixedCam)
        return;
    const Vec3 goal = bay->Position() + GetObject().Rotation() * offset;
    // Moves a share of the remaining way: 0.05 seconds at speed 4 cover a fifth of it. The clamp
    // keeps a frame longer than a quarter of a second from overshooting the goal.
    const float step = std::clamp(Time::RealDelta() * speed, 0.0f, 1.0f);
    fixedCam->SetPosition(glm::mix(fixedCam->Position(), goal, step));
}

} // namespace torvask
