/*
 * Turns one skin of a unit template, read as JSON, into a flat list of coloured triangles and
 * draws that list with a small software rasteriser. Load resolves the skin's renderer paths
 * against the object tree, builds each renderer's mesh and bakes corners, normal and colour into
 * triangles_. Paint only reads triangles_, so one successful Load serves several Paint calls with
 * different areas and framings. It projects without perspective, fits the model to the area, fills
 * a supersampled depth and colour buffer, and averages that down onto the canvas over an outline.
 */
#include "HeroModelPicture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/render/PartMesh.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/MeshFilter.h"

namespace Brightmarch {

namespace {

using Engine::Color;
using Engine::Json;
using Engine::Vector2;
using Engine::Vector3;

constexpr int kSupersample = 3;
// The view: from the front, a little to the model's left (the picture's right) and above.
const Vector3 kForward = Vector3(-0.36f, -0.26f, -1.0f).normalized();
// Points from the surface to the light, while kForward points from the viewer into the scene. A
// lit face has a positive dot product with this one, a visible face a negative one with kForward.
const Vector3 kTowardLight = Vector3(0.45f, 0.8f, 0.65f).normalized();
const Color kOutline{0.07f, 0.06f, 0.1f, 1};

// The entries of a list field of an object, by reference; none when it has no such list.
const Json& ListOf(const Json& object, const char* key) {
  // Static, because a reference is returned and the empty list has to outlive the call.
  static const Json none = Json::array();
  const auto found = object.is_object() ? object.find(key) : object.end();
  return found != object.end() && found->is_array() ? *found : none;
}

const Json* ChildNamed(const Json& object, const std::string& name) {
  for (const Json& child : ListOf(object, "children"))
    if (child.is_object() && child.value("name", std::string()) == name) return &child;
  return nullptr;
}

const Json* ComponentOf(const Json& object, const std::string& type) {
  for (const Json& component : ListOf(object, "components"))
    if (component.is_object() && component.value("type", std::string()) == type) return &component;
  return nullptr;
}

Vector3 ReadVector(const Json& transform, const char* key, Vector3 fallback) {
  const Json value = transform.value(key, Json());
  if (!value.is_array() || value.size() != 3) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Engine::Matrix4x4 LocalMatrix(const Json& object) {
  const Json transform = object.value("transform", Json::object());
  const Vector3 euler = ReadVector(transform, "rotation", Vector3::zero());
  return Engine::Matrix4x4::TRS(ReadVector(transform, "position", Vector3::zero()), Engine::Quaternion::Euler(euler),
                                ReadVector(transform, "scale", Vector3::one()));
}

// Wraps the one value in an object under its own key so that a Reflector can read it by name. A
// missing key returns false and leaves out as it was, so a caller may pass a default value and
// ignore the result.
template <typename T>
bool ReadField(const Json& fields, const char* key, T& out) {
  if (!fields.contains(key)) return false;
  const Json wrapper = {{key, fields[key]}};
  Engine::Reflector reader(wrapper, nullptr);
  reader.Field(key, out);
  return !reader.failed();
}

struct Shown {
  Engine::Matrix4x4 model;
  std::vector<Engine::PartShape> parts;
};

// Walks the tree depth first, multiplying each local matrix onto its parent's and joining names
// with slashes, so that the path compares directly with those of the skin. It goes on below a
// match, because a wanted object may have wanted descendants.
void Collect(const Json& object, const Engine::Matrix4x4& parent, const std::string& path,
             const std::set<std::string>& wanted, std::map<std::string, Shown>& found) {
  const Engine::Matrix4x4 model = parent * LocalMatrix(object);
  if (wanted.contains(path)) {
    std::vector<Engine::PartRecord> records;
    if (const Json* filter = ComponentOf(object, "MeshFilter"))
      ReadField(filter->value("fields", Json::object()), "parts", records);
    found[path] = {model, std::vector<Engine::PartShape>(records.begin(), records.end())};
  }
  for (const Json& child : ListOf(object, "children"))
    if (child.is_object()) Collect(child, model, path + "/" + child.value("name", std::string()), wanted, found);
}

// Follows the path by name from the root. With root Hero and path Hero/Graphics/Body, at starts at
// 5, the first step takes Graphics and moves at to 14, and the second takes Body and ends the
// loop. A name that is not found makes object null, and the default material's palette is
// returned.
std::vector<Color> PaletteOf(const Json& unit, const std::string& path) {
  const Json* object = &unit;
  const std::string root = unit.value("name", std::string());
  size_t at = root.size() + 1;
  while (object && at < path.size()) {
    const size_t slash = path.find('/', at);
    object = ChildNamed(*object, path.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
    at = slash == std::string::npos ? path.size() : slash + 1;
  }
  Engine::MaterialDescription material;
  if (const Json* renderer = object ? ComponentOf(*object, "MeshRenderer") : nullptr)
    ReadField(renderer->value("fields", Json::object()), "material", material);
  return material.palette;
}

// Adds ambient light, a term for faces turned up, and diffuse light: a face pointing straight up
// gets about 0.42 + 0.16 + 0.41 = 0.99, one pointing straight down 0.26. Cubing the edge keeps the
// rim to faces nearly side-on to the view: an edge of 1 adds 0.22, one of 0.5 only about 0.03.
Color Shade(Color base, Vector3 normal) {
  const float light = 0.42f + 0.16f * normal.y + 0.58f * std::max(0.0f, Vector3::Dot(normal, kTowardLight));
  const float edge = 1 - std::fabs(Vector3::Dot(normal, kForward));
  const float rim = 0.22f * edge * edge * edge;
  return {std::min(1.0f, base.r * light + rim), std::min(1.0f, base.g * light + rim), std::min(1.0f, base.b * light + rim), 1};
}

}  // namespace

bool HeroModelPicture::Load(const std::string& templateFile, int skin) {
  triangles_.clear();
  palette_.clear();
  std::ifstream in(templateFile);
  const Json unit = in ? Engine::ParseJson(in, templateFile) : Json();
  const Json* graphics = unit.is_object() ? ChildNamed(unit, "Graphics") : nullptr;
  const Json* skins = unit.is_object() ? ChildNamed(unit, "Skins") : nullptr;
  if (!graphics || !skins) {
    Engine::Debug::LogError("no hero model in " + templateFile, "HeroModelPicture");
    return false;
  }
  const Json& list = ListOf(*skins, "children");
  // Set before the skin is looked up, so skinCount() still tells how many there are when this skin
  // is past the end and Load returns false.
  skins_ = static_cast<int>(list.size());
  const Json* attributes = skin < skins_ ? ComponentOf(list[skin], "SkinAttributes") : nullptr;
  std::vector<std::string> paths;
  for (const Json& ref : attributes ? attributes->value("fields", Json::object()).value("skinRenders", Json::array())
                                    : Json::array())
    if (ref.is_object()) paths.push_back(ref.value("path", std::string()));
  if (paths.empty()) return false;
  const std::string root = unit.value("name", std::string());
  std::map<std::string, Shown> found;
  Collect(*graphics, Engine::Matrix4x4::identity(), root + "/Graphics", {paths.begin(), paths.end()}, found);
  // The first listed renderer's palette colours the whole skin.
  const std::vector<Color> palette = PaletteOf(unit, paths.front());
  palette_ = palette;
  for (const auto& [path, shown] : found) {
    const auto mesh = Engine::PartMesh::Build(shown.parts);
    const auto& vertices = mesh->vertices();
    const auto& indices = mesh->indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      const Engine::MeshVertex& first = vertices[indices[i]];
      // The first vertex decides the flat colour of the whole triangle. The clamp keeps a uv.x of
      // exactly 1 in the last cell instead of one past it.
      const int cell = std::clamp(static_cast<int>(first.uv.x * Engine::PartMesh::kPaletteCells), 0,
                                  Engine::PartMesh::kPaletteCells - 1);
      Triangle triangle;
      triangle.a = shown.model.MultiplyPoint3x4(first.position);
      triangle.b = shown.model.MultiplyPoint3x4(vertices[indices[i + 1]].position);
      triangle.c = shown.model.MultiplyPoint3x4(vertices[indices[i + 2]].position);
      triangle.normal = Vector3::Cross(triangle.b - triangle.a, triangle.c - triangle.a).normalized();
      triangle.color = palette.empty() ? Color::white() : palette[std::min<size_t>(cell, palette.size() - 1)];
      triangles_.push_back(triangle);
    }
  }
  return !triangles_.empty();
}

void HeroModelPicture::Paint(Engine::AtlasCanvas& canvas, Engine::Rect area, Framing framing) const {
  if (triangles_.empty()) return;
  const Vector3 right = Vector3::Cross(Vector3::up(), kForward).normalized();
  const Vector3 up = Vector3::Cross(kForward, right);
  auto project = [&](Vector3 p) { return Vector2(Vector3::Dot(p, right), Vector3::Dot(p, up)); };
  // Measured along the model's own y, not the picture's: a model from 0 to 2 gives a portrait cut
  // at 1, and only corners at or above the cut shape the frame.
  float low = triangles_.front().a.y, high = low;
  for (const Triangle& t : triangles_)
    for (const Vector3& p : {t.a, t.b, t.c}) low = std::min(low, p.y), high = std::max(high, p.y);
  // The part of the model to frame: all of it, or from the chest up.
  const float cut = framing == Framing::Portrait ? low + (high - low) * 0.5f : low;
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  for (const Triangle& t : triangles_)
    for (const Vector3& p : {t.a, t.b, t.c}) {
      if (p.y < cut) continue;
      const Vector2 s = project(p);
      min = {std::min(min.x, s.x), std::min(min.y, s.y)}, max = {std::max(max.x, s.x), std::max(max.y, s.y)};
    }
  const float margin = framing == Framing::Portrait ? 0.9f : 0.86f;
  // The smaller ratio keeps the proportions and fits both ways: a 1 by 2 figure in a 100 by 100
  // area gets min(86, 43) = 43 pixels per unit. The 1e-3 floor keeps a flat extent from dividing
  // by zero.
  const float scale = std::min(area.width * margin / std::max(max.x - min.x, 1e-3f),
                               area.height * margin / std::max(max.y - min.y, 1e-3f));
  // A portrait's head stays near the top and its shoulders run out of the frame at the bottom.
  const float centreX = (min.x + max.x) / 2;
  const float topY = framing == Framing::Portrait ? area.height * 0.06f : (area.height - (max.y - min.y) * scale) / 2;
  const int w = static_cast<int>(area.width) * kSupersample, h = static_cast<int>(area.height) * kSupersample;
  std::vector<float> depth(static_cast<size_t>(w) * h, 1e9f);
  std::vector<Color> colour(static_cast<size_t>(w) * h, Color{0, 0, 0, 0});
  // Picture y runs down, so max.y lands on topY. The result is in supersampled pixels.
  auto toPixel = [&](Vector3 p) {
    const Vector2 s = project(p);
    return Vector2((s.x - centreX) * scale + area.width / 2, topY + (max.y - s.y) * scale) * static_cast<float>(kSupersample);
  };
  for (const Triangle& t : triangles_) {
    if (Vector3::Dot(t.normal, kForward) >= 0) continue;  // facing away
    const Vector2 a = toPixel(t.a), b = toPixel(t.b), c = toPixel(t.c);
    const float da = Vector3::Dot(t.a, kForward), db = Vector3::Dot(t.b, kForward), dc = Vector3::Dot(t.c, kForward);
    // Twice the signed area; dividing the edge terms by it gives positive weights inside the
    // triangle for either winding.
    const float area2 = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area2) < 1e-6f) continue;
    const Color shaded = Shade(t.color, t.normal);
    // A portrait still draws the triangles below its frame, so the box is clipped to the buffer;
    // for a triangle wholly outside the range is empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float wa = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area2;
        const float wb = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area2;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        // Without perspective, depth varies linearly across the triangle, so the plain weights
        // give it directly.
        const float d = wa * da + wb * db + wc * dc;
        const size_t at = static_cast<size_t>(y) * w + x;
        // Smaller is nearer; on a tie the triangle drawn first stays.
        if (d >= depth[at]) continue;
        depth[at] = d;
        colour[at] = shaded;
      }
  }
  // Down to the picture's pixels: the model's colour and how much of each pixel it covers, with a
  // dark outline around it drawn first.
  const int ow = static_cast<int>(area.width), oh = static_cast<int>(area.height);
  std::vector<Color> out(static_cast<size_t>(ow) * oh);
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      Color sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          const Color& s = colour[static_cast<size_t>(y * kSupersample + sy) * w + x * kSupersample + sx];
          // Weighted by alpha so that empty samples do not darken the edge: with 3 of 9 samples
          // hit by red, the pixel stays pure red at alpha 0.33.
          sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
        }
      out[static_cast<size_t>(y) * ow + x] =
          sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (kSupersample * kSupersample)} : sum;
    }
  const int radius = std::max(1, ow / 56);
  const int left = static_cast<int>(area.x), top = static_cast<int>(area.y);
  for (int y = 0; y < oh; ++y)
    for (int x = 0; x < ow; ++x) {
      float near = 0;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < ow && ny < oh) near = std::max(near, out[static_cast<size_t>(ny) * ow + nx].a);
        }
      // The highest coverage nearby spreads the silhouette outward. It is laid under the model as
      // well, so the model's soft edge blends into the outline.
      canvas.Blend(left + x, top + y, kOutline, near);
      const Color& c = out[static_cast<size_t>(y) * ow + x];
      canvas.Blend(left + x, top + y, Color{c.r, c.g, c.b, 1}, c.a);
    }
}

}  // namespace Brightmarch
