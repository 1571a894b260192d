// Car paint, glass and chrome: a lit base under a clear coat that mirrors the sky and the passing lights.
// On an opaque material the texture's alpha is the gloss.
#pragma lit
#pragma glossy
#include "surface.glsl"

// Set once a draw by the vertex stage (see world.vert).
flat in vec4 vSkyLow;
flat in vec4 vSkyHigh;
flat in vec4 vSkyGlow;
flat in vec4 vGround;
flat in vec4 vKey;
flat in vec4 vKeyLight;
flat in vec4 vCoat;

// The reflection map lines a tunnel around the road: across it runs from the left kerb over the top to the right kerb.
vec3 Surroundings(vec3 ray)
{
    float across = abs(ray.x) + abs(ray.y) + 0.001;
    float along = vPosition.z + 7.0 * ray.z / (across + 0.25);
    vec2 place = vec2(0.5 + 0.5 * ray.x / across, vGround.a + along * vKey.w);
    vec3 lights = textureLod(reflectionMap, place, 0.0).rgb;
    // The map is blurred for wet asphalt; lacquer gives the lamps their edges back.
    lights *= smoothstep(0.3, 0.5, max(lights.r, max(lights.g, lights.b))) * vSkyGlow.a * min(across * 2.5, 1.0);
    vec3 above = SkyGradient(ray.y, vSkyLow, vSkyHigh, vSkyGlow.rgb) + lights * 1.6;
    vec3 below = vGround.rgb + lights * 0.12;
    return mix(below, above, smoothstep(-0.05, 0.03, ray.y));
}

void main()
{
    // Bonnets and roofs are seen at a slant, where an unbiased lookup smears their stripes.
    vec4 texel = texture(mainTexture, vSurface.xy, -0.9);
    float coat = texel.a * vCoat.x + vCoat.y;
    vec3 n = normalize(vNormal);
    vec3 sight = normalize(vPosition);
    vec3 ray = reflect(sight, n);
    float grazing = 1.0 - abs(dot(n, sight));
    float fresnel = grazing * grazing * grazing;

    vec3 base = texel.rgb * vColor.rgb;
    vec3 mirrored = Surroundings(ray);
    float toKey = max(dot(ray, vKey.xyz), 0.0);
    float sheen = toKey * toKey * toKey * toKey;
    float highlight = smoothstep(0.993, 0.999, toKey);

    // Metal flake deepens toward the edges and under the horizon, and tints what it mirrors.
    float flake = vCoat.z * coat;
    float underHorizon = (1.0 - smoothstep(-0.04, 0.04, ray.y)) * smoothstep(-0.9, 0.0, ray.y);
    base *= mix(1.0, 1.0 - 0.4 * grazing - 0.45 * underHorizon + 0.4 * sheen, flake);
    base += texel.rgb * mirrored * (flake * 0.45);

    // Pale paint rolls off instead of burning out, which keeps its hue and leaves room for the reflections.
    float peak = max(base.r, max(base.g, base.b));
    float palest = min(base.r, min(base.g, base.b));
    base /= 1.0 + 0.75 * max(peak - 0.75, 0.0) + 0.25 * max(palest - 0.4, 0.0);

    // Glass, which is painted near black, stays dark enough to read as a window.
    float body = smoothstep(0.1, 0.5, max(texel.r, max(texel.g, texel.b)));
    float mirror = coat * vKeyLight.a * (0.2 + 0.14 * body + (0.3 + 0.4 * body) * fresnel);
    vec3 shine = min(mirrored * mirror + vKeyLight.rgb * (coat * highlight * (0.35 + 0.75 * body)), 1.0);
    Output(base + shine * (1.0 - 0.6 * base), texel.a * vColor.a);
}
