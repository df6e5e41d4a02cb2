#include "support/TestPlayfield.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/ProceduralMesh.h"
#include "platform/render/TextureFactory.h"

namespace Engine {

namespace {

constexpr int kGuiLayer = 26;
constexpr float kMapHalfWidth = 24, kMapHalfDepth = 14;
constexpr float kLaneHalfWidth = 1.35f;
constexpr Vector2 kBlueBase{-19, 0}, kRedBase{19, 0};

using Polyline = std::vector<Vector2>;  // x, z

const std::array<Polyline, 3>& Lanes() {
  static const std::array<Polyline, 3> lanes = {
      Polyline{kBlueBase, {-15, 8.5f}, {15, 8.5f}, kRedBase},
      Polyline{kBlueBase, kRedBase},
      Polyline{kBlueBase, {-15, -8.5f}, {15, -8.5f}, kRedBase},
  };
  return lanes;
}

float Hash(uint32_t a, uint32_t b = 0) {
  uint32_t h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h = (h ^ (h >> 15)) * 2246822519u;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float RiverX(float z) { return 1.8f * std::sin(z * 0.35f); }

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f));
  return Vector2::Distance(p, a + ab * t);
}

float LaneDistance(Vector2 p) {
  float best = 1e9f;
  for (const Polyline& lane : Lanes())
    for (size_t i = 0; i + 1 < lane.size(); ++i)
      best = std::min(best, SegmentDistance(p, lane[i], lane[i + 1]));
  return best;
}

// The point a fraction `t` along a lane, from the blue base to the red one.
Vector2 AlongLane(const Polyline& lane, float t) {
  float total = 0;
  for (size_t i = 0; i + 1 < lane.size(); ++i) total += Vector2::Distance(lane[i], lane[i + 1]);
  float remaining = Mathf::Clamp01(t) * total;
  for (size_t i = 0; i + 1 < lane.size(); ++i) {
    const float length = Vector2::Distance(lane[i], lane[i + 1]);
    if (remaining <= length) return Vector2::Lerp(lane[i], lane[i + 1], remaining / std::max(length, 1e-6f));
    remaining -= length;
  }
  return lane.back();
}

Vector3 OnGround(Vector2 p, float y = 0) { return {p.x, y, p.y}; }

// Where the waves of a lane meet; the middle wave has pushed into reach of the red tower.
float FightCentre(int lane) { return lane == 1 ? 0.53f : 0.5f; }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

float SmoothStep(float edge0, float edge1, float x) {
  const float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

// The map painted once: grass, dirt lanes, stone plazas under the bases, a river with bridges.
std::shared_ptr<Texture> PaintGround(int width, int height) {
  auto texture = std::make_shared<Texture>("Ground", width, height);
  texture->wrapMode = TextureWrapMode::Clamp;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const Vector2 p{((i + 0.5f) / width * 2 - 1) * kMapHalfWidth,
                      ((j + 0.5f) / height * 2 - 1) * kMapHalfDepth};
      const float grassNoise = TextureFactory::FractalNoise(p.x * 0.7f, p.y * 0.7f, 4, 3);
      const float fine = TextureFactory::FractalNoise(p.x * 4.0f, p.y * 4.0f, 2, 9);
      Color color = Mix({0.22f, 0.40f, 0.15f, 1}, {0.38f, 0.58f, 0.22f, 1}, grassNoise * 0.8f + fine * 0.2f);

      const float river = std::fabs(p.x - RiverX(p.y));
      const float water = 1 - SmoothStep(0.9f, 1.3f, river);
      const float bank = 1 - SmoothStep(1.3f, 1.9f, river);
      color = Mix(color, {0.30f, 0.33f, 0.18f, 1}, bank * 0.5f);
      color = Mix(color, Mix({0.13f, 0.34f, 0.48f, 1}, {0.22f, 0.52f, 0.64f, 1}, fine), water);

      const float lane = 1 - SmoothStep(kLaneHalfWidth - 0.35f, kLaneHalfWidth + 0.25f, LaneDistance(p));
      const float dirtNoise = TextureFactory::FractalNoise(p.x * 1.3f, p.y * 1.3f, 3, 5);
      const Color dirt =
          Mix({0.47f, 0.37f, 0.24f, 1}, {0.66f, 0.54f, 0.36f, 1}, dirtNoise * 0.7f + fine * 0.3f);
      color = Mix(color, dirt, lane);

      for (const Vector2 base : {kBlueBase, kRedBase}) {
        const float d = Vector2::Distance(p, base);
        const float plaza = 1 - SmoothStep(5.0f, 5.4f, d);
        const bool groove = std::fabs(std::fmod(std::fabs(p.x - base.x) + 0.05f, 1.2f)) < 0.08f ||
                            std::fabs(std::fmod(std::fabs(p.y - base.y) + 0.05f, 1.2f)) < 0.08f;
        const Color stone =
            Mix({0.56f, 0.55f, 0.52f, 1}, {0.70f, 0.69f, 0.65f, 1}, fine) * (groove ? 0.8f : 1.0f);
        color = Mix(color, stone, plaza);
        const Color trim = base.x < 0 ? Color{0.25f, 0.45f, 0.85f, 1} : Color{0.80f, 0.25f, 0.20f, 1};
        color = Mix(color, trim, (1 - SmoothStep(0.0f, 0.18f, std::fabs(d - 5.2f))) * 0.8f);
      }
      const float edge = SmoothStep(kMapHalfWidth - 3, kMapHalfWidth, std::fabs(p.x)) +
                         SmoothStep(kMapHalfDepth - 3, kMapHalfDepth, std::fabs(p.y));
      color = color * (1 - 0.35f * Mathf::Clamp01(edge));
      color.a = 1;
      texture->SetPixel(i, j, color);
    }
  return texture;
}

