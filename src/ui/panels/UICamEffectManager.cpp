/*
 * Writes the shared lens settings in Graphics: a stronger or weaker standing look, and a burst of
 * aberration and glitch that falls back to the weaker one after 0.2 seconds.
 */
#include "ui/panels/UICamEffectManager.h"

#include "engine/render/Graphics.h"
#include "engine/routines/Routine.h"

namespace torvask {

void UICamEffectManager::ToggleLensHud(bool toggle)
{
    PostEffects& lens = Graphics::lens;
    lens.lensDistortion = toggle ? 0.15f : 0.05f;
    lens.chromaticAberration = toggle;
    lens.distortion = true;
    lens.aberrationOffset = toggle ? 0.15f : 0;
    lens.fishEye = toggle ? 0.25f : 0.1f;
}

void UICamEffectManager::DoGlitch()
{
    Graphics::lens.chromaticAberration = true;
    Graphics::lens.aberrationOffset = 3;
    Graphics::lens.glitchAmount = 3;
    const auto settle = [this] {
        ToggleLensHud(false);
        // ToggleLensHud does not touch the glitch amount, so it is cleared here.
        Graphics::lens.glitchAmount = 0;
    };
    Routines::After(0.2f, settle, {.owner = this});
}

} // namespace torvask
