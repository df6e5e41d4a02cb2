#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace Engine {

// The renderer's programs. Uniform locations are looked up once at link time.
struct GlMeshProgram {
  unsigned program = 0;
  int viewProjection = -1, uvTransform = -1, color = -1;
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
  // False with the compiler's or linker's message in `error` when a program cannot be built. The
  // light-mapped mesh programs wait for EnsureLightmapped(): a linked program holds its compiled
  // stages in the driver (the software rasteriser's cost is in megabytes), and most scenes bake
  // no light maps.
  bool Build(std::string* error);
  // Links the light-mapped programs, once; when they cannot be built the message is logged and
  // light-mapped items draw with the plain lit programs.
  void EnsureLightmapped();
  void Release();
  // A program of the two stages (the version line put before each), or 0 with the compiler's or
  // linker's message in `error`.
  static unsigned Link(const char* vertexSource, const char* fragmentSource, std::string* error);

  // The mesh program as each item needs it: unlit, lit, lit and light-mapped; the lit ones for
  // materials that draw both faces, with the back face's light too.
  enum class MeshVariant { Unlit, Lit, LitTwoSided, LitLightmapped, LitLightmappedTwoSided };
  static constexpr size_t kMeshVariants = 5;
  const GlMeshProgram& mesh(MeshVariant variant) const;

  std::array<GlMeshProgram, kMeshVariants> meshes;  // a program of 0: not linked (yet)
  GlDynamicProgram dynamic;
  GlSkyProgram sky;

 private:
  bool lightmappedTried_ = false;
};

}  // namespace Engine