// Light maps over the map: daylight with soft variation, or night with the bases and towers glowing.
std::shared_ptr<Texture> PaintLightmap(bool night, const std::vector<Vector2>& lights) {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>(night ? "LightmapNight" : "LightmapDay", kSize * 2, kSize);
  texture->wrapMode = TextureWrapMode::Clamp;
  for (int j = 0; j < kSize; ++j)
    for (int i = 0; i < kSize * 2; ++i) {
      const Vector2 p{((i + 0.5f) / (kSize * 2) * 2 - 1) * kMapHalfWidth,
                      ((j + 0.5f) / kSize * 2 - 1) * kMapHalfDepth};
      const float n = TextureFactory::FractalNoise(p.x * 0.25f, p.y * 0.25f, 3, 17);
      Color light =
          night ? Color{0.30f, 0.36f, 0.62f, 1} : Color{0.92f + 0.12f * n, 0.92f + 0.1f * n, 0.9f, 1};
      if (night) {
        for (const Vector2 source : lights) {
          const float glow = std::exp(-Vector2::Distance(p, source) * 0.45f);
          const Color tint = source.x < 0 ? Color{0.5f, 0.7f, 1.2f, 1} : Color{1.2f, 0.6f, 0.4f, 1};
          light = Color(light.r + tint.r * glow, light.g + tint.g * glow, light.b + tint.b * glow, 1);
        }
        light = Color(std::min(light.r, 1.0f), std::min(light.g, 1.0f), std::min(light.b, 1.0f), 1);
      }
      texture->SetPixel(i, j, light);
    }
  return texture;
}

std::shared_ptr<Material> Lit(const char* name, Color color) {
  return Material::Create(name, ShaderKind::Lit, BlendMode::Opaque, color);
}

std::shared_ptr<Material> Glow(const char* name, Color color, TexturePtr texture) {
  auto material = Material::Create(name, ShaderKind::Particle, BlendMode::Additive, color);
  material->SetMainTexture(std::move(texture));
  return material;
}

}  // namespace

struct TestPlayfield::Art {
  // Units are small on screen: coarse meshes keep the vertex work of 70 of them low.
  MeshPtr box = ProceduralMesh::Shared(PrimitiveType::Box);
  MeshPtr sphere = ProceduralMesh::Sphere(0.5f, 14, 8);
  MeshPtr capsule = ProceduralMesh::Capsule(0.5f, 2, 14, 3);
  MeshPtr cylinder = ProceduralMesh::Cylinder(0.5f, 2, 8);
  MeshPtr cone = ProceduralMesh::Cone(0.5f, 1, 12);
  MeshPtr ring = ProceduralMesh::Shared(PrimitiveType::Ring);
  MeshPtr disc = ProceduralMesh::Ring(0, 0.5f, 32);
  MeshPtr groundMesh = ProceduralMesh::Plane(2 * kMapHalfWidth, 2 * kMapHalfDepth, 1);
  MeshPtr outerGroundMesh = ProceduralMesh::Plane(160, 160, 1);
  MeshPtr crystal = ProceduralMesh::FlatShaded(*ProceduralMesh::Sphere(0.5f, 4, 2));
  MeshPtr hexPrism = ProceduralMesh::FlatShaded(*ProceduralMesh::Cylinder(0.5f, 1, 6));
  MeshPtr octPrism = ProceduralMesh::FlatShaded(*ProceduralMesh::Cylinder(0.5f, 1, 8));
  MeshPtr pine = ProceduralMesh::FlatShaded(*ProceduralMesh::Cone(0.5f, 1, 7));
  MeshPtr rock = ProceduralMesh::FlatShaded(*ProceduralMesh::Sphere(0.5f, 6, 4));

