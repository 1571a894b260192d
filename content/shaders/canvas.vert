// The interface: canvas units from the top left.
layout(location = 0) in vec4 corner; // xy: position, zw: texture coordinate
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 mode;   // x: texture slot / 255, y: adds, z: the texture is premultiplied

uniform vec4 size;

out vec2 vPlace;
out vec4 vColor;
flat out vec3 vMode;

void main()
{
    vPlace = corner.zw;
    vColor = color;
    vMode = vec3(mode.x * 255.0 + 0.5, mode.yz);
    gl_Position = vec4((corner.xy / size.xy - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
}
