// The curves that shape a tween's progress.
#pragma once

namespace torvask {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InFlash, ///< flickers on and off on its way to the end
};

/// 0 at t = 0 and 1 at t = 1; the Back eases overshoot in between.
float Evaluate(Ease ease, float t);

} // namespace torvask
