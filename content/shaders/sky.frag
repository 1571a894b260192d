// The night sky: a gradient with a glow on the horizon, stars, and the skyline wrapped around.
#include "scene.glsl"

uniform sampler2D mainTexture;

in vec3 vDirection;
// What the whole sky shares, from sky.vert.
flat in vec4 vLow;
flat in vec4 vHigh;
flat in vec4 vGlow;
flat in vec4 vFog;
flat in vec4 vSkyline;
flat in vec4 vCity;
out vec4 fragment;

float Stars(vec2 place)
{
    vec2 cell = floor(place);
    vec3 chance = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yzz) * chance.zyx);
    float spot = max(1.0 - length(place - cell - 0.15 - 0.7 * chance.xy) * 9.0, 0.0);
    return spot * max(chance.z * 5.0 - 3.6, 0.0);
}

void main()
{
    vec3 direction = normalize(vDirection);
    float turn = atan(direction.x, direction.z) * 0.15915494 + vSkyline.y;
    float slope = direction.y * inversesqrt(max(1.0 - direction.y * direction.y, 0.0001));

    vec3 rgb = mix(SkyGradient(direction.y, vLow, vHigh, vGlow.rgb), vFog.rgb, smoothstep(0.0, 0.08, -slope));
    rgb += vec3(0.8, 0.85, 1.0) * vGlow.a * Stars(vec2(turn * 220.0, direction.y * 35.0)) * smoothstep(0.05, 0.4, slope);

    float row = slope * vSkyline.z + vSkyline.w;
    vec4 city = textureLod(mainTexture, vec2(turn * vSkyline.x + 0.5, clamp(row, 0.004, 0.996)), 0.0) * vCity;
    rgb = mix(rgb, city.rgb, city.a * step(0.0, row));

    // Half a step of noise hides the bands of so dark a gradient.
    rgb += (fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5) / 255.0;
    fragment = vec4(rgb, 1.0);
}
