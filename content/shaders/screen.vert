// Covers the target, for the passes that work on a whole picture, or only some places of it.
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
#ifdef PLACES
// Rectangles of the target, as shares of it from its lowest corner (xy) to its highest (zw), two triangles each.
uniform vec4 places[PLACES];
#endif

void main()
{
#ifdef PLACES
    const int corners[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = corners[gl_VertexID % 6];
    vec4 place = places[gl_VertexID / 6];
    vPlace = mix(place.xy, place.zw, vec2(corner & 1, corner >> 1));
#else
    vPlace = vec2(gl_VertexID & 1, gl_VertexID >> 1);
#endif
    gl_Position = vec4(vPlace * 2.0 - 1.0, 0.0, 1.0);
#ifdef SETTINGS
    vSettings = settings;
#endif
#ifdef LENS
    vLens = lens;
#endif
}