  TexturePtr softGlow = TextureFactory::RadialGradient(Color::white(), Color(1, 1, 1, 0), 64, 0.7f);
  TexturePtr shadowTexture =
      TextureFactory::RadialGradient(Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0), 64, 1.4f);
  TexturePtr ringTexture = TextureFactory::Ring(Color::white(), 0.80f, 0.95f, 128);
  TexturePtr discTexture = TextureFactory::Ring(Color::white(), -1.0f, 0.94f, 128);
  std::array<TexturePtr, 2> lightmaps;

  std::shared_ptr<Material> ground = Lit("Ground", Color::white());
  std::shared_ptr<Material> outerGround = Lit("Forest floor", {0.75f, 0.8f, 0.75f, 1});
  std::shared_ptr<Material> stone = Lit("Stone", {0.62f, 0.6f, 0.58f, 1});
  std::shared_ptr<Material> stoneLight = Lit("Stone light", {0.78f, 0.76f, 0.72f, 1});
  std::shared_ptr<Material> skin = Lit("Skin", {0.96f, 0.80f, 0.64f, 1});
  std::shared_ptr<Material> metal = Lit("Metal", {0.82f, 0.84f, 0.90f, 1});
  std::shared_ptr<Material> wood = Lit("Wood", {0.42f, 0.28f, 0.17f, 1});
  std::shared_ptr<Material> leaves = Lit("Leaves", {0.16f, 0.46f, 0.22f, 1});
  std::shared_ptr<Material> leavesDark = Lit("Leaves dark", {0.11f, 0.34f, 0.18f, 1});
  std::shared_ptr<Material> rockMaterial = Lit("Rock", {0.52f, 0.52f, 0.55f, 1});
  std::shared_ptr<Material> shadow =
      Material::Create("Blob shadow", ShaderKind::Unlit, BlendMode::AlphaBlend);
  std::array<std::shared_ptr<Material>, 2> body = {Lit("Blue body", {0.18f, 0.40f, 0.95f, 1}),
                                                   Lit("Red body", {0.90f, 0.20f, 0.16f, 1})};
  std::array<std::shared_ptr<Material>, 2> trim = {Lit("Blue trim", {0.12f, 0.22f, 0.55f, 1}),
                                                   Lit("Red trim", {0.52f, 0.10f, 0.08f, 1})};
  std::array<std::shared_ptr<Material>, 2> light = {Lit("Blue light", {0.62f, 0.80f, 1.0f, 1}),
                                                    Lit("Red light", {1.0f, 0.70f, 0.58f, 1})};
  std::array<std::shared_ptr<Material>, 2> crystals = {
      Material::Create("Blue crystal", ShaderKind::Unlit, BlendMode::Opaque, {0.50f, 0.85f, 1.0f, 1}),
      Material::Create("Red crystal", ShaderKind::Unlit, BlendMode::Opaque, {1.0f, 0.58f, 0.36f, 1})};
  std::array<std::shared_ptr<Material>, 2> teamRings = {
      Glow("Blue ring", {0.30f, 0.60f, 1.0f, 0.75f}, ringTexture),
      Glow("Red ring", {1.0f, 0.32f, 0.22f, 0.75f}, ringTexture)};
  std::array<std::shared_ptr<Material>, 2> teamGlows = {Glow("Blue glow", {0.4f, 0.7f, 1.0f, 0.8f}, softGlow),
                                                        Glow("Red glow", {1.0f, 0.5f, 0.3f, 0.8f}, softGlow)};
  std::array<std::shared_ptr<Material>, 5> accents = {
      Lit("Gold", {0.96f, 0.76f, 0.20f, 1}), Lit("Violet", {0.62f, 0.32f, 0.88f, 1}),
      Lit("Jade", {0.30f, 0.82f, 0.45f, 1}), Lit("Ivory", {0.94f, 0.93f, 0.88f, 1}),
      Lit("Ember", {1.0f, 0.50f, 0.15f, 1})};
  std::shared_ptr<Material> rangeRing = Glow("Range ring", {0.45f, 0.85f, 1.0f, 0.55f}, ringTexture);
  std::shared_ptr<Material> aimMarker = Glow("Aim marker", {0.4f, 1.0f, 0.45f, 0.8f}, ringTexture);
  std::shared_ptr<Material> fireRing = Glow("Fire ring", {1.0f, 0.45f, 0.1f, 0.8f}, ringTexture);
  std::shared_ptr<Material> sparks = Glow("Sparks", {1.0f, 0.75f, 0.35f, 1}, softGlow);
  std::shared_ptr<Material> water = Lit("Water", {0.3f, 0.6f, 0.8f, 0.35f});

  Art() {
    ground->SetMainTexture(PaintGround(768, 448));
    outerGround->SetMainTexture(
        TextureFactory::Noise({0.10f, 0.24f, 0.10f, 1}, {0.20f, 0.36f, 0.15f, 1}, 128, 4, 21, 8));
    outerGround->SetMainTextureScale({24, 24});
    shadow->SetMainTexture(shadowTexture);
    water->SetBlendMode(BlendMode::AlphaBlend);
  }
};

struct TestPlayfield::Unit {
  int side;
  bool hero;
  int lane;
  float laneT;
  float lateral;
  Vector2 home;  // heroes stand here
  int accent;
  float phase;
  float health;
};

struct TestPlayfield::Structure {
  int side;
  bool nexus;
  Vector2 position;
  float health;
};

TestPlayfield::TestPlayfield(Counts counts) : counts_(counts), art_(std::make_unique<Art>()) {
  PlaceUnits();
  std::vector<Vector2> lights;
  for (const Structure& s : structures_) lights.push_back(s.position);
  art_->lightmaps = {PaintLightmap(false, lights), PaintLightmap(true, lights)};
}

TestPlayfield::~TestPlayfield() = default;

