#include "engine/render/Graphics.h"

#include "engine/math/Math.h"

namespace torvask {

int Graphics::PictureRows(int windowRows, float scale)
{
    constexpr float standardScale = 0.55f;
    constexpr float standardRows = 720;
    constexpr float doublings = 3; // from one end of the scale to the other
    if (scale >= 1)
        return windowRows;
    return std::min(windowRows, RoundToInt(standardRows * std::exp2((Clamp01(scale) - standardScale) * doublings)));
}

} // namespace torvask
