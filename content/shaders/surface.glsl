// The part that all world fragment shaders share: the material's inputs, and fog and blending on the way out.
#include "scene.glsl"

uniform sampler2D mainTexture;
uniform sampler2D reflectionMap;
uniform vec4 options;
uniform vec4 params;
uniform vec4 finish;   // x: gloss, y: reflect, z: metal
uniform vec4 blending; // x: 1 when the surface's alpha counts, y: 1 when it hides what is behind it

in vec4 vColor;
in vec4 vSurface;
in vec3 vPosition;
in vec3 vNormal;

out vec4 fragment;

// Colour leaves premultiplied. An opaque surface writes how solid it still is as alpha, and the sky fills in the rest,
// so that far things melt into the sky instead of popping in.
void Output(vec3 rgb, float alpha)
{
    float fog = clamp(vSurface.z, 0.0, 1.0) * options.x;
    float solid = 1.0 - clamp(vSurface.w, 0.0, 1.0) * step(0.001, options.x);
    rgb = mix(rgb, fogColor.rgb * blending.y, fog);
    float cover = mix(1.0, alpha * solid, blending.x);
    fragment = vec4(rgb * cover, mix(solid, cover, blending.x) * blending.y);
}