void TestPlayfield::PlaceUnits() {
  static const std::array<Vector2, 5> kBlueHeroes = {
      Vector2{-2.4f, 1.3f}, {-6.5f, -1.6f}, {-3.0f, 7.9f}, {-9.5f, -7.6f}, {-15.5f, 2.2f}};
  static const std::array<Vector2, 5> kRedHeroes = {
      Vector2{3.6f, -0.7f}, {6.2f, 1.9f}, {3.5f, 9.0f}, {9.8f, -8.2f}, {5.0f, -9.4f}};
  for (int side = 0; side < 2; ++side) {
    for (int i = 0; i < counts_.heroesPerSide; ++i) {
      const Vector2 home = (side == 0 ? kBlueHeroes : kRedHeroes)[i % 5] + Vector2(0, 1.3f * (i / 5));
      units_.push_back(
          {side, true, 0, 0, 0, home, i % 5, Hash(i, side) * 6.28f, 0.35f + 0.65f * Hash(i + 7, side)});
    }
    for (int i = 0; i < counts_.minionsPerSide; ++i) {
      const int lane = i % 3, rank = i / 3;
      const float front = FightCentre(lane);
      const float t = side == 0 ? front - 0.045f - 0.022f * (rank / 2) : front + 0.045f + 0.022f * (rank / 2);
      const float lateral = (rank % 2 == 0 ? -0.45f : 0.45f);
      units_.push_back({side,
                        false,
                        lane,
                        t,
                        lateral,
                        {},
                        0,
                        Hash(i, side + 2) * 6.28f,
                        0.25f + 0.75f * Hash(i, side + 5)});
    }
    const float sign = side == 0 ? -1.0f : 1.0f;
    const std::array<Vector2, 3> towers = {Vector2{12 * sign, 8.5f}, Vector2{9 * sign, 0},
                                           Vector2{12 * sign, -8.5f}};
    for (int i = 0; i < counts_.towersPerSide; ++i)
      structures_.push_back(
          {side, false, towers[i % 3] + Vector2(3.5f * sign * (i / 3), 0), 0.55f + 0.45f * Hash(i, 40)});
    structures_.push_back({side, true, side == 0 ? kBlueBase : kRedBase, 1.0f});
  }
  // Trees in the jungle between the lanes and a forest around the map, clear of lanes, river and bases.
  for (uint32_t i = 0; trees_.size() < 150 && i < 4000; ++i) {
    const Vector2 p{(Hash(i, 11) * 2 - 1) * 34, (Hash(i, 12) * 2 - 1) * 24};
    const bool inside = std::fabs(p.x) < kMapHalfWidth - 1 && std::fabs(p.y) < kMapHalfDepth - 1;
    if (LaneDistance(p) < 2.4f || std::fabs(p.x - RiverX(p.y)) < 2.0f) continue;
    if (Vector2::Distance(p, kBlueBase) < 6.5f || Vector2::Distance(p, kRedBase) < 6.5f) continue;
    if (inside && Hash(i, 13) < 0.55f) continue;  // the jungle is sparser than the forest
    trees_.push_back({p.x, 0.7f + 0.6f * Hash(i, 14), p.y});
  }
}

RenderCamera TestPlayfield::WorldCamera(Vector2Int screenSize) const {
  RenderCamera camera;
  camera.name = "Main Camera";
  camera.screenSize = screenSize;
  camera.cullingMask = ~(1u << kGuiLayer);
  camera.fieldOfView = 42;
  camera.farClipPlane = 200;
  if (view_ == View::Overview) {
    const Vector3 target{0, 0, -1.0f};
    camera.rotation = Quaternion::Euler(56, 0, 0);
    camera.position = target - camera.forward() * 36.0f;
  } else {
    // The match camera: 6.86 behind and 6.52 above the player's hero, looking at it.
    const Vector3 hero = OnGround(units_.empty() ? Vector2{} : units_[0].home);
    const Vector3 eye = hero + Vector3(-6.86f, 6.52f, 0);
    camera.position = eye;
    camera.rotation = Quaternion::LookRotation(hero + Vector3(0, 1, 0) - eye);
  }
  return camera;
}

void TestPlayfield::Build(RenderFrame& frame, float time, Vector2Int screenSize) {
  frame.ClearItems();
  particleSystems_.clear();
  linePoints_.clear();
  Lighting& lighting = frame.lighting;
  lighting = Lighting();
  if (night_) {
    lighting.lightColor = {0.55f, 0.62f, 0.95f, 1};
    lighting.lightIntensity = 0.55f;
    lighting.ambientColor = {0.30f, 0.34f, 0.55f, 1};
    lighting.skyTopColor = {0.03f, 0.05f, 0.14f, 1};
    lighting.skyHorizonColor = {0.12f, 0.16f, 0.30f, 1};
  }
  lighting.lightmaps = {art_->lightmaps[night_ ? 1 : 0]};

  const RenderCamera world = WorldCamera(screenSize);
  RenderCamera gui;
  gui.name = "GUICamera";
  gui.orthographic = true;
  gui.orthographicSize = screenSize.y * 0.5f;
  gui.clearFlags = CameraClearFlags::Depth;
  gui.cullingMask = 1u << kGuiLayer;
  gui.depth = 1;
  gui.screenSize = screenSize;
  frame.cameras = {world, gui};

  AddGround(frame);
  AddScenery(frame);
  AddStructures(frame, time);
  AddUnits(frame, time);
  AddEffects(frame, time);
  AddHud(frame, world, screenSize);
}

