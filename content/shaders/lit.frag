// A matt surface under the environment's lights, which the vertex stage has already applied.
#pragma lit
#include "unlit.frag"
