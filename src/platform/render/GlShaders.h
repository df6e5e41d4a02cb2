#pragma once

#include <string>

namespace Engine {

// The renderer's three programs. Uniform locations are looked up once at link time.
struct GlMeshProgram {
  unsigned program = 0;
  int viewProjection = -1, uvTransform = -1, color = -1, shading = -1, useLightmap = -1;
  int lightDirection = -1, lightColor = -1, ambient = -1, cameraPosition = -1, rim = -1;
  int mainTex = -1, lightmap = -1;
};

struct GlDynamicProgram {
  unsigned program = 0;
  int viewProjection = -1, uvTransform = -1, color = -1, mainTex = -1;
};

struct GlSkyProgram {
  unsigned program = 0;
  int inverseViewProjection = -1, cameraPosition = -1, top = -1, horizon = -1, ground = -1;
};

class GlShaders {
 public:
  // False with the compiler's or linker's message in `error` when a program cannot be built.
  bool Build(std::string* error);
  void Release();

  GlMeshProgram mesh;
  GlDynamicProgram dynamic;
  GlSkyProgram sky;
};

}  // namespace Engine