void TestPlayfield::AddGround(RenderFrame& frame) const {
  const Art& art = *art_;
  MeshItem ground{art.groundMesh.get(), art.ground.get(), Matrix4x4::identity()};
  ground.lightmapIndex = 0;
  frame.meshes.push_back(ground);
  // The forest floor reaches past the map; its UVs are mapped into the map's light map.
  const float scaleX = 160 / (2 * kMapHalfWidth), scaleZ = 160 / (2 * kMapHalfDepth);
  MeshItem outer{art.outerGroundMesh.get(), art.outerGround.get(),
                 Matrix4x4::TRS({0, -0.02f, 0}, {}, Vector3::one())};
  outer.lightmapIndex = 0;
  outer.lightmapScaleOffset = {scaleX, scaleZ, 0.5f - 0.5f * scaleX, 0.5f - 0.5f * scaleZ};
  frame.meshes.push_back(outer);
  // A glassy film over the river catches the light.
  for (int k = -7; k < 7; ++k) {
    const float z0 = k * 2.0f, z1 = z0 + 2.0f;
    const Vector2 a{RiverX(z0), z0}, b{RiverX(z1), z1};
    const Vector2 mid = (a + b) * 0.5f, d = b - a;
    const float yaw = std::atan2(d.x, d.y) * Mathf::Rad2Deg;
    frame.meshes.push_back({art.box.get(), art_->water.get(),
                            Matrix4x4::TRS(OnGround(mid, 0.01f), Quaternion::Euler(0, yaw, 0),
                                           {2.0f, 0.02f, d.magnitude() + 0.2f})});
  }
}

void TestPlayfield::AddScenery(RenderFrame& frame) const {
  const Art& art = *art_;
  for (size_t i = 0; i < trees_.size(); ++i) {
    const Vector3 base{trees_[i].x, 0, trees_[i].z};
    const float size = trees_[i].y;
    const Quaternion turn = Quaternion::Euler(0, Hash(static_cast<uint32_t>(i), 3) * 360, 0);
    frame.meshes.push_back(
        {art.cylinder.get(), art_->wood.get(),
         Matrix4x4::TRS(base + Vector3(0, 0.35f * size, 0), turn, Vector3(0.28f, 0.35f, 0.28f) * size)});
    const Material* crown = i % 3 == 0 ? art_->leavesDark.get() : art_->leaves.get();
    frame.meshes.push_back(
        {art.pine.get(), crown,
         Matrix4x4::TRS(base + Vector3(0, 1.5f * size, 0), turn, Vector3(1.5f, 1.8f, 1.5f) * size)});
    frame.meshes.push_back(
        {art.pine.get(), crown,
         Matrix4x4::TRS(base + Vector3(0, 2.3f * size, 0), turn, Vector3(1.05f, 1.3f, 1.05f) * size)});
    if (i % 4 == 0) {
      const Vector3 stone = base + Vector3(0.9f, 0.1f, -0.6f);
      frame.meshes.push_back(
          {art.rock.get(), art_->rockMaterial.get(), Matrix4x4::TRS(stone, turn, {0.8f, 0.5f, 0.7f})});
    }
  }
}

void TestPlayfield::AddStructures(RenderFrame& frame, float time) {
  const Art& art = *art_;
  for (size_t i = 0; i < structures_.size(); ++i) {
    const Structure& s = structures_[i];
    const Vector3 p = OnGround(s.position);
    const float bob = std::sin(time * 2.0f + i) * 0.12f;
    const Quaternion spin = Quaternion::Euler(0, time * 40 + i * 30, 0);
    auto add = [&](const Mesh* mesh, const Material* material, Vector3 offset, Vector3 scale,
                   Quaternion rotation = {}) {
      frame.meshes.push_back({mesh, material, Matrix4x4::TRS(p + offset, rotation, scale)});
    };
    if (s.nexus) {
      add(art.hexPrism.get(), art_->stone.get(), {0, 0.35f, 0}, {4.6f, 0.7f, 4.6f});
      add(art.hexPrism.get(), art_->stoneLight.get(), {0, 0.95f, 0}, {3.2f, 0.5f, 3.2f});
      for (int k = 0; k < 6; ++k) {
        const float angle = k * 60 * Mathf::Deg2Rad;
        const Vector3 at{std::cos(angle) * 1.9f, 2.0f, std::sin(angle) * 1.9f};
        add(art.octPrism.get(), art_->stoneLight.get(), at, {0.35f, 2.0f, 0.35f});
        add(art.crystal.get(), art_->crystals[s.side].get(), at + Vector3(0, 1.25f, 0), {0.3f, 0.5f, 0.3f},
            spin);
      }
      add(art.crystal.get(), art_->crystals[s.side].get(), {0, 3.4f + bob * 2, 0}, {1.6f, 2.8f, 1.6f}, spin);
      frame.meshes.push_back({art.ring.get(), art_->teamRings[s.side].get(),
                              Matrix4x4::TRS(p + Vector3(0, 0.05f, 0), spin, Vector3(9.5f, 1, 9.5f))});
    } else {
      add(art.octPrism.get(), art_->stone.get(), {0, 0.25f, 0}, {1.9f, 0.5f, 1.9f});
      add(art.octPrism.get(), art_->stoneLight.get(), {0, 1.75f, 0}, {1.15f, 2.6f, 1.15f});
      add(art.octPrism.get(), art_->body[s.side].get(), {0, 2.95f, 0}, {1.35f, 0.25f, 1.35f});
      add(art.pine.get(), art_->trim[s.side].get(), {0, 3.45f, 0}, {1.6f, 0.8f, 1.6f});
      add(art.crystal.get(), art_->crystals[s.side].get(), {0, 4.45f + bob, 0}, {0.6f, 0.95f, 0.6f}, spin);
    }
    frame.meshes.push_back(
        {art.disc.get(), art_->shadow.get(),
         Matrix4x4::TRS(p + Vector3(0.3f, 0.03f, 0.3f), {}, Vector3::one() * (s.nexus ? 6.5f : 3.2f))});
  }
}

