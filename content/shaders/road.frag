// Wet asphalt: baked light, a sheen of sky at a low angle, and the long streaks of the roadside lights.
// The texture's alpha is the wetness.
#include "surface.glsl"

void main()
{
    vec4 texel = texture(mainTexture, vSurface.xy);
    vec3 sight = normalize(vPosition);
    float grazing = 1.0 - abs(sight.y);
    grazing *= grazing;

    // A light's streak runs from its foot straight toward the viewer, so only the bearing decides which light shows.
    float side = abs(sight.x) + 0.002;
    float along = 11.0 * sight.z / side + (texel.g - 0.15) * 2.0;
    vec2 place = vec2(0.5 + sign(sight.x) * (0.49 - 0.1 * abs(sight.y)), street.x + along * street.y);
    vec3 streak = textureLod(reflectionMap, place, 2.0).rgb * street.z * smoothstep(0.04, 0.3, side);

    float wet = texel.a * finish.x * finish.y;
    vec3 sheen = streak * (0.55 * grazing) + (horizon.rgb + glow.rgb) * (0.45 * grazing * grazing * grazing);
    Output(texel.rgb * vColor.rgb + sheen * wet, vColor.a);
}
