// The switches of the picture as a whole: its quality, and the effects laid over it.
#pragma once

namespace torvask {

struct PostEffects {
    bool bloom = false;
    float bloomIntensity = 1;

    /// Streaks outward from the middle of the picture.
    bool blur = false;
    float blurAmount = 0;

    /// The offset and the glitch show only while this is on.
    bool chromaticAberration = false;
    float aberrationOffset = 0;
    float glitchAmount = 0;

    /// A wide lens darkens the corners while this is on. It does not warp: a touch must land on what it seems to.
    bool distortion = false;
    float lensDistortion = 0;
    float fishEye = 0;
};

struct Graphics {
    /// Rows of the 3D picture in a window of that many. The scale sets a density and not a share of the window, so
    /// a large window costs no more than a small one; the picture is never finer than the window.
    static int PictureRows(int windowRows, float scale);

    /// 0 to 1. The interface is always drawn at the window's resolution.
    static inline float resolutionScale = 0.55f;
    /// Anti-aliasing samples. At 0 a cheap filter smooths the edges.
    static inline int samples = 0;
    /// 0 to 1: how far the picture is graded toward deeper shadows and richer colour.
    static inline float grading = 0;
    /// The lens that everything is seen through: its glitch shakes the interface too.
    static inline PostEffects lens;
};

} // namespace torvask
