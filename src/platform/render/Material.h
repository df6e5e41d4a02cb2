#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector.h"
#include "platform/render/Texture.h"

namespace Engine {

// Lit: diffuse from the directional light plus ambient and a rim. Unlit: flat colour. Particle:
// unlit, for effects. Every kind multiplies "_Color", twice "_TintColor" (so the default grey of
// (0.5, 0.5, 0.5, 0.5) leaves colours alone) and "_MainTex".
enum class ShaderKind { Lit, Unlit, Particle };
enum class BlendMode { Opaque, AlphaBlend, Additive };
enum class CullMode { Back, Off };

struct TextureSlot {
  std::string name;
  TexturePtr texture;
  Vector2 offset{0, 0};
  Vector2 scale{1, 1};
};

// Named colours, floats, matrices and texture slots, as scenes and effect code address them
// ("_Color", "_TintColor", "_MainTex", "_BumpMap", "_Layer1", "_Layer2", "_TranslateRotate").
// Materials are shared by pointer; a renderer that changes its own copies one with Instantiate().
class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kTintColor = "_TintColor";
  static constexpr std::string_view kMainTex = "_MainTex";
  static constexpr std::string_view kTranslateRotate = "_TranslateRotate";
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit,
                    BlendMode blend = BlendMode::Opaque);
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  static std::shared_ptr<Material> Create(std::string name, ShaderKind shader = ShaderKind::Lit,
                                          BlendMode blend = BlendMode::Opaque, Color color = Color::white());
  // A private copy named "<name> (Instance)", with its own id.
  std::shared_ptr<Material> Instantiate() const;

  const std::string& name() const { return name_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }

  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader);
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode blend);
  CullMode cullMode() const { return cull_; }
  void SetCullMode(CullMode cull);
  // Opaque materials draw first, sorted for batching; from kTransparentQueue on they draw back to
  // front. Follows the blend mode unless set.
  int renderQueue() const;
  void SetRenderQueue(int queue);
  bool isTransparent() const { return renderQueue() >= kTransparentQueue; }

  Color color() const { return GetColor(kColor); }
  void SetColor(Color color) { SetColor(kColor, color); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color color);

  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetFloat(std::string_view name, float value);

  Matrix4x4 GetMatrix(std::string_view name) const;
  void SetMatrix(std::string_view name, const Matrix4x4& matrix);

  TexturePtr mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(TexturePtr texture) { SetTexture(kMainTex, std::move(texture)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset(kMainTex, offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(Vector2 scale) { SetTextureScale(kMainTex, scale); }

  TexturePtr GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, TexturePtr texture);
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vector2 offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);

  // True for the properties every shader kind has (colours, texture slots, "_TranslateRotate")
  // and for any other property that was set.
  bool HasProperty(std::string_view name) const;

  // The colour the shaders multiply by: "_Color" times twice "_TintColor".
  Color combinedColor() const;
  // "_MainTex" scale and offset followed by "_TranslateRotate", as a 2D affine map of UVs.
  Matrix4x4 mainTextureTransform() const;

 private:
  template <typename T>
  struct Property {
    std::string name;
    T value;
  };
  TextureSlot& Slot(std::string_view name);
  const TextureSlot* FindSlot(std::string_view name) const;
  void Touch() { ++version_; }

  std::string name_;
  uint64_t id_;
  uint64_t version_ = 1;
  ShaderKind shader_;
  BlendMode blend_;
  CullMode cull_ = CullMode::Back;
  int renderQueue_ = -1;
  std::vector<Property<Color>> colors_;
  std::vector<Property<float>> floats_;
  std::vector<Property<Matrix4x4>> matrices_;
  std::vector<TextureSlot> textures_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