Vector3 TestPlayfield::UnitPosition(const Unit& unit, float time) const {
  if (unit.hero) {
    const Vector2 sway{std::sin(time * 0.8f + unit.phase) * 0.35f,
                       std::cos(time * 0.6f + unit.phase) * 0.25f};
    return OnGround(unit.home + sway);
  }
  const Polyline& lane = Lanes()[unit.lane];
  const float surge = std::sin(time * 1.7f + unit.phase) * 0.006f;  // the wave pushes and gives
  const Vector2 at = AlongLane(lane, unit.laneT + surge);
  const Vector2 ahead = AlongLane(lane, std::min(unit.laneT + surge + 0.01f, 1.0f));
  Vector2 across = Vector2(-(ahead - at).y, (ahead - at).x).normalized();
  return OnGround(at + across * unit.lateral);
}

void TestPlayfield::AddUnits(RenderFrame& frame, float time) {
  const Art& art = *art_;
  unitPositions_.clear();
  for (const Unit& unit : units_) {
    const Vector3 p = UnitPosition(unit, time);
    unitPositions_.push_back(p);
    const float hop = std::fabs(std::sin(time * 6.0f + unit.phase)) * (unit.hero ? 0.05f : 0.09f);
    const Quaternion facing =
        Quaternion::Euler(0, (unit.side == 0 ? 90.0f : -90.0f) + std::sin(unit.phase) * 25, 0);
    auto add = [&](const Mesh* mesh, const Material* material, Vector3 offset, Vector3 scale,
                   Quaternion local = {}) {
      frame.meshes.push_back(
          {mesh, material, Matrix4x4::TRS(p + facing * offset + Vector3(0, hop, 0), facing * local, scale)});
    };
    const Material* body = art_->body[unit.side].get();
    const Material* trim = art_->trim[unit.side].get();
    if (unit.hero) {
      add(art.capsule.get(), body, {0, 0.62f, 0}, {0.72f, 0.56f, 0.72f});
      add(art.sphere.get(), art_->skin.get(), {0, 1.42f, 0.02f}, Vector3::one() * 0.5f);
      add(art.cone.get(), art_->accents[unit.accent].get(), {0, 1.78f, 0}, {0.5f, 0.42f, 0.5f});
      add(art.sphere.get(), trim, {0.4f, 1.06f, 0}, Vector3::one() * 0.34f);
      add(art.sphere.get(), trim, {-0.4f, 1.06f, 0}, Vector3::one() * 0.34f);
      add(art.box.get(), art_->metal.get(), {0.48f, 0.95f, 0.28f}, {0.08f, 1.0f, 0.08f},
          Quaternion::Euler(35, 0, 0));
      frame.meshes.push_back({art.ring.get(), art_->teamRings[unit.side].get(),
                              Matrix4x4::TRS(p + Vector3(0, 0.04f, 0), Quaternion::Euler(0, time * 30, 0),
                                             Vector3(1.5f, 1, 1.5f))});
    } else {
      add(art.capsule.get(), body, {0, 0.38f, 0}, {0.46f, 0.36f, 0.46f});
      add(art.sphere.get(), art_->light[unit.side].get(), {0, 0.88f, 0}, Vector3::one() * 0.36f);
      add(art.cone.get(), trim, {0, 1.12f, 0}, {0.3f, 0.26f, 0.3f});
    }
    frame.meshes.push_back(
        {art.disc.get(), art_->shadow.get(),
         Matrix4x4::TRS(p + Vector3(0.12f, 0.03f, 0.12f), {}, Vector3::one() * (unit.hero ? 1.4f : 0.95f))});
  }
}

