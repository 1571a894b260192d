// Covers the target, for the passes that work on a whole picture.
out vec2 vPlace;
#ifdef SETTINGS
// The same over the whole pass. A fragment stage that read these uniforms itself would fetch them again for every
// pixel, which on a software renderer costs more than the sums that use them.
uniform vec4 settings;
flat out vec4 vSettings;
#endif
#ifdef LENS
uniform vec4 lens;
flat out vec4 vLens;
#endif

void main()
{
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
#ifdef SETTINGS
    vSettings = settings;
#endif
#ifdef LENS
    vLens = lens;
#endif
}
