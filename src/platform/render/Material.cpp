/*
 * Keeps a material's render state and its named colours, floats, matrices and texture slots, and
 * derives from them the colour and UV transform to draw with. Properties live in lists searched by
 * name; a getter that finds no entry returns a default and adds nothing. Setters create the entry
 * when it is missing and end with Touch(), so a new setter should do the same.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Becomes white once combinedColor() doubles it, so a material without a tint keeps its plain
// colour.
constexpr Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::array<std::string_view, 4> kStandardSlots = {"_MainTex", "_BumpMap", "_Layer1", "_Layer2"};

// A linear search with exact name comparison, returning list.end() when nothing matches.
template <typename List>
auto FindByName(List& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.name == name; });
}

// Overwrites in place, so a name never gets a second entry that the search would not reach.
template <typename List, typename T>
void Upsert(List& list, std::string_view name, const T& value) {
  auto found = FindByName(list, name);
  if (found != list.end()) {
    found->value = value;
  } else {
    list.push_back({std::string(name), value});
  }
}

}  // namespace

Material::Material(std::string name, ShaderKind shader, BlendMode blend)
    : name_(std::move(name)), id_(NextRenderResourceId()), shader_(shader), blend_(blend) {
  // Applied only at construction: a later SetShader() leaves the cull mode as it is.
  if (shader == ShaderKind::Particle) cull_ = CullMode::Off;
}

// Written out because a copy needs its own id. A new field has to be added to this list too, or
// copies silently start with its default.
Material::Material(const Material& other)
    : name_(other.name_),
      id_(NextRenderResourceId()),
      shader_(other.shader_),
      blend_(other.blend_),
      cull_(other.cull_),
      renderQueue_(other.renderQueue_),
      colors_(other.colors_),
      floats_(other.floats_),
      matrices_(other.matrices_),
      textures_(other.textures_) {}

std::shared_ptr<Material> Material::Create(std::string name, ShaderKind shader, BlendMode blend,
                                           Color color) {
  auto material = std::make_shared<Material>(std::move(name), shader, blend);
  material->SetColor(color);
  return material;
}

std::shared_ptr<Material> Material::Instantiate() const {
  auto copy = std::make_shared<Material>(*this);
  // The suffix is added once: "Rock" gives "Rock (Instance)", and an instance of that keeps the
  // same name.
  if (!name_.ends_with(" (Instance)")) copy->name_ += " (Instance)";
  return copy;
}

void Material::SetShader(ShaderKind shader) {
  shader_ = shader;
  Touch();
}

void Material::SetBlendMode(BlendMode blend) {
  blend_ = blend;
  Touch();
}

void Material::SetCullMode(CullMode cull) {
  cull_ = cull;
  Touch();
}

int Material::renderQueue() const {
  // A negative value means no explicit queue, so the blend mode decides; SetRenderQueue(-1)
  // returns to that.
  if (renderQueue_ >= 0) return renderQueue_;
  return blend_ == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue;
}

void Material::SetRenderQueue(int queue) {
  renderQueue_ = queue;
  Touch();
}

Color Material::GetColor(std::string_view name) const {
  const auto found = FindByName(colors_, name);
  if (found != colors_.end()) return found->value;
  // The tint's default differs from that of other colours because it is doubled when combined.
  return name == kTintColor ? kNeutralTint : Color::white();
}

void Material::SetColor(std::string_view name, Color color) {
  Upsert(colors_, name, color);
  Touch();
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto found = FindByName(floats_, name);
  return found != floats_.end() ? found->value : fallback;
}

void Material::SetFloat(std::string_view name, float value) {
  Upsert(floats_, name, value);
  Touch();
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
  const auto found = FindByName(matrices_, name);
  return found != matrices_.end() ? found->value : Matrix4x4::identity();
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& matrix) {
  Upsert(matrices_, name, matrix);
  Touch();
}

// Finds or creates the slot without calling Touch(), which is left to the setters. They write
// through the reference at once, before another slot can be added.
TextureSlot& Material::Slot(std::string_view name) {
  auto found = FindByName(textures_, name);
  if (found != textures_.end()) return *found;
  // Offset 0 and scale 1 match what the getters return for a missing slot, so setting just the
  // texture does not change its mapping.
  textures_.push_back({std::string(name), nullptr, {0, 0}, {1, 1}});
  return textures_.back();
}

const TextureSlot* Material::FindSlot(std::string_view name) const {
  const auto found = FindByName(textures_, name);
  return found != textures_.end() ? &*found : nullptr;
}

TexturePtr Material::GetTexture(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot != nullptr ? slot->texture : nullptr;
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  Slot(name).texture = std::move(texture);
  Touch();
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot != nullptr ? slot->offset : Vector2{0, 0};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Slot(name).offset = offset;
  Touch();
}

Vector2 Material::GetTextureScale(std::string_view name) const {
  const TextureSlot* slot = FindSlot(name);
  return slot != nullptr ? slot->scale : Vector2{1, 1};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  Slot(name).scale = scale;
  Touch();
}

// The built-in names count as present even when never set, as their getters have defaults; other
// names count once a setter has stored them.
bool Material::HasProperty(std::string_view name) const {
  if (name == kColor || name == kTintColor || name == kTranslateRotate) return true;
  if (std::find(kStandardSlots.begin(), kStandardSlots.end(), name) != kStandardSlots.end()) return true;
  return FindByName(colors_, name) != colors_.end() || FindByName(floats_, name) != floats_.end() ||
         FindByName(matrices_, name) != matrices_.end() || FindSlot(name) != nullptr;
}

// A tint channel of 0.5 leaves the colour unchanged, 0.25 halves it and 1 doubles it; nothing is
// clamped here.
Color Material::combinedColor() const {
  const Color tint = GetColor(kTintColor);
  return GetColor(kColor) * Color(tint.r * 2, tint.g * 2, tint.b * 2, tint.a * 2);
}

// The offset sits in the last column, so the right-hand matrix acts first: scale, then offset,
// then the material's own matrix, which is identity when unset. With scale 2 and offset 0.25, u =
// 0.5 becomes 1.25 before that matrix applies. Swapping the factors would make it act on unscaled
// coordinates.
Matrix4x4 Material::mainTextureTransform() const {
  Matrix4x4 scaleOffset;
  const Vector2 scale = mainTextureScale(), offset = mainTextureOffset();
  scaleOffset(0, 0) = scale.x;
  scaleOffset(1, 1) = scale.y;
  scaleOffset(0, 3) = offset.x;
  scaleOffset(1, 3) = offset.y;
  return GetMatrix(kTranslateRotate) * scaleOffset;
}

}  // namespace Engine
