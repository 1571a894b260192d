// One look of a comic caption (its text, place, size, colours and tail) and the script that names a look for each
// step. The blend between two looks is worked out here, as plain functions, for the canvas bubble to draw.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string>
#include <vector>

namespace torvask {

enum class PositionUnits { Pixels, Percent };
enum class CaptionVertAlign { Top, Center, Bottom };
enum class CaptionHorzAlign { Left, Center, Right };

/// What a skin's label style gives a caption: its text and the bubble's padding.
struct CaptionSkin {
    float fontSize = 36;
    bool bold = false;
    bool italic = false;
    bool caps = false;
    /// 0 left, 0.5 centre, 1 right.
    float alignment = 0.5f;
    Color textColor{0.04f, 0.03f, 0.1f, 1};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

struct CaptionState {
    static constexpr const char* HoldCommand = "Hold";

    std::string id = "New state";
    int index = 0;
    std::optional<CaptionSkin> skin;
    /// Without a tail: the offset from the aligned edge, and the size. With one: x and y place the tail's tip as
    /// shares of the panel's frame, y from the top.
    Rect layout{{10, 10}, {200, 70}};
    PositionUnits offsetUnitsX = PositionUnits::Pixels;
    PositionUnits offsetUnitsY = PositionUnits::Pixels;
    std::string text = "Hello world.";
    Vec2 dropShadow{0, 0};
    Color dropShadowColor{0, 0, 0, 1};
    /// Drawn only by the immediate-mode path.
    TexturePtr tail;
    float tailWidth = 40;
    float tailHeight = 200;
    /// Degrees.
    float tailRotation = 0;
    Color color{1};
    bool drawTail = false;
    CaptionVertAlign vertAlign = CaptionVertAlign::Top;
    CaptionHorzAlign horzAlign = CaptionHorzAlign::Left;
    float cornerRounding = 0.11f;
};

/// An id that begins with a label closed by ") " loses that label: "3) Shout" is "Shout".
std::string GetCleanIdFromId(const std::string& id);

/// Where the comic stands, as a caption reads it.
struct CaptionClock {
    int targetStep = 0;
    float interpolatedStep = 0;
    int stepCount = 1;
};

/// The two looks being blended, the nearer of them and how far the blend has come.
struct CaptionBlend {
    const CaptionState* a = nullptr;
    const CaptionState* b = nullptr;
    const CaptionState* q = nullptr;
    float progress = 0;
    int scriptIndex = 0;
    float crossfade = 0;
};

/// The look of a caption: its states, and one script entry a step (a state's id or "Hold").
class CaptionScript {
public:
    std::vector<CaptionState> states;
    std::vector<std::string> stateScript;
    /// The step at which the script begins.
    int startIndex = 0;

    const CaptionState* GetStateForId(const std::string& id) const;
    int GetStateIndexForId(const std::string& id) const;
    /// None outside the script or on "Hold".
    const CaptionState* GetKeyStateAtScriptIndex(int index) const;
    /// The nearest state named before `index`.
    const CaptionState* GetPriorNonHoldState(int index);
    /// A "Hold" gives the nearest state before it; the last one found is remembered while the script is read
    /// forward.
    const CaptionState* GetStateAtScriptIndex(int index);

    /// Steps 1 to 3 of the blend: which two looks, and how far between them.
    CaptionBlend Blend(const CaptionClock& clock);

private:
    const CaptionState* StateAt(int scriptIndex, int offset, int stepCount);

    int priorHoldStateIndex = -1;
    int priorNonHoldStateIndex = -1;
    const CaptionState* priorNonHoldState = nullptr;
};

/// Everything that the blend needs of the screen and the caption's panel, in layout units from the bottom left.
struct CaptionFrame {
    Rect frame;
    Rect screen;
    /// Half of the screen's ratio to the size the comic was laid out for.
    float resolutionScale = 0.5f;
};

/// Steps 5 to 10 of the blend: `comp` takes the blended look (text aside). False when it cannot be placed, and `comp`
/// is then left as it was.
bool BlendState(const CaptionBlend& blend, const CaptionFrame& frame, CaptionState& comp);

/// Every "[PLAYER NAME]" in `text` becomes the gamer tag, or "Player" when there is none.
std::string FillPlayerName(std::string text, const std::string& gamerTag);

} // namespace torvask
