#pragma once

// The one place that reaches OpenGL: core 3.3 entry points taken straight from the system's GL
// library. Only files of the renderer include this.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