void TestPlayfield::AddEffects(RenderFrame& frame, float time) {
  const Art& art = *art_;
  // Range and aiming rings around the player's hero (the first blue hero).
  if (!unitPositions_.empty()) {
    const Vector3 hero = unitPositions_[0];
    frame.meshes.push_back({art.ring.get(), art_->rangeRing.get(),
                            Matrix4x4::TRS(hero + Vector3(0, 0.06f, 0), {}, Vector3(8, 1, 8))});
    const Vector3 aim = hero + Vector3(2.6f, 0.07f, -0.6f);
    const float pulse = 1 + 0.06f * std::sin(time * 5);
    frame.meshes.push_back(
        {art.ring.get(), art_->aimMarker.get(), Matrix4x4::TRS(aim, {}, Vector3(2.4f, 1, 2.4f) * pulse)});
  }
  // Each tower shoots at the nearest enemy minion in reach.
  for (size_t s = 0; s < structures_.size(); ++s) {
    const Structure& tower = structures_[s];
    if (tower.nexus) continue;
    const Vector3 crystal = OnGround(tower.position, 4.45f);
    int target = -1;
    float best = 10.5f;  // tower reach
    for (size_t u = 0; u < units_.size(); ++u) {
      if (units_[u].side == tower.side) continue;
      const float d = Vector3::Distance(OnGround(tower.position), unitPositions_[u]);
      if (d < best) best = d, target = static_cast<int>(u);
    }
    std::vector<Particle> glow = {{crystal, 2.2f, {1, 1, 1, 0.8f}, 0}};
    particleSystems_.push_back(std::move(glow));
    frame.particles.push_back({particleSystems_.back(), art_->teamGlows[tower.side].get()});
    if (target < 0) continue;
    const Vector3 hit = unitPositions_[target] + Vector3(0, 0.6f, 0);
    linePoints_.push_back({crystal, Vector3::Lerp(crystal, hit, 0.5f) + Vector3(0, 0.4f, 0), hit});
    const Color colour = tower.side == 0 ? Color{0.5f, 0.85f, 1, 0.95f} : Color{1, 0.6f, 0.25f, 0.95f};
    frame.lines.push_back({linePoints_.back(), 0.16f, 0.06f, colour, {1, 1, 0.8f, 0.9f}});
  }
  // Sparks where the waves meet and a fire circle cast by a red hero.
  std::vector<Vector3> bursts;
  for (int lane = 0; lane < 3; ++lane)
    bursts.push_back(OnGround(AlongLane(Lanes()[lane], FightCentre(lane)), 0.6f));
  for (size_t b = 0; b < bursts.size(); ++b) {
    std::vector<Particle> sparks;
    for (uint32_t k = 0; k < 24; ++k) {
      const float life = std::fmod(time * 1.3f + Hash(k, static_cast<uint32_t>(b)), 1.0f);
      const float angle = Hash(k, 50) * 6.283f;
      const float speed = 0.8f + 1.6f * Hash(k, 51);
      const Vector3 at = bursts[b] + Vector3(std::cos(angle) * speed * life, 1.6f * life - 1.2f * life * life,
                                             std::sin(angle) * speed * life);
      sparks.push_back(
          {at, 0.35f * (1 - life) + 0.08f, {1, 0.55f + 0.4f * Hash(k, 52), 0.2f, 1 - life}, angle * 57});
    }
    particleSystems_.push_back(std::move(sparks));
    frame.particles.push_back({particleSystems_.back(), art_->sparks.get()});
  }
  const Vector3 fire =
      units_.size() > 6 ? unitPositions_[1] + Vector3(1.2f, 0.05f, 0.4f) : Vector3{-5, 0.05f, -1};
  frame.meshes.push_back(
      {art.ring.get(), art_->fireRing.get(), Matrix4x4::TRS(fire, {}, Vector3(3.2f, 1, 3.2f))});
  std::vector<Particle> flames;
  for (uint32_t k = 0; k < 40; ++k) {
    const float life = std::fmod(time * 0.9f + Hash(k, 60), 1.0f);
    const float angle = k / 40.0f * 6.283f, radius = 1.45f * (0.8f + 0.2f * Hash(k, 61));
    flames.push_back({fire + Vector3(std::cos(angle) * radius, 0.2f + 1.4f * life, std::sin(angle) * radius),
                      0.7f * (1 - life) + 0.15f,
                      {1, 0.35f + 0.5f * (1 - life), 0.1f, 1 - life},
                      k * 37.0f});
  }
  particleSystems_.push_back(std::move(flames));
  frame.particles.push_back({particleSystems_.back(), art_->sparks.get()});
  // Motes rise from both Nexus crystals.
  for (const Structure& s : structures_) {
    if (!s.nexus) continue;
    std::vector<Particle> motes;
    for (uint32_t k = 0; k < 30; ++k) {
      const float life = std::fmod(time * 0.35f + Hash(k, 70 + s.side), 1.0f);
      const float angle = Hash(k, 72) * 6.283f + life * 2;
      const float radius = 0.6f + 1.6f * Hash(k, 73);
      motes.push_back({OnGround(s.position) +
                           Vector3(std::cos(angle) * radius, 1.2f + 5 * life, std::sin(angle) * radius),
                       0.35f + 0.3f * Hash(k, 74),
                       {1, 1, 1, std::sin(life * Mathf::PI)},
                       0});
    }
    motes.push_back({OnGround(s.position, 3.4f), 5.0f, {1, 1, 1, 0.6f}, 0});
    particleSystems_.push_back(std::move(motes));
    frame.particles.push_back({particleSystems_.back(), art_->teamGlows[s.side].get()});
  }
}

