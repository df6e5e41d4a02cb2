/*
 * Checks three scene components on bare game objects, without loading a match scene: an icon's
 * fill animation, a map's choice of season, light and detail, and the store button's glow. Each
 * test creates the objects, wires the component's public references by hand and runs one frame
 * before it looks at the result. After that the components are driven by direct calls, and the
 * animation also by counted frames.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "config/MapInfoLoader.h"
#include "flow/BtnStoreGlowEffect.h"
#include "flow/IconAnimation.h"
#include "flow/QualitySettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/MeshRenderer.h"

namespace {

class MatchBehavioursTest : public FlowFixture {
 protected:
  // A child of `parent` with a renderer of its own, so that Alpha can read its material.
  Engine::Transform* Layer(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* layer = Engine::GameObject::Create(name, parent->transform());
    layer->AddComponent<Engine::MeshRenderer>();
    return layer->transform();
  }
  static float Alpha(Engine::Transform* icon) {
    return icon->gameObject()->GetComponent<Engine::MeshRenderer>()->material()->color().a;
  }
};

TEST_F(MatchBehavioursTest, IconAnimationPlaysOnceAndWorksWithoutAnEmptyLayer) {
  for (const bool withEmpty : {true, false}) {
    SCOPED_TRACE(withEmpty);
    Engine::GameObject* root = Engine::GameObject::Create("Icon");
    auto* icon = root->AddComponent<IconAnimation>();
    icon->blackIcon = Layer(root, "black");
    icon->whiteIcon = Layer(root, "white");
    icon->filledIcon = Layer(root, "filled");
    icon->increasingIcon = Layer(root, "increasing");
    if (withEmpty) icon->emptyIcon = Layer(root, "empty");
    Frames(1);
    // Before the start the white layer is parked far off at z -2000. StartAnimation brings it to 5
    // with black at 0, and a frame later filled takes 5 and white drops to 0.
    EXPECT_FLOAT_EQ(icon->whiteIcon->localPosition().z, -2000);

    icon->StartAnimation();
    EXPECT_FLOAT_EQ(icon->whiteIcon->localPosition().z, 5);
    EXPECT_FLOAT_EQ(icon->blackIcon->localPosition().z, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(icon->filledIcon->localPosition().z, 5);
    EXPECT_FLOAT_EQ(icon->whiteIcon->localPosition().z, 0);
    // About 15 frames of flash at 0.07 a frame, then about 15 of growth.
    int frames = 0;
    // The limit of 100 makes an animation that never finishes fail the checks below instead of
    // hanging the run.
    while (!icon->finished() && frames < 100) {
      icon->StartAnimation();  // a second start changes nothing
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(icon->finished());
    // A fade from 1 to 0 at 0.07 a frame takes 15 frames (1 / 0.07 is about 14.3), and the growth
    // as many again.
    EXPECT_NEAR(frames, 30, 2);
    EXPECT_LE(Alpha(icon->increasingIcon.get()), 0.0f);
    // 15 steps of 0.07 give a scale of 2.05; the tolerance of 0.08 lets the count be one step off.
    EXPECT_NEAR(icon->increasingIcon->localScale().x, 1 + 15 * 0.07f, 0.08f);
    Engine::Object::DestroyImmediate(root);
  }
}

TEST_F(MatchBehavioursTest, NightWinterMapGetsWinterTexturesNightDetailsAndReportsAMissingLightMap) {
  // Both are statics that later tests in this process would see, so they are put back at the end.
  const auto weather = MapInfoLoader::weather;
  const auto illumination = MapInfoLoader::illumination;
  MapInfoLoader::weather = MapInfoLoader::Weather::winter;
  MapInfoLoader::illumination = MapInfoLoader::IluminationKind::night;

  Engine::GameObject* map = Engine::GameObject::Create("Map");
  auto* quality = map->AddComponent<QualitySettings>();
  quality->MidScenario = Engine::GameObject::Create("Mid");
  quality->LowScenario = Engine::GameObject::Create("Low");
  quality->dayDetails = Engine::GameObject::Create("Day");
  quality->nightDetails = Engine::GameObject::Create("Night");
  // Starts inactive while the day details start active, so the checks below can pass only if the
  // component switches both.
  quality->nightDetails->SetActive(false);
  auto* ground = Engine::GameObject::Create("Ground")->AddComponent<Engine::MeshRenderer>();
  ground->SetSharedMaterial(Engine::Material::Create("ground"));
  quality->materials = {ground};
  quality->normalTexture = {""};
  // The lists run side by side, one entry for the one renderer.
  quality->winterTexture = {"RenderTest/Stripes"};
  quality->lightmapsFolder = "Lightmaps/Missing/";
  Frames(1);

  ASSERT_TRUE(ground->sharedMaterial()->mainTexture());
  EXPECT_TRUE(quality->nightDetails->activeSelf());
  EXPECT_FALSE(quality->dayDetails->activeSelf());
  EXPECT_TRUE(quality->MidScenario->activeSelf());
  // The name joins the illumination and the detail level in use, here night and mid.
  EXPECT_EQ(quality->qualityStr, "night_mid");
  EXPECT_TRUE(log_->Contains("LIGHTMAP ERROR"));

  quality->ChangeScenario();
  EXPECT_FALSE(quality->MidScenario->activeSelf());
  MapInfoLoader::weather = weather;
  MapInfoLoader::illumination = illumination;
}

TEST_F(MatchBehavioursTest, StoreGlowKeepsItsResetLook) {
  Engine::GameObject* button = Engine::GameObject::Create("BtnStore");
  auto* glow = button->AddComponent<BtnStoreGlowEffect>();
  glow->whiteButton = Engine::GameObject::Create("White")->AddComponent<Engine::MeshRenderer>();
  glow->glowRenderer = Engine::GameObject::Create("Glow")->AddComponent<Engine::MeshRenderer>();
  glow->glow = glow->glowRenderer->transform();
  Frames(1);
  EXPECT_FLOAT_EQ(glow->whiteButton->material()->color().a, 0);
  EXPECT_FLOAT_EQ(glow->glow->localScale().x, 0.5f);

  // Set before the effect is switched on, because activation loads the timer from it.
  glow->gapTime = 60;
  glow->SetEffectActive(true);
  EXPECT_FLOAT_EQ(glow->timer, 60);
  // Above the range on purpose: 3 must be clamped to an alpha of 1.
  glow->SetAlpha(3);
  EXPECT_FLOAT_EQ(glow->glowRenderer->material()->color().a, 1);
  // Switching off also disables the component, so the timer and the glow's alpha must be back at 0
  // by the time the call returns; no frame runs before the checks.
  glow->SetEffectActive(false);
  EXPECT_FALSE(glow->enabled());
  EXPECT_FLOAT_EQ(glow->timer, 0);
  EXPECT_FLOAT_EQ(glow->glowRenderer->material()->color().a, 0);
}

}  // namespace
