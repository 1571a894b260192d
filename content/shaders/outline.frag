// Plain colour, for the line around a mesh.
uniform vec4 color;

out vec4 fragment;

void main()
{
    fragment = vec4(color.rgb * color.a, color.a);
}
