/*
 * Tests 2D camera helpers for pixel-perfect sizing, tiled backgrounds, target following and
 * letterboxing against fixed screen sizes. The expected numbers follow from the screen size, the
 * camera's half height, which is its orthographicSize, and its aspect ratio. Components that
 * depend on a camera are added after it, since some read it as soon as they are added. The tiled
 * background in turn takes its scale from the pixel-perfect camera.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/LetterBox.h"
#include "core/PixelPerfectCamera2D.h"
#include "core/SmoothFollow2D.h"
#include "core/TiledBg2D.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"

namespace {

using Engine::Vector3;
using Vantiry::PixelPerfectCamera2D;

class Camera2DTest : public CoreTest::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The screen size is static, so setting it here keeps a size chosen by one test from reaching
    // the next.
    Engine::Camera::SetScreenSize({1920, 1080});
  }
  // An orthographic camera object; the component T is added after the camera.
  template <typename T>
  T* OnCamera(const std::string& name, Engine::Camera** camera = nullptr) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    auto* view = object->AddComponent<Engine::Camera>();
    // Set before T is added, because PixelPerfectCamera2D sizes the camera while being added and
    // leaves a perspective one alone.
    view->orthographic = true;
    if (camera != nullptr) *camera = view;
    return object->AddComponent<T>();
  }
};

TEST_F(Camera2DTest, PixelPerfectFitsTheNativeHeightOrWidth) {
  Engine::Camera* camera = nullptr;
  auto* pixel = OnCamera<PixelPerfectCamera2D>("Camera", &camera);
  // The numbers fit a native height of 160: 1080 / 160 = 6.75, and half of 160 is the orthographic
  // size of 80. By width, 1920 / 240 = 8.
  EXPECT_FLOAT_EQ(pixel->scale(), 6.75f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 80.0f);
  EXPECT_EQ(PixelPerfectCamera2D::main(), pixel);

  pixel->SetBasedOn(PixelPerfectCamera2D::BasedOn::width);
  pixel->Resize();
  EXPECT_FLOAT_EQ(pixel->scale(), 8.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize * camera->aspect(), 120.0f);  // half the native width

  camera->orthographic = false;
  camera->orthographicSize = 5;
  pixel->Resize();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
}

TEST_F(Camera2DTest, TiledBackgroundRepeatsWholeTiles) {
  Engine::Camera::SetScreenSize({1000, 320});
  auto* pixel = OnCamera<PixelPerfectCamera2D>("Camera");
  ASSERT_FLOAT_EQ(pixel->scale(), 2.0f);
  Engine::GameObject* quad = Engine::GameObject::Create("Background");
  auto material = std::make_shared<Engine::Material>("Tiles");
  quad->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* background = quad->AddComponent<Vantiry::TiledBg2D>();
  background->SetScaleHor(true);
  Frames(1);  // its start step reads the screen
  // At scale 2 the screen is 1000 / 2 = 500 units wide, or 15.6 tiles of 32. That is rounded up to
  // 16 whole tiles, so the quad becomes 16 * 32 = 512 wide; the height stays at one tile.
  EXPECT_EQ(background->textureScale(), Engine::Vector2(16, 1));
  EXPECT_EQ(material->mainTextureScale(), Engine::Vector2(16, 1));
  EXPECT_EQ(background->transform()->localScale(), Vector3(512, 32, 1));
}

TEST_F(Camera2DTest, TiledBackgroundWithoutPixelPerfectCameraWarns) {
  Engine::LogCapture log;
  auto* background = Engine::GameObject::Create("Background")->AddComponent<Vantiry::TiledBg2D>();
  // Without a pixel-perfect camera there is no scale to work with, so Resize only logs the warning
  // and leaves the quad at its size of 1.
  background->Resize(1000, 320);
  EXPECT_TRUE(log.Contains("[TiledBg2D] No PixelPerfectCamera2D instantiated;"));
  EXPECT_EQ(background->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Camera2DTest, FollowKeepsTheDeadZoneAndEasesOutsideIt) {
  auto* follow = Engine::GameObject::Create("Camera")->AddComponent<Vantiry::SmoothFollow2D>();
  Engine::GameObject* target = Engine::GameObject::Create("Target");
  follow->SetFollowing(true);
  follow->SetTarget(target->transform());
  EXPECT_FALSE(follow->isFollowing());  // the switch-on without a target was stored as off
  follow->SetFollowing(true);
  EXPECT_TRUE(follow->isFollowing());

  // The edge of the dead zone lies between 0.9 and 1.1. Once outside it, the easing covers the
  // whole distance and not just the excess: a 0.1 s step moves 0.4 of 1.1, which is 0.44.
  target->transform()->SetPosition(Vector3(0.9f, 0, 0));
  follow->Follow(0.1f);
  EXPECT_FLOAT_EQ(follow->transform()->position().x, 0.0f);
  target->transform()->SetPosition(Vector3(1.1f, 0, 0));
  follow->Follow(0.1f);
  EXPECT_FLOAT_EQ(follow->transform()->position().x, 1.1f * 0.4f);
}

TEST_F(Camera2DTest, FollowMovesTheCameraInsideTheLimitAndTheLowerBoundWins) {
  Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  Engine::Camera::SetScreenSize({1000, 500});  // half width 10

  Engine::GameObject* follower = Engine::GameObject::Create("Follower");
  // Kept inactive until m_camera is set, so the component already has its camera when it is
  // activated. With one set, it moves that camera and its own object stays where it is.
  follower->SetActive(false);
  auto* follow = follower->AddComponent<Vantiry::SmoothFollow2D>();
  follow->m_camera = camera;
  follower->SetActive(true);
  Engine::GameObject* target = Engine::GameObject::Create("Target");
  follow->SetTarget(target->transform());
  follow->m_smooth = false;
  // The box reaches from -50 to 50. Less the half view of 10 by 5, the camera may go to 40 across
  // and 45 up or down, so a target at (49, -49) puts it at (40, -45). Its depth of -10 is kept.
  follow->SetCameraLimit(Engine::Bounds(Vector3(0, 0, 0), Vector3(100, 100, 0)));
  target->transform()->SetPosition(Vector3(49, -49, 0));
  follow->Follow(0.1f);
  EXPECT_EQ(cameraObject->transform()->position(), Vector3(40, -45, -10));
  EXPECT_EQ(follower->transform()->position(), Vector3(0, 0, 0));

  // This box reaches only from -2 to 2, so the bounds cross: x has a lower bound of -2 + 10 = 8
  // and an upper one of 2 - 10 = -8, and the lower bound for y is -2 + 5 = 3.
  follow->SetCameraLimit(Engine::Bounds(Vector3(0, 0, 0), Vector3(4, 4, 0)));
  follow->Follow(0.1f);
  // Smaller than the view: x is not below 8, so it takes the upper bound -8; y is below 3.
  EXPECT_EQ(cameraObject->transform()->position(), Vector3(-8, 3, -10));
}

TEST_F(Camera2DTest, LetterBoxBandsTheViewportAndWithoutCameraRemovesItself) {
  EXPECT_FLOAT_EQ(LetterBox::AspectOf(LetterBox::Orientation::Landscape, LetterBox::AspectRatio::Aspect3by2),
                  1.5f);
  EXPECT_FLOAT_EQ(LetterBox::AspectOf(LetterBox::Orientation::Portrait, LetterBox::AspectRatio::Aspect16by10),
                  0.625f);
  Engine::Camera::SetScreenSize({1600, 1200});
  Engine::Camera* camera = nullptr;
  OnCamera<LetterBox>("Camera", &camera);
  Frames(1);
  // The screen is 4:3, and a height of 0.75 gives a view of 1600 by 900, or 16:9. The remaining
  // 0.25 is split evenly into bands of 0.125 above and below.
  EXPECT_FLOAT_EQ(camera->rect.height, 0.75f);
  EXPECT_FLOAT_EQ(camera->rect.y, 0.125f);
  EXPECT_FLOAT_EQ(camera->rect.width, 1.0f);

  // The camera goes first, and the frame lets its destruction take effect, so the bare object does
  // not start while this camera still exists.
  Engine::GameObject::Destroy(camera->gameObject());
  Frames(1);
  Engine::GameObject* bare = Engine::GameObject::Create("Bare");
  bare->AddComponent<LetterBox>();
  Frames(1);
  EXPECT_EQ(bare->GetComponent<LetterBox>(), nullptr);
}

}  // namespace
