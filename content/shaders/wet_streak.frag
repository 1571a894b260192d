// A light's streak on the wet road. The mesh is the light's mirror image, under the road; it shows where the line of
// sight crosses the asphalt, broken up by the grain (red) and the wetness (green) of the reflection map.
#pragma mirrored
#pragma placed
#define ADDS
#include "surface.glsl"

flat in vec4 vEye;
flat in vec4 vBend;

const float roadHalfWidth = 6.0;

void main()
{
    vec3 onRoad = vPosition * (vEye.y / max(-vPosition.y, 0.001));
    float ahead = max(onRoad.z - vBend.z, 0.0);
    vec2 place = onRoad.xz + vEye.xz - vec2(vBend.x * ahead * ahead, 0.0);

    vec2 asphalt = texture(reflectionMap, place * vec2(0.125, 0.1)).rg;
    float streak = textureLod(mainTexture, vSurface.xy + vec2((asphalt.r - 0.5) * 0.05, 0.0), 0.0).r;
    float within = clamp((roadHalfWidth - abs(place.x)) * 3.0, 0.0, 1.0);
    // Far streaks crowd into a few pixels, and together would burn out.
    float nearness = 1.0 / (1.0 + dot(vPosition, vPosition) * 0.00022);
    Output(vColor.rgb * (streak * within * nearness * (0.35 + 1.3 * asphalt.r) * asphalt.g), 1.0);
}
