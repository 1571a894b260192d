// Covers the screen at the depth where far things begin to melt into the sky.
#include "scene.glsl"

uniform mat4 toDirection;
uniform vec4 placement; // x: depth
uniform vec4 skyline;   // x: repeats in a full turn, y: turn, slope * z + w: row of the picture
uniform vec4 skylineColor;

out vec3 vDirection;
// The same over the whole sky. A fragment shader that read the uniforms itself would fetch them again for every pixel,
// which on a software renderer costs more than the sums that use them.
flat out vec4 vLow;     // the horizon, a: how fast it gives way to the zenith
flat out vec4 vHigh;    // the zenith, a: how fast the glow thins upward
flat out vec4 vGlow;    // rgb: the glow on the horizon, a: brightness of the stars
flat out vec4 vFog;     // rgb: the fog below the horizon
flat out vec4 vSkyline; // as skyline
flat out vec4 vCity;    // as skylineColor

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vDirection = (toDirection * vec4(corner, 1.0, 1.0)).xyz;
    vLow = horizon;
    vHigh = vec4(zenith.rgb, glow.a);
    vGlow = vec4(glow.rgb, zenith.a);
    vFog = fogColor;
    vSkyline = skyline;
    vCity = skylineColor;
    gl_Position = vec4(corner, placement.x, 1.0);
}
