// The vertex stage of every world material, particles and trails included: the only place where the world bends.
#include "scene.glsl"

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in mat3x4 placement; // rows of the instance's matrix
layout(location = 7) in vec4 tint;

uniform vec4 color;
uniform vec4 textureTransform; // xy: tiling, zw: offset
uniform vec4 options;          // x: share of fog, y: share of bend, z: pull toward the camera, w: emissive
uniform vec4 heightColor;
uniform vec4 heightRange;      // world height * x + y is the share of heightColor
uniform vec4 screenShift;
uniform vec4 blending; // x: 1 when the surface's alpha counts, y: 1 when it hides what is behind it
uniform vec4 finish;   // x: gloss, y: reflect, z: metal, w: the share dissolved away
uniform vec4 params;

out vec4 vColor;
out vec4 vSurface; // xy: texture coordinate, z: fog, w: fade into the sky
out vec3 vPosition;
out vec3 vNormal;
// The same over a whole draw. A fragment shader that read these uniforms itself would fetch them again for every
// pixel, which on a software renderer costs more than the sums that use them.
flat out vec4 vFog;   // rgb: the fog's colour, black for what adds light; a: the share of fog
flat out vec4 vBlend; // x: 1 when the surface's alpha counts, y: 1 when it hides what is behind, z: 1 when it melts
#ifdef DISSOLVE
flat out vec4 vDissolve; // xyz: the camera in the world, w: the share dissolved away
#endif
#ifdef SHEEN
flat out vec3 vSheen; // the sky that wet ground mirrors at a grazing angle
#endif
#ifdef PLACED
// For a shader that works out where in the world each pixel is, or that reads its material's params.
flat out vec4 vEye;    // the camera in the world, as origin
flat out vec4 vBend;   // as bend
flat out vec4 vParams; // the material's params
#endif
#ifdef GLOSSY
// What the clear coat of paint.frag mirrors.
flat out vec4 vSkyLow;   // rgb: the horizon as the coat mirrors it, a: how fast it gives way to the zenith
flat out vec4 vSkyHigh;  // rgb: the zenith as mirrored, a: how fast the glow thins upward
flat out vec4 vSkyGlow;  // rgb: the glow as mirrored, a: the strength of the street's lights
flat out vec4 vGround;   // rgb: the ground as mirrored, a: the camera's place along the reflection map
flat out vec4 vKey;      // xyz: toward the key light, w: reflection map lengths per metre
flat out vec4 vKeyLight; // rgb: the key light, a: how much the coat mirrors
flat out vec4 vCoat;     // the coat is the texture's alpha * x + y; z: metal flake
#endif

vec3 Lighting(vec3 n, vec3 toEye)
{
    float edge = 1.0 - 0.6 * abs(dot(n, toEye));
    vec3 rims = leftRim.rgb * max(-n.x, 0.0) + rightRim.rgb * max(n.x, 0.0);
    return mix(groundLight.rgb, skyLight.rgb, n.y * 0.5 + 0.5) +
           keyLight.rgb * max(dot(n, keyDirection.xyz) * 0.8 + 0.2, 0.0) + rims * edge;
}

void main()
{
    vec3 p = vec4(position, 1.0) * placement;
    float heightShare = clamp((p.y + origin.y) * heightRange.x + heightRange.y, 0.0, 1.0) * heightColor.a;
    float ahead = max(p.z - bend.z, 0.0);
    p.xy += bend.xy * (ahead * ahead * options.y);

    vColor = vertexColor * tint * vec4(mix(color.rgb, heightColor.rgb, heightShare), color.a);
#ifdef LIT
    vNormal = normalize(vec4(normal, 0.0) * placement);
    vColor.rgb *= Lighting(vNormal, -normalize(p)) + options.w;
#else
    vNormal = normal;
    vColor.rgb *= max(options.w, 1.0);
#endif

    float depth = dot(p, forward.xyz);
    vSurface = vec4(texCoord * textureTransform.xy + textureTransform.zw, depth * fogRange.xz + fogRange.yw);
    if (heightFog.x > 0.0) {
        float low = clamp(1.0 - (p.y + origin.y) * heightFog.y, 0.0, 1.0);
        float mist = heightFog.x * low * clamp(depth * heightFog.z + heightFog.w, 0.0, 1.0);
        vSurface.z = 1.0 - (1.0 - clamp(vSurface.z, 0.0, 1.0)) * (1.0 - mist);
    }
    vPosition = p;
    vFog = vec4(fogColor.rgb * blending.y, options.x);
    vBlend = vec4(blending.xy, step(0.001, options.x), 0.0);
#ifdef DISSOLVE
    vDissolve = vec4(origin.xyz, finish.w);
#endif
#ifdef SHEEN
    vSheen = (horizon.rgb + glow.rgb) * 0.16;
#endif
#ifdef PLACED
    vEye = origin;
    vBend = bend;
    vParams = params;
#endif
#ifdef GLOSSY
    vec3 mirroredSky = skyLight.rgb * 0.12;
    vSkyLow = vec4(horizon.rgb * 1.4 + mirroredSky, horizon.a);
    vSkyHigh = vec4(zenith.rgb * 1.4 + mirroredSky, glow.a);
    vSkyGlow = vec4(glow.rgb * 1.4, street.z);
    vGround = vec4(groundLight.rgb * 0.12, street.x);
    vKey = vec4(keyDirection.xyz, street.y);
    vKeyLight = vec4(keyLight.rgb, finish.y);
    vCoat = vec4(finish.x * (1.0 - blending.x), finish.x * blending.x, finish.z, 0.0);
#endif

    // Moving along the line of sight changes the depth and not the picture.
    gl_Position = viewProjection * vec4(p * (1.0 - options.z), 1.0);
#ifdef MIRRORED
    // A mirror image under the ground takes the depth of where it is seen: a hair above the ground.
    gl_Position.z += viewProjection[3].z * (-p.y / max(origin.y - 0.03, 0.01) - 1.0);
#endif
    gl_Position.xy += screenShift.xy * gl_Position.w;
}
