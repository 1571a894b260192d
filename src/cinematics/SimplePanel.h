// A comic panel: one cell of a page's grid, framed by a matte and a border, through which a small camera looks at
// the panel's layered artwork. The camera takes a look for each step, and drifts with the device's tilt.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace torvask {

struct Border {
    float top = 0, right = 0, bottom = 0, left = 0;

    Border() = default;
    Border(float t, float r, float b, float l) : top(t), right(r), bottom(b), left(l) {}
    void SetSize(float size) { top = right = bottom = left = size; }
};

enum class PanelComponent { PanelFrame, PanelCamera, PanelPassiveMotion, PanelPassiveMotionH, PanelPassiveMotionV };
enum class CameraOrientationType { Standard, LookAt, Inherited };
enum class PassiveMotionControllerInput { HorizontalTilt, VerticalTilt };
enum class PassiveMotionOutputType { Position, Rotation };
enum class PassiveMotionOutputProperty { X, Y, Z };

/// How a panel's camera looks at its artwork on one step.
struct CameraState {
    static constexpr const char* HoldCommand = "Hold";
    std::string id = "New state";
    int index = 0;
    /// Degrees; the artwork fills the panel at 60, and a narrower view comes closer.
    float fieldOfViewVal = 60;
    /// Moves the camera across the artwork, in artwork units.
    Vec3 position{0};
    CameraOrientationType orientationType = CameraOrientationType::Standard;
    /// Degrees; z turns the view.
    Vec3 rotation{0};
};

/// Maps one tilt axis onto a panel's translation or rotation.
struct PassiveMotionState {
    static constexpr const char* HoldCommand = "Hold";
    std::string id = "New state";
    int index = 0;
    PassiveMotionControllerInput input = PassiveMotionControllerInput::HorizontalTilt;
    float inputMinimumVal = -1;
    float inputMaximumVal = 1;
    PassiveMotionOutputType output = PassiveMotionOutputType::Position;
    PassiveMotionOutputProperty outputProperty = PassiveMotionOutputProperty::X;
    float outputMinimumVal = -1;
    float outputMaximumVal = 1;
    float multiplierVal = 10; // kept for the artwork tools; the output bounds alone set the reach

    float GetOutput(float i) const;
};

/// The frame of grid cell `cell` (x from the left, y from the top, in cells) of a `gridSize` page on `screen` (layout
/// units, origin at the bottom left), less its margins at resolution scale `scale`.
Rect PanelFrameRect(const Rect& screen, Vec2 gridSize, const Rect& cell, const Border& margins, float scale,
                    bool includeMargins = true);

/// The camera's field of view for a panel: held at 180 whatever the screen does to it.
float PanelFieldOfView(float fieldOfView, float screenHeight, float referenceHeight, float scale, float frameHeight);

/// Whether a panel's frame shows anything of the screen: at least a pixel wide and high, and a pixel inside it.
bool PanelIsVisible(const Rect& frame, const Rect& screen);

/// Panels that share a place (their home x, rounded half to even, is another's) move past the farthest by `spacing`.
float SpacedHomeX(float homeX, const std::vector<float>& otherHomeX, float spacing);

/// One picture of a panel's artwork; a deeper layer moves more with the camera and the tilt.
struct PanelLayer {
    std::string image;
    float depth = 1;
    /// Where the picture's centre sits, as shares of the panel from its centre.
    Vec2 offset{0};
    /// Of the panel's height; 1 fills it.
    float height = 1.1f;
    bool flip = false;
    /// Fills the panel, overhanging it, as a backdrop does; otherwise the whole picture is shown.
    bool cover = false;
};

class SimplePanel : public Component {
public:
    // The page: the grid, this panel's cell in it, and where the page lies.
    Vec2 gridSize{3, 2};
    Rect gridPosition{{0, 0}, {3, 2}};
    Border margins{10, 10, 10, 10};
    Vec3 homePosition{0};
    float borderSize = 0;
    Color borderColor{0.04f, 0.03f, 0.1f, 1};
    Color matteColor{0, 0, 0, 1};
    bool disableCameraControl = false;
    /// One look a step ("Hold" keeps the last); none leaves the camera where it was.
    std::vector<std::optional<CameraState>> cameraStates;
    std::optional<PassiveMotionState> passiveMotionHState;
    std::optional<PassiveMotionState> passiveMotionVState;
    std::vector<PanelLayer> layers;
    /// The panel shows from this step on, for as long as its page is shown.
    int firstStep = 0;
    int lastStep = 0;

    // Worked out each frame.
    Rect frameRect;
    float fieldOfView = 60;
    Vec3 cameraPosition{0};
    Vec3 cameraRotation{0};
    Vec3 passiveMotionTranslationH{0}, passiveMotionRotationH{0};
    Vec3 passiveMotionTranslationV{0}, passiveMotionRotationV{0};
    bool cameraEnabled = false;

    /// The widget the panel draws into; made by the cutscene's screen.
    Handle<ui::Widget> view;

    /// What a fired motion adds to a layer, on top of the camera.
    struct LayerMotion {
        Vec2 offset{0};
        float scale = 1;
    };
    std::vector<LayerMotion> motions;
    /// "Shake", "Pop" or "Slide" on one layer.
    void PlayLayerMotion(int layer, const std::string& motion);

    void UpdateFrameRect(bool includeMargins);
    void CalculatePassiveMotion(PanelComponent pc, float seconds);
    /// The blended camera of the comic's current place between steps.
    void UpdateCamera();
    void Frame() override;

private:
    void Dress();
    const CameraState* CameraAt(int step) const;
};

} // namespace torvask
