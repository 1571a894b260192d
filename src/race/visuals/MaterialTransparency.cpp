/*
 * Reacts to the detector entering and leaving the trigger by tweening the alpha of every listed
 * renderer over half a second, then raising the matching event.
 */
#include "race/visuals/MaterialTransparency.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceLayers.h"

namespace torvask {

void MaterialTransparency::SetTransparency(float value)
{
    for (MeshRenderer* renderer : renderers)
        renderer->OwnMaterial().color.a = value;
}

void MaterialTransparency::TriggerEnter(Object& other)
{
    Fade(other, 0, OnBeginInvisible);
}

void MaterialTransparency::TriggerExit(Object& other)
{
    Fade(other, 1, OnBeginVisible);
}

void MaterialTransparency::Fade(const Object& other, float to, const std::function<void()>& event)
{
    constexpr float fadeSeconds = 0.5f;
    if (other.tag != RaceTag::detector)
        return;
    // The start is the opposite end: entering (to = 0) runs from 1 to 0, leaving from 0 to 1.
    Tweens::Between(*this, 1 - to, to, fadeSeconds, [this](float alpha) {
        SetTransparency(alpha);
    }).OnComplete([&event] {
        // The reference leads to a member, not to a local of Fade, so it still holds when the
        // tween ends.
        if (event)
            event();
    });
}

} // namespace torvask