void TestPlayfield::AddHud(RenderFrame& frame, const RenderCamera& world, Vector2Int screenSize) {
  const float scale = std::max(screenSize.y / 720.0f, 0.4f);
  const Color blueFill{0.30f, 0.66f, 1.0f, 1}, redFill{0.96f, 0.26f, 0.20f, 1},
      playerFill{0.35f, 0.95f, 0.38f, 1};
  auto rect = [&](Rect r, Color color, const Texture* texture = nullptr) {
    frame.quads.push_back(QuadItem::Rectangle(r, color, texture, {0, 0, 1, 1}, kGuiLayer));
  };
  auto bar = [&](Vector3 anchor, float width, float height, float fill, Color color) {
    const Vector3 screen = world.WorldToScreenPoint(anchor);
    if (screen.z <= 0 || screen.x < -width || screen.x > screenSize.x + width ||
        screen.y > screenSize.y + height)
      return;
    const float w = width * scale, h = height * scale;
    const Rect back{screen.x - w / 2 - 1, screen.y - 1, w + 2, h + 2};
    rect(back, {0.05f, 0.05f, 0.08f, 0.75f});
    rect({back.x + 1, back.y + 1, w * fill, h}, color);
    rect({back.x + 1, back.y + 1 + h * 0.55f, w * fill, h * 0.45f}, {1, 1, 1, 0.18f});  // sheen
  };
  for (size_t i = 0; i < units_.size(); ++i) {
    const Unit& unit = units_[i];
    const Color fill = i == 0 ? playerFill : (unit.side == 0 ? blueFill : redFill);
    const Vector3 anchor = unitPositions_[i] + Vector3(0, unit.hero ? 2.35f : 1.45f, 0);
    bar(anchor, unit.hero ? 60 : 26, unit.hero ? 7 : 4, unit.health, fill);
  }
  for (const Structure& s : structures_)
    bar(OnGround(s.position, s.nexus ? 6.2f : 5.6f), s.nexus ? 110 : 80, s.nexus ? 10 : 8, s.health,
        s.side == 0 ? blueFill : redFill);

  // Minimap, bottom left: the map, the lanes, structures and units as dots.
  const Rect map{14 * scale, 14 * scale, 240 * scale, 140 * scale};
  rect({map.x - 3, map.y - 3, map.width + 6, map.height + 6}, {0.85f, 0.78f, 0.55f, 0.9f});
  rect(map, {0.12f, 0.24f, 0.13f, 0.92f});
  auto toMap = [&](Vector2 p) {
    return Vector2(map.x + (p.x / kMapHalfWidth * 0.5f + 0.5f) * map.width,
                   map.y + (p.y / kMapHalfDepth * 0.5f + 0.5f) * map.height);
  };
  for (const Polyline& lane : Lanes())
    for (size_t k = 0; k + 1 < lane.size(); ++k) {
      const Vector2 a = toMap(lane[k]), b = toMap(lane[k + 1]);
      const Vector2 side = Vector2(-(b - a).y, (b - a).x).normalized() * (2.5f * scale);
      QuadItem road;
      road.corners = {Vector3(a - side), Vector3(a + side), Vector3(b + side), Vector3(b - side)};
      road.colors.fill({0.62f, 0.52f, 0.34f, 1});
      road.layer = kGuiLayer;
      frame.quads.push_back(road);
    }
  const Texture* disc = art_->discTexture.get();
  for (size_t i = 0; i < units_.size(); ++i) {
    const Vector2 at = toMap({unitPositions_[i].x, unitPositions_[i].z});
    const float size = (units_[i].hero ? 9 : 5) * scale;
    const Color colour = i == 0 ? playerFill : (units_[i].side == 0 ? blueFill : redFill);
    rect({at.x - size / 2, at.y - size / 2, size, size}, colour, disc);
  }
  for (const Structure& s : structures_) {
    const Vector2 at = toMap(s.position);
    const float size = (s.nexus ? 14 : 9) * scale;
    rect({at.x - size / 2 - 1, at.y - size / 2 - 1, size + 2, size + 2}, {0, 0, 0, 0.8f});
    rect({at.x - size / 2, at.y - size / 2, size, size}, s.side == 0 ? blueFill : redFill);
  }

  // Skill buttons, bottom right: three skills and the larger ultimate.
  const Texture* ring = art_->ringTexture.get();
  const std::array<Color, 4> skills = {
      Color{0.95f, 0.55f, 0.2f, 1}, {0.35f, 0.75f, 1, 1}, {0.55f, 0.95f, 0.45f, 1}, {0.95f, 0.8f, 0.3f, 1}};
  for (int k = 0; k < 4; ++k) {
    const float size = (k == 3 ? 104 : 72) * scale;
    const Vector2 centre =
        k == 3 ? Vector2(screenSize.x - 80 * scale, 80 * scale)
               : Vector2(screenSize.x - (190 + 20 * (k == 1)) * scale + (k == 2 ? 96 : 0) * scale * 0.4f,
                         (40 + k * 78) * scale);
    const Rect r{centre.x - size / 2, centre.y - size / 2, size, size};
    rect(r, {0.06f, 0.07f, 0.12f, 0.8f}, disc);
    rect({r.x + size * 0.14f, r.y + size * 0.14f, size * 0.72f, size * 0.72f},
         skills[k] * Color(0.85f, 0.85f, 0.85f, 1), disc);
    rect(r, {1, 0.92f, 0.7f, 1}, ring);
  }
  // Score panel, top centre.
  const Rect panel{screenSize.x / 2.0f - 120 * scale, screenSize.y - 46 * scale, 240 * scale, 34 * scale};
  rect(panel, {0.05f, 0.06f, 0.1f, 0.78f});
  rect({panel.x + 8 * scale, panel.y + 7 * scale, 90 * scale, 20 * scale}, blueFill);
  rect({panel.xMax() - 98 * scale, panel.y + 7 * scale, 90 * scale, 20 * scale}, redFill);
  rect({panel.center().x - 8 * scale, panel.y + 9 * scale, 16 * scale, 16 * scale}, {1, 0.9f, 0.6f, 1}, disc);
}

bool RenderTestPlayfield(Renderer& renderer, float time, TestPlayfield::View view, bool night) {
  if (renderer.isNull()) return false;
  static TestPlayfield* playfield = new TestPlayfield();  // built once, kept for the process
  playfield->SetView(view);
  playfield->SetNight(night);
  RenderFrame frame;
  playfield->Build(frame, time, renderer.screenSize());
  renderer.Render(frame);
  renderer.Present();
  return true;
}

}  // namespace Engine
