// A room of the player's garage, with the spot for the car and the camera that it was lit for.
#pragma once

#include "engine/render/Environment.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace torvask {

/// While its object is active it holds the rig's camera on the room, swaying a little, and turns any turntable.
class GarageRoom : public Component {
public:
    Handle<Object> pivot;
    /// Degrees a second; a screen that lets the player turn the car sets it to 0.
    float turntableSpeed = 12;
    /// Null in a room without one.
    Handle<Object> turntable;
    /// Slides the picture, as Camera::lensShift does, so that a screen's panels leave the car in view.
    Vec2 lensShift;
    /// A screen that moves the camera about the room (the garage editor) sets the viewpoint that it holds to.
    Handle<Object> viewOverride;
    /// A stage of the lobby in another place sets where the camera stands (it sways as in the room).
    Handle<Object> stageViewpoint;

    /// How the rig's camera sees while the room shows: indoors a plain background and no fog; a stage in the open
    /// gives a sky, fog and a far horizon.
    struct Look {
        std::optional<Environment> environment;
        bool openSky = false;
        float farClip = 60;
    };
    Look look;
    /// The room's own scenery, without the car's pivot and the camera's node.
    std::vector<Handle<Object>> Scenery() const;

    void Frame() override;
    void Enabled() override { Frame(); }

private:
    friend GarageRoom& BuildGarageRoom(std::string_view name, Object& rig);

    Handle<Object> viewpoint;
    Handle<Object> rig;
};

/// "lobby", "showroom" or "workshop", inactive. `rig` gets a Camera unless it has one.
GarageRoom& BuildGarageRoom(std::string_view name, Object& rig);

} // namespace torvask
