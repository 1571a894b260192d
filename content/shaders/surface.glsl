// The part that all world fragment shaders share: the material's inputs, and fog and blending on the way out.
#include "scene.glsl"

uniform sampler2D mainTexture;
uniform sampler2D reflectionMap;
uniform vec4 options;
uniform vec4 params;
uniform vec4 finish;   // x: gloss, y: reflect, z: metal, w: the share dissolved away
uniform vec4 blending; // x: 1 when the surface's alpha counts, y: 1 when it hides what is behind it

in vec4 vColor;
in vec4 vSurface;
in vec3 vPosition;
in vec3 vNormal;
// The uniforms that Output needs, passed on by the vertex stage (see world.vert).
flat in vec4 vFog;
flat in vec4 vBlend;
#ifdef DISSOLVE
flat in vec4 vDissolve;
#endif

out vec4 fragment;

// Colour leaves premultiplied. An opaque surface writes how solid it still is as alpha, and the sky fills in the rest,
// so that far things melt into the sky instead of popping in.
float Blotches(vec3 p)
{
    vec3 cell = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    float n = dot(cell, vec3(1.0, 57.0, 113.0));
    vec4 corners = fract(sin(vec4(n, n + 1.0, n + 57.0, n + 58.0)) * 43758.547);
    vec4 above = fract(sin(vec4(n + 113.0, n + 114.0, n + 170.0, n + 171.0)) * 43758.547);
    vec4 mixed = mix(corners, above, f.z);
    vec2 row = mix(mixed.xz, mixed.yw, f.x);
    return mix(row.x, row.y, f.y);
}

void Output(vec3 rgb, float alpha)
{
#ifdef DISSOLVE
    vec3 at = vPosition + vDissolve.xyz;
    float n = Blotches(at * 3.1) * 0.7 + Blotches(at * 9.3) * 0.3;
    if (n < vDissolve.w)
        discard;
    // The edge that is about to go glows magenta.
    rgb = mix(rgb, vec3(1.0, 0.18, 0.53) * 2.5, 1.0 - smoothstep(vDissolve.w, vDissolve.w + 0.05, n));
#endif
    float fog = clamp(vSurface.z, 0.0, 1.0) * vFog.a;
    float solid = 1.0 - clamp(vSurface.w, 0.0, 1.0) * vBlend.z;
    // A shader that only opaque materials use (it defines OPAQUE), or only added ones (ADDS), leaves out what the
    // other kinds need: a software renderer pays for every operation at every pixel, and with samples at every sample.
#if defined(OPAQUE)
    fragment = vec4(mix(rgb, vFog.rgb, fog) * solid, solid);
#elif defined(ADDS)
    // Added light fades out in the fog and leaves what is behind it as it was.
    fragment = vec4(rgb * ((1.0 - fog) * alpha * solid), 0.0);
#else
    rgb = mix(rgb, vFog.rgb, fog);
    float cover = mix(1.0, alpha, vBlend.x) * solid;
    fragment = vec4(rgb * cover, mix(solid, cover, vBlend.x) * vBlend.y);
#endif
}
