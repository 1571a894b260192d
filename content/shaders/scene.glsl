// What every world shader knows about the camera and the environment; mirrors SceneUniforms in ScenePass.cpp.
// Positions are relative to the camera, along the world's axes.
layout(std140) uniform Scene {
    mat4 viewProjection;
    vec4 forward;     // the view direction
    vec4 bend;        // xy: offset per square metre ahead, z: where the bend starts
    vec4 fogColor;
    vec4 fogRange;    // depth * x + y is the fog, depth * z + w the fade into the sky
    vec4 skyLight;
    vec4 groundLight;
    vec4 keyDirection;
    vec4 keyLight;
    vec4 leftRim;
    vec4 rightRim;
    vec4 zenith;      // a: brightness of the stars
    vec4 horizon;     // a: how fast it gives way to the zenith
    vec4 glow;        // a: how fast it thins upward
    vec4 street;      // x: the camera's place along the reflection map, y: map lengths per metre, z: strength
    vec4 origin;      // xyz: the camera in the world, z wrapped at 3600 m; w: seconds, wrapped at 3600
    vec4 heightFog;   // x: its most, y: 1 / its height, depth * z + w: how far it has come in; x 0 for none
};

// The sky from the horizon up: `low` at the horizon gives way to `high` as fast as low.a says, and `glowing` thins
// upward as fast as high.a says.
vec3 SkyGradient(float height, vec4 low, vec4 high, vec3 glowing)
{
    float up = max(height, 0.0);
    float thinning = 1.0 / (1.0 + abs(height) * high.a);
    return mix(low.rgb, high.rgb, up * low.a / (1.0 + up * low.a)) + glowing * thinning * thinning;
}
