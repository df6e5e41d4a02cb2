/*
 * Checks the state a Material holds and what it derives from it: the colour combined with the
 * tint, the render queue, and the matrix that carries mesh UVs to texture UVs. Properties are
 * reached by name, and one that was not set still answers with a default.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/render/TextureFactory.h"

using namespace Engine;

namespace {

Vector2 MapUv(const Matrix4x4& transform, Vector2 uv) {
  const Vector3 mapped = transform.MultiplyPoint3x4({uv.x, uv.y, 0});
  return {mapped.x, mapped.y};
}

}  // namespace

TEST(Material, NeutralTintLeavesTheColourAlone) {
  const auto material = Material::Create("Unit", ShaderKind::Lit, BlendMode::Opaque, {0.2f, 0.4f, 0.8f, 1});
  EXPECT_EQ(material->GetColor("_TintColor"), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(material->combinedColor(), Color(0.2f, 0.4f, 0.8f, 1));
  // Effects fade by setting the tint to (0.5, 0.5, 0.5, alpha).
  material->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, 0.25f});
  // The tint counts double, so 0.5 is neutral: alpha here is 1 * 2 * 0.25 = 0.5.
  EXPECT_EQ(material->combinedColor(), Color(0.2f, 0.4f, 0.8f, 0.5f));
}

TEST(Material, InstancesAreIndependentCopies) {
  const auto shared = Material::Create("Blue", ShaderKind::Lit, BlendMode::AlphaBlend, Color::blue());
  shared->SetMainTexture(TextureFactory::White());
  const auto instance = shared->Instantiate();
  EXPECT_EQ(instance->name(), "Blue (Instance)");
  // The suffix is added once, however long the chain of copies.
  EXPECT_EQ(instance->Instantiate()->name(), "Blue (Instance)");
  EXPECT_NE(instance->id(), shared->id());
  // The copy points at the same texture object; the colour below is its own.
  EXPECT_EQ(instance->mainTexture(), shared->mainTexture());
  EXPECT_EQ(instance->blendMode(), BlendMode::AlphaBlend);
  instance->SetColor(Color::red());
  EXPECT_EQ(shared->color(), Color::blue());
  EXPECT_EQ(instance->color(), Color::red());
}

TEST(Material, QueueFollowsTheBlendModeUnlessSet) {
  Material material;
  EXPECT_EQ(material.renderQueue(), Material::kOpaqueQueue);
  EXPECT_FALSE(material.isTransparent());
  material.SetBlendMode(BlendMode::Additive);
  EXPECT_EQ(material.renderQueue(), Material::kTransparentQueue);
  material.SetRenderQueue(2450);
  // The blend mode is still Additive: transparency is judged by the queue, and an explicit queue
  // wins over the one the blend mode implies.
  EXPECT_FALSE(material.isTransparent());
}

TEST(Material, TextureSlotsKeepOffsetAndScaleApart) {
  Material material;
  material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
  material.SetTextureScale("_MainTex", {2, 4});
  material.SetTextureOffset("_Layer1", {0.1f, 0.2f});
  EXPECT_EQ(material.mainTextureOffset(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(material.GetTextureOffset("_Layer1"), Vector2(0.1f, 0.2f));
  // Setting just the offset must leave the scale at 1; a scale of 0 would squash the whole texture
  // to one texel.
  EXPECT_EQ(material.GetTextureScale("_Layer1"), Vector2(1, 1));
  EXPECT_EQ(material.GetTextureScale("_BumpMap"), Vector2(1, 1));
  EXPECT_EQ(material.GetTexture("_Layer2"), nullptr);
  const Vector2 mapped = MapUv(material.mainTextureTransform(), {1, 1});
  // Scale comes first, then offset: 1 * 2 + 0.25 = 2.25, and 1 * 4 + 0.5 = 4.5.
  EXPECT_NEAR(mapped.x, 2.25f, 1e-5f);
  EXPECT_NEAR(mapped.y, 4.5f, 1e-5f);
}

TEST(Material, TranslateRotateFollowsTheTextureOffset) {
  // A quarter turn about the texture centre, as a UV rotation behaviour would set it.
  Material material;
  material.SetTextureOffset("_MainTex", {0.5f, 0});
  const Vector3 pivot{0.5f, 0.5f, 0};
  // The right-hand factor applies first: it moves the pivot to the origin, then the left one turns
  // and moves back. The offset UV (1, 0.5) becomes (0.5, 0), turns to (0, 0.5) and ends at (0.5,
  // 1). Were the offset added after the turn, the result would be (1, 0.5).
  const Matrix4x4 rotate =
      Matrix4x4::TRS(pivot, Quaternion::AngleAxis(90, Vector3::forward()), Vector3::one()) *
      Matrix4x4::TRS(-pivot, Quaternion::identity(), Vector3::one());
  material.SetMatrix("_TranslateRotate", rotate);
  const Vector2 mapped = MapUv(material.mainTextureTransform(), {0.5f, 0.5f});  // offset to (1, 0.5)
  EXPECT_NEAR(mapped.x, 0.5f, 1e-5f);
  EXPECT_NEAR(mapped.y, 1.0f, 1e-5f);
}

TEST(Material, EveryShaderHasTheStandardProperties) {
  const Material material("Fx", ShaderKind::Particle, BlendMode::Additive);
  for (const char* name :
       {"_Color", "_TintColor", "_MainTex", "_BumpMap", "_Layer1", "_Layer2", "_TranslateRotate"})
    EXPECT_TRUE(material.HasProperty(name)) << name;
  // An unknown name must be refused, or the checks above would prove nothing.
  EXPECT_FALSE(material.HasProperty("_Glow"));
  EXPECT_EQ(material.cullMode(), CullMode::Off);
}
