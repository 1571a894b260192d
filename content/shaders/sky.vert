// Covers the screen at the depth where far things begin to melt into the sky.
uniform mat4 toDirection;
uniform vec4 placement; // x: depth

out vec3 vDirection;

void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    vDirection = (toDirection * vec4(corner, 1.0, 1.0)).xyz;
    gl_Position = vec4(corner, placement.x, 1.0);
}
