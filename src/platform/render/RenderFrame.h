#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderCamera.h"
#include "platform/render/Texture.h"

namespace Engine {

// One frame as plain data: every camera draws, in ascending depth, the items whose layer its
// culling mask holds. Pointers and spans are borrowed: they must stay valid until Render returns.

struct MeshItem {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  Matrix4x4 model;
  int layer = 0;
  int lightmapIndex = -1;                   // into Lighting::lightmaps; -1 for none
  Vector4 lightmapScaleOffset{1, 1, 0, 0};  // maps the mesh UVs into the light map
};

// A world-space polyline that turns its width towards the camera.
struct LineItem {
  std::span<const Vector3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool loop = false;
  const Material* material = nullptr;  // null: unlit, alpha-blended
  int layer = 0;
};

struct Particle {
  Vector3 position;
  float size = 1;
  Color color = Color::white();
  float rotation = 0;  // degrees about the view axis
};

// Camera-facing quads of one particle system.
struct ParticleItem {
  std::span<const Particle> particles;
  const Material* material = nullptr;  // null: additive soft glow
  int layer = 0;
};

// A quad for the GUI: corners bottom-left, top-left, top-right, bottom-right. In screen space they
// are pixels from the screen's bottom-left; otherwise world points seen through the camera. Quads
// draw after the camera's 3D items, in the order given, batched while texture, clip and blend match.
struct QuadItem {
  std::array<Vector3, 4> corners;
  std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  std::array<Color, 4> colors{Color::white(), Color::white(), Color::white(), Color::white()};
  const Texture* texture = nullptr;  // null: white
  std::optional<Rect> clip;          // scissor rectangle in screen pixels
  bool screenSpace = true;
  BlendMode blend = BlendMode::AlphaBlend;
  int layer = 0;

  // An axis-aligned rectangle with one colour; `uv` is the atlas region (x, y, width, height).
  static QuadItem Rectangle(Rect rect, Color color, const Texture* texture = nullptr, Rect uv = {0, 0, 1, 1},
                            int layer = 0);
};

struct Lighting {
  Vector3 lightDirection = Vector3(0.45f, -0.8f, 0.4f).normalized();  // the way the light travels
  Color lightColor{1.0f, 0.96f, 0.88f, 1};
  float lightIntensity = 1.0f;
  Color ambientColor{0.42f, 0.46f, 0.55f, 1};
  float ambientIntensity = 1.0f;
  float rimStrength = 0.35f;
  Color skyTopColor{0.24f, 0.45f, 0.78f, 1};
  Color skyHorizonColor{0.70f, 0.80f, 0.90f, 1};
  // Multiplied on the items that name them; swap the list to change the scenario (day, night).
  std::vector<TexturePtr> lightmaps;
};

struct RenderFrame {
  std::vector<RenderCamera> cameras;
  std::vector<MeshItem> meshes;
  std::vector<LineItem> lines;
  std::vector<ParticleItem> particles;
  std::vector<QuadItem> quads;
  Lighting lighting;

  void ClearItems() {
    cameras.clear();
    meshes.clear();
    lines.clear();
    particles.clear();
    quads.clear();
  }
};

}  // namespace Engine
