// The language sprite, the shooter camera's reticle and the layered clip mixing of the sample
// controllers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HudFixture.h"
#include "config/Constants.h"
#include "control/SampleControllers.h"
#include "control/ShooterGameCamera.h"
#include "control/SimpleSpriteLanguage.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/Texture.h"
#include "platform/rendering/MeshFilter.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/UITexture.h"

namespace ControlTest {
namespace {

using Language = Constants::LANGUAGES;

class SampleLeftoversTest : public HudFixture {
 protected:
  // The language and the time scale are static and outlive a test, so both go back to English and
  // 1 here. TearDown also runs after a failed ASSERT has left the test body early.
  void TearDown() override {
    Constants::LANGUAGE = Language::ENGLISH;
    Engine::Time::SetTimeScale(1);
    HudFixture::TearDown();
  }
  // The texture gets only a name and a size. The size matters: it is what the sprite's pixel
  // dimensions are divided by to give UVs.
  static Engine::MaterialPtr Sheet(const std::string& name, int width, int height) {
    auto material = Engine::Material::Create(name, Engine::ShaderKind::Unlit);
    material->SetMainTexture(std::make_shared<Engine::Texture>(name, width, height));
    return material;
  }
};

// Covers the choice of sheet and the UVs that follow from it. Spanish shares the Portuguese sheet.
// French has no sheet, and PTBR with a null Portuguese material has none to wear, so in both cases
// the renderer keeps its own material and the quad its full 0 to 1 UVs.
TEST_F(SampleLeftoversTest, TheSpriteWearsTheSheetOfItsLanguage) {
  const Engine::MaterialPtr english = Sheet("English", 256, 128), portuguese = Sheet("Portuguese", 512, 256);
  const Engine::MaterialPtr own = Sheet("Own", 64, 64);
  struct Case {
    Language language;
    bool bothGiven;
    const Engine::MaterialPtr* worn;
    Engine::Vector2 topRightUv;
  };
  // The expected corner is the pixel region over the texture size: 200 of 256 and 100 of 128 both
  // give 0.78125, while 300 of 512 gives about 0.586 and 64 of 256 gives 0.25.
  const Case cases[] = {
      {Language::ENGLISH, true, &english, {200.0f / 256, 100.0f / 128}},
      {Language::PTBR, true, &portuguese, {300.0f / 512, 64.0f / 256}},
      {Language::SPANISH, true, &portuguese, {300.0f / 512, 64.0f / 256}},
      {Language::FRENCH, true, &own, {1, 1}},
      {Language::PTBR, false, &own, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.language));
    Constants::LANGUAGE = c.language;
    auto* object = Engine::GameObject::Create("Sign");
    // The object stays inactive until the mesh, the material and the sprite's fields are set, so
    // the sprite wakes with all its inputs in place.
    object->SetActive(false);
    object->AddComponent<Engine::MeshFilter>()->SetMesh(Engine::ProceduralMesh::Quad(3, 2));
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(own);
    auto* sprite = object->AddComponent<SimpleSpriteLanguage>();
    sprite->english = english;
    sprite->englishPixelDimensions = {200, 100};
    sprite->portuguese = c.bothGiven ? portuguese : nullptr;
    sprite->portuguesePixelDimensions = {300, 64};
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(renderer->sharedMaterial(), *c.worn);
    // The quad keeps the size the scene gave it and shows the region from the lower-left pixel.
    const Engine::Mesh& mesh = *object->GetComponent<Engine::MeshFilter>()->mesh();
    EXPECT_NEAR(mesh.bounds().size.x, 3, 1e-5f);
    EXPECT_NEAR(mesh.bounds().size.y, 2, 1e-5f);
    // Each bound starts at the opposite corner of the 0 to 1 range, so the first vertex already
    // narrows it.
    Engine::Vector2 lowest{1, 1}, highest{0, 0};
    for (const Engine::MeshVertex& vertex : mesh.vertices()) {
      lowest = {std::min(lowest.x, vertex.uv.x), std::min(lowest.y, vertex.uv.y)};
      highest = {std::max(highest.x, vertex.uv.x), std::max(highest.y, vertex.uv.y)};
    }
    EXPECT_NEAR(lowest.x, 0, 1e-5f);
    EXPECT_NEAR(lowest.y, 0, 1e-5f);
    EXPECT_NEAR(highest.x, c.topRightUv.x, 1e-5f);
    EXPECT_NEAR(highest.y, c.topRightUv.y, 1e-5f);
    // The extra frame lets the destruction take effect before the next case creates another object
    // of the same name.
    Engine::Object::Destroy(object);
    Frames(1);
  }
}

// The reticle takes its size in pixels from the texture and its place from the screen: 640, 360 is
// the middle of a 1280 by 720 screen, and 600 by 450 moves it to 300, 225 within one frame.
TEST_F(SampleLeftoversTest, TheReticleShowsAtTheScreensCentreWhileTimeRuns) {
  auto* camera = Engine::GameObject::Create("ShooterCamera")->AddComponent<ShooterGameCamera>();
  camera->reticle = std::make_shared<Engine::Texture>("Reticle", 32, 24);
  Frames(2);
  Engine::GameObject* reticle = Engine::GameObject::Find("Reticle");
  ASSERT_NE(reticle, nullptr);
  ASSERT_TRUE(reticle->activeInHierarchy());
  auto* widget = reticle->GetComponent<Engine::UITexture>();
  EXPECT_EQ(widget->mainTexture(), camera->reticle.get());
  EXPECT_EQ(widget->width(), 32);
  EXPECT_EQ(widget->height(), 24);
  EXPECT_NEAR(reticle->transform()->position().x, 640, 0.01f);
  EXPECT_NEAR(reticle->transform()->position().y, 360, 0.01f);

  SetScreen(600, 450);
  Frames(1);
  EXPECT_NEAR(reticle->transform()->position().x, 300, 0.01f);
  EXPECT_NEAR(reticle->transform()->position().y, 225, 0.01f);

  // Hiding and showing by time scale needs a frame to be noticed, and frames keep running at scale
  // 0. Disabling the component below hides the reticle at once, with no frame in between.
  Engine::Time::SetTimeScale(0);
  Frames(1);
  EXPECT_FALSE(reticle->activeInHierarchy());
  Engine::Time::SetTimeScale(1);
  Frames(1);
  EXPECT_TRUE(reticle->activeInHierarchy());
  camera->SetEnabled(false);
  EXPECT_FALSE(reticle->activeInHierarchy());
}

// Follows the clips through running, a throw over the run, the throw's end and standing still.
// Each clip lasts 1 s, which is 60 frames, and the frame counts below are chosen around that
// length.
TEST_F(SampleLeftoversTest, AThrowPlaysOverTheRunOnItsOwnLayer) {
  auto* model = Engine::GameObject::Create("Demo");
  auto* clips = model->AddComponent<Engine::Animation>();
  for (const char* name : {"StandCraze", "Run", "StepLeft", "StepRight", "Throw"}) {
    Engine::AnimationClip clip;
    clip.name = name;
    clip.length = 1;
    clips->AddClip(clip);
  }
  auto* controller = model->AddComponent<AnimationController>();
  controller->character = model->transform();
  Frames(1);
  // The test never adds this clip: the controller makes it in its first frame, along with setting
  // which clips loop.
  ASSERT_NE(clips->GetClip("ThrowUpperBody"), nullptr);
  EXPECT_TRUE(clips->GetClip("Run")->loop);
  EXPECT_TRUE(clips->GetClip("StandCraze")->loop);
  EXPECT_FALSE(clips->GetClip("Throw")->loop);
  EXPECT_FALSE(clips->GetClip("ThrowUpperBody")->loop);

  const auto walk = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      // 0.05 units in a frame of 1/60 s is 3 units a second. The controller is told of no speed,
      // so the run has to follow from the transform's movement.
      model->transform()->SetPosition(model->transform()->position() + model->transform()->forward() * 0.05f);
      Frames(1);
    }
  };
  walk(30);
  EXPECT_TRUE(clips->IsPlaying("Run"));
  EXPECT_FALSE(clips->IsPlaying("StandCraze"));  // faded out on its own layer
  controller->Throw();
  // 20 frames are a third of a second, so the 1 s throw is still under way.
  walk(20);
  EXPECT_TRUE(clips->IsPlaying("Run"));
  EXPECT_TRUE(clips->IsPlaying("ThrowUpperBody"));
  // A cross-fade within one layer would take weight from the run. Its full weight shows that the
  // throw is mixed on a layer of its own.
  EXPECT_NEAR(clips->GetState("Run")->weight(), 1, 1e-5f);
  // 20 + 60 frames are 1.33 s since the throw began, past its 1 s length, while the looping run
  // goes on.
  walk(60);  // the throw plays once
  EXPECT_FALSE(clips->IsPlaying("ThrowUpperBody"));
  EXPECT_TRUE(clips->IsPlaying("Run"));
  Frames(40);  // standing still
  EXPECT_TRUE(clips->IsPlaying("StandCraze"));
  EXPECT_FALSE(clips->IsPlaying("Run"));
}

}  // namespace
}  // namespace ControlTest
