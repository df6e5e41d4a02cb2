/*
 * Runs cameras and mesh renderers through whole frames and checks which camera is found, the order
 * cameras draw in, how points convert between world and screen, and when a renderer reads as
 * visible. Step() runs frames, and isVisible() answers for the last one; asking also has the
 * renderer followed from then on. The visibility tests therefore ask once, change something, step
 * and ask again. The looping ones destroy their cameras between cases, because a camera left over
 * could still see the next case's renderer.
 */
#include "RenderingTestSupport.h"

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/SceneFrameBuilder.h"

namespace RenderingTest {
namespace {

using Engine::Camera;
using Engine::CameraClearFlags;
using Engine::LayerMask;
using Engine::Vector3;

class CameraTest : public RenderingFixture {};

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOneTaggedMain) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("Side", {0, 0, -10});
  Camera* first = MakeCamera("World", {0, 0, -10}, "MainCamera");
  Camera* second = MakeCamera("Backup", {0, 0, -10}, "MainCamera");
  EXPECT_EQ(Camera::main(), first);

  // Switching off the component and switching off its object both take a camera out of the choice,
  // at once and without a frame in between. The second camera's object stays off from here, so the
  // last lookups turn on the first camera alone.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  (void)untagged;

  // The untagged camera is still enabled at this point, so null shows that main() does not fall
  // back to a camera without the tag.
  Engine::Object::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasAreFoundByObjectNameAndByLayer) {
  Camera* world = MakeCamera("Main Camera", {0, 0, -10}, "MainCamera");
  Camera* gui = MakeCamera("GUICamera", {0, 0, -10});
  const int guiLayer = LayerMask::NameToLayer("GUI");
  // The two masks are complements: this camera holds every layer but the GUI one, the other holds
  // just that one.
  world->cullingMask = LayerMask(~LayerMask::FromLayer(guiLayer));
  gui->cullingMask = LayerMask(LayerMask::FromLayer(guiLayer));
  gui->depth = 1;

  EXPECT_EQ(Camera::FindByName("GUICamera"), gui);
  EXPECT_EQ(Camera::FindByName("Nobody"), nullptr);
  EXPECT_EQ(Camera::FindForLayer(guiLayer), gui);
  EXPECT_EQ(Camera::FindForLayer(LayerMask::NameToLayer("BlueSide")), world);

  // A world camera that sees everything still loses the GUI layer to the camera made for it.
  world->cullingMask = LayerMask(-1);
  EXPECT_EQ(Camera::FindForLayer(guiLayer), gui);
  gui->SetEnabled(false);
  EXPECT_EQ(Camera::FindForLayer(guiLayer), world);
  // The world camera's mask still has all its bits set, so null here comes from 40 not being a
  // layer a mask can hold.
  EXPECT_EQ(Camera::FindForLayer(40), nullptr);
}

TEST_F(CameraTest, RenderersAreSeenOnlyByCamerasWhoseMaskHoldsTheirLayer) {
  Camera* world = MakeCamera("World", {0, 0, -10}, "MainCamera");
  world->cullingMask = LayerMask(~LayerMask::FromLayer(LayerMask::NameToLayer("GUI")));
  Engine::MeshRenderer* unit = MakeBox("Unit", {0, 0, 0}, "BlueSide");
  Engine::MeshRenderer* hud = MakeBox("Hud", {0, 0, 0}, "GUI");
  Engine::MeshRenderer* behind = MakeBox("Behind", {0, 0, -20}, "BlueSide");
  // With a 60 degree field of view on a 1280 x 720 screen, the view at distance 10 reaches 10 *
  // tan(30) = 5.8 up and 10.3 to the side, so x = 60 is far outside.
  Engine::MeshRenderer* aside = MakeBox("Aside", {60, 0, 0}, "BlueSide");
  Engine::MeshRenderer* off = MakeBox("Off", {0, 0, 0}, "BlueSide");
  off->SetEnabled(false);
  Step();

  EXPECT_TRUE(unit->isVisible());
  EXPECT_FALSE(hud->isVisible());
  EXPECT_FALSE(behind->isVisible());
  EXPECT_FALSE(aside->isVisible());
  EXPECT_FALSE(off->isVisible());
  EXPECT_EQ(frame().meshes.size(), 4u);  // every enabled renderer is handed on; the GPU culls by mask

  // The first camera still leaves the GUI layer out; one camera that holds the layer is enough to
  // make the box visible.
  Camera* gui = MakeCamera("GUICamera", {0, 0, -10});
  gui->cullingMask = LayerMask(LayerMask::FromLayer(LayerMask::NameToLayer("GUI")));
  Step();
  EXPECT_TRUE(hud->isVisible());

  // Visibility is last frame's: moving into view shows only after the next frame.
  aside->transform()->SetPosition({0, 1, 0});
  EXPECT_FALSE(aside->isVisible());
  Step();
  EXPECT_TRUE(aside->isVisible());
}

// Undrawn, a watched renderer's box must follow a parent's move and a change of its mesh in place.
TEST_F(CameraTest, AWatchedRendererFollowsItsParentAndItsMesh) {
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  Engine::GameObject* carrier = Engine::GameObject::Create("Carrier");
  Engine::MeshRenderer* box = MakeBox("Box", {0, 0, 0});
  // The carrier is still at the origin when the box is attached, so the box has no offset from it
  // and sits wherever the carrier goes.
  box->transform()->SetParent(carrier->transform());
  carrier->transform()->SetPosition({60, 0, 0});
  Step();
  EXPECT_FALSE(box->isVisible());  // followed from here on

  carrier->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(box->isVisible());
  carrier->transform()->SetPosition({60, 0, 0});
  Step();
  EXPECT_FALSE(box->isVisible());

  // Makes a triangle reaching from x = left to 0.5 in the mesh's own space, so left alone decides
  // how far it stretches.
  const auto triangle = [](float left) {
    const auto at = [](Vector3 p) { return Engine::MeshVertex{p, {0, 0, -1}, {0, 0}}; };
    return std::vector<Engine::MeshVertex>{at({left, 0, 0}), at({0.5f, 0, 0}), at({0, 0.5f, 0})};
  };
  auto mesh = std::make_shared<Engine::Mesh>("Bar", triangle(-0.5f), std::vector<uint32_t>{0, 1, 2});
  box->GetComponent<Engine::MeshFilter>()->SetMesh(mesh);
  Step();
  EXPECT_FALSE(box->isVisible());
  // The carrier is still at x = 60, so -70 puts the left corner at world x = -10, just inside the
  // view's edge at about -10.3. The mesh object stays the same one, so noticing only a swapped
  // mesh would miss this.
  mesh->SetGeometry(triangle(-70), {0, 1, 2});  // reaches back over the view
  Step();
  EXPECT_TRUE(box->isVisible());
}

// A watched renderer that is switched off reads unseen, and once back on is followed again: a
// pooled minion's body is asked about in one life and not in the next.
TEST_F(CameraTest, AWatchedRendererSwitchedOffAndOnAgainIsFollowedAgain) {
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  Engine::MeshRenderer* box = MakeBox("Box", {0, 0, 0});
  Step();
  EXPECT_TRUE(box->isVisible());  // followed from here on

  box->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(box->isVisible());
  // Moved while off: the box known from before the switch-off was in view, so reusing it after the
  // switch-on would wrongly read visible.
  box->transform()->SetPosition({60, 0, 0});
  box->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(box->isVisible());
  box->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_TRUE(box->isVisible());
  Engine::Object::DestroyImmediate(box->gameObject());
  Step();  // a destroyed renderer is no longer followed
}

// Undrawn, a watched renderer must follow every change of the camera's view from one frame to the
// next, not only of the renderer: each change here takes a box near the view's edge out of it.
TEST_F(CameraTest, AWatchedRendererFollowsEveryChangeOfTheCamerasView) {
  const struct {
    const char* change;
    void (*apply)(Camera&);
  } cases[] = {
      {"moved aside", [](Camera& c) { c.transform()->SetPosition({60, 0, -10}); }},
      {"turned round", [](Camera& c) { c.transform()->SetRotation(Engine::Quaternion::Euler(0, 180, 0)); }},
      {"narrower field of view", [](Camera& c) { c.fieldOfView = 10; }},
      {"nearer far plane", [](Camera& c) { c.farClipPlane = 5; }},
      {"orthographic and small", [](Camera& c) { c.orthographic = true, c.orthographicSize = 0.5f; }},
      {"a thin viewport", [](Camera& c) { c.rect = {0, 0, 0.1f, 1}; }},
      {"the lens shifted", [](Camera& c) { c.lensShift = {3, 0}; }},
  };
  // At this depth x = 3 is well inside the usual half-width of 10.3 but outside what the narrowing
  // cases leave: about 1.6 for the 10 degree field, 0.9 for the orthographic size of 0.5 and 1.0
  // for a tenth of the screen's width. The far plane at 5 stops short of the box's depth of 10.
  Engine::MeshRenderer* box = MakeBox("Box", {3, 0, 0});
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    // A new camera for each case starts from an unchanged view, while the same box stays in use
    // throughout.
    Camera* camera = MakeCamera("World", {0, 0, -10}, "MainCamera");
    Step();
    EXPECT_TRUE(box->isVisible());  // followed from here on
    test.apply(*camera);
    Step();
    EXPECT_FALSE(box->isVisible());
    Engine::Object::DestroyImmediate(camera->gameObject());
  }
}

// Undrawn, a watched part of a posed model (scaled up, its parents turned and scaled unevenly, its
// mesh off its own centre) reads seen on exactly the frames its box is in view, while the model sweeps
// slowly across a side of the view: the frame it flips on stays the box's.
TEST_F(CameraTest, AWatchedPartSweptAcrossASideFlipsOnTheFrameItsBoxDoes) {
  const struct {
    const char* side;
    bool orthographic;
    Vector3 from, to;
  } cases[] = {
      {"left", false, {-40, 0, 0}, {0, 0, 0}},
      {"bottom and top, orthographic", true, {0, -20, 0}, {0, 20, 0}},
      {"far plane", false, {0, 0, 960}, {0, 0, 1040}},
      {"near plane, through the camera", false, {0, 0, -30}, {0, 0, 10}},
      {"right, far down the lane", false, {300, 0, 500}, {800, 0, 500}},
  };
  // 400 steps make 401 positions, both ends included. The left sweep moves 0.1 units a frame, the
  // one down the lane 1.25.
  constexpr int kFrames = 400;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.side);
    Camera* camera = MakeCamera("World", {0, 0, -10}, "MainCamera");
    camera->orthographic = test.orthographic;
    camera->orthographicSize = 5;
    Engine::GameObject* model = Engine::GameObject::Create("Model");
    model->transform()->SetLocalScale({3, 3, 3});
    Engine::GameObject* torso = Engine::GameObject::Create("Torso");
    torso->transform()->SetParent(model->transform(), false);
    torso->transform()->SetLocalPose({0, 1, 0}, Engine::Quaternion::Euler(0, 35, 20), {1, 2.5f, 0.4f});
    Engine::MeshRenderer* arm = MakeBox("Arm", {0, 0, 0});
    arm->transform()->SetParent(torso->transform(), false);
    // A turned child under an unevenly scaled parent comes out sheared, so its world box needs the
    // whole chain of matrices; one position, rotation and scale could not describe it.
    arm->transform()->SetLocalPose({0.8f, 0.3f, 0}, Engine::Quaternion::Euler(10, 0, 70), {0.5f, 1, 1.5f});
    const auto at = [](Vector3 p) { return Engine::MeshVertex{p, {0, 0, -1}, {0, 0}}; };
    arm->GetComponent<Engine::MeshFilter>()->SetMesh(std::make_shared<Engine::Mesh>(
        "Arm", std::vector<Engine::MeshVertex>{at({0.5f, -0.2f, 0.1f}), at({1.5f, 0.4f, -0.3f}), at({0.9f, 1.2f, 0.6f})},
        std::vector<uint32_t>{0, 1, 2}));
    int seen = 0;
    for (int frame = 0; frame <= kFrames; ++frame) {
      const float t = static_cast<float>(frame) / kFrames;
      model->transform()->SetPosition(test.from + (test.to - test.from) * t);
      // The torso turns from 35 to 125 degrees during the sweep, so the arm's box changes its size
      // as well as its place, and an earlier box merely shifted along would be wrong.
      torso->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 35 + t * 90, 20));
      Step();
      // Worked out after the frame from the same pose the frame saw, since nothing moves between
      // Step() and here.
      const bool boxInView =
          Engine::SceneFrameBuilder::InView(arm->bounds(), camera->renderCamera().viewProjectionMatrix());
      ASSERT_EQ(arm->isVisible(), boxInView) << "frame " << frame;
      seen += boxInView ? 1 : 0;
    }
    // The box must have been in view on some frames and out of it on others. Without these two
    // checks a sweep that never crossed a side would pass the comparison above without a single
    // flip.
    EXPECT_GT(seen, 0);
    EXPECT_LT(seen, kFrames + 1);
    Engine::Object::DestroyImmediate(model);
    Engine::Object::DestroyImmediate(camera->gameObject());
  }
}

// What a watched renderer's visibility must read: worked out from nothing kept.
bool SeenAfresh(Engine::MeshRenderer& renderer) {
  if (!renderer.isActiveAndEnabled()) return false;
  // There is no check here for a camera being enabled: allCameras() has to leave out those
  // switched off, and the case that switches off the only camera relies on it.
  for (const Camera* camera : Camera::allCameras()) {
    if (camera->cullingMask.Contains(renderer.gameObject()->layer()) &&
        Engine::SceneFrameBuilder::InView(renderer.bounds(), camera->renderCamera().viewProjectionMatrix()))
      return true;
  }
  return false;
}

// Undrawn, a watched renderer's answer is kept while neither it nor the views change: each change
// here must flip it, on the frame it comes, to what a fresh look finds; and frames with nothing
// changed after it keep the new answer.
TEST_F(CameraTest, AKeptVisibilityAnswerGoesWithEveryChangeItComesFrom) {
  // The mesh is held beside the renderer that draws it, so a case can reshape that very mesh
  // instead of handing over another.
  struct Scene {
    Camera* camera;
    Engine::GameObject* carrier;
    Engine::MeshRenderer* box;
    std::shared_ptr<Engine::Mesh> mesh;
  };
  // A triangle from x = 100 to 101, far past the view's edge at about 10.3, takes a box out of
  // view without its transform changing.
  const auto farMesh = [] {
    const auto at = [](Vector3 p) { return Engine::MeshVertex{p, {0, 0, -1}, {0, 0}}; };
    return std::make_shared<Engine::Mesh>(
        "Far", std::vector<Engine::MeshVertex>{at({100, 0, 0}), at({101, 0, 0}), at({100, 1, 0})},
        std::vector<uint32_t>{0, 1, 2});
  };
  const int gui = LayerMask::NameToLayer("GUI");
  // Some of the changes capture the layer, the mesh maker or the fixture, which a plain function
  // pointer could not hold; hence std::function.
  const struct {
    const char* change;
    std::function<void(Scene&)> apply;
  } cases[] = {
      {"moved aside", [](Scene& s) { s.box->transform()->SetPosition({60, 0, 0}); }},
      {"its parent moved aside", [](Scene& s) { s.carrier->transform()->SetPosition({60, 0, 0}); }},
      {"its mesh swapped", [&](Scene& s) { s.box->GetComponent<Engine::MeshFilter>()->SetMesh(farMesh()); }},
      {"its mesh reshaped in place",
       [&](Scene& s) {
         // The temporary mesh lives until the end of this statement, long enough for its vertices
         // to be read.
         s.mesh->SetGeometry(farMesh()->vertices(), {0, 1, 2});
       }},
      {"put on a layer the camera does not see", [&](Scene& s) { s.box->gameObject()->SetLayer(gui); }},
      {"the camera's mask dropping its layer", [&](Scene& s) { s.camera->cullingMask = LayerMask(LayerMask::FromLayer(gui)); }},
      {"the camera moved aside", [](Scene& s) { s.camera->transform()->SetPosition({60, 0, -10}); }},
      {"the camera switched off", [](Scene& s) { s.camera->SetEnabled(false); }},
      {"the camera swapped for one turned away",
       [this](Scene& s) {
         // One camera goes as another comes, within the same frame, so the number of enabled
         // cameras is unchanged and only a look at the views themselves shows the difference.
         s.camera->SetEnabled(false);
         MakeCamera("Other", {0, 0, -10})->transform()->SetRotation(Engine::Quaternion::Euler(0, 180, 0));
       }},
      {"switched off, moved aside and on again",
       [](Scene& s) {
         // No frame runs while the box is off, so the next one finds it enabled as before, yet its
         // position is another.
         s.box->SetEnabled(false);
         s.box->transform()->SetPosition({60, 0, 0});
         s.box->SetEnabled(true);
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.change);
    Scene scene{MakeCamera("World", {0, 0, -10}, "MainCamera"), Engine::GameObject::Create("Carrier"),
                MakeBox("Box", {0, 0, 0}),
                std::make_shared<Engine::Mesh>("Own",
                                               std::vector<Engine::MeshVertex>{{{-0.5f, 0, 0}, {0, 0, -1}, {0, 0}},
                                                                               {{0.5f, 0, 0}, {0, 0, -1}, {0, 0}},
                                                                               {{0, 0.5f, 0}, {0, 0, -1}, {0, 0}}},
                                               std::vector<uint32_t>{0, 1, 2})};
    scene.camera->cullingMask = LayerMask(~LayerMask::FromLayer(gui));
    // Replaces the mesh MakeBox gave it, so that reshaping scene.mesh reaches this renderer.
    scene.box->GetComponent<Engine::MeshFilter>()->SetMesh(scene.mesh);
    scene.box->transform()->SetParent(scene.carrier->transform());
    Step();
    ASSERT_TRUE(scene.box->isVisible());  // followed from here on
    Step(3);                              // nothing changes: the kept answer stands
    ASSERT_TRUE(scene.box->isVisible());
    test.apply(scene);
    Step();
    // Makes sure the change really takes the box out of view; otherwise the next line would also
    // pass with both answers still true.
    EXPECT_FALSE(SeenAfresh(*scene.box));
    EXPECT_EQ(scene.box->isVisible(), SeenAfresh(*scene.box));
    Step(2);
    EXPECT_EQ(scene.box->isVisible(), SeenAfresh(*scene.box));
    // Walks a copy, because destroying a camera changes the list allCameras() gives.
    for (Camera* camera : std::vector<Camera*>(Camera::allCameras()))
      Engine::Object::DestroyImmediate(camera->gameObject());
    // Cameras a case switched off are missing from allCameras(), so their objects are looked up by
    // name. Left behind, they would pile up from case to case.
    for (const char* name : {"World", "Other"})
      if (Engine::GameObject* left = Engine::GameObject::Find(name)) Engine::Object::DestroyImmediate(left);
    Engine::Object::DestroyImmediate(scene.carrier);
  }
}

TEST_F(CameraTest, CamerasDrawInDepthOrderWithTheirStacks) {
  Camera* hud = MakeCamera("Hud", {0, 0, -10});
  hud->depth = 5;
  Camera* world = MakeCamera("World", {0, 0, -10}, "MainCamera");
  world->depth = -1;
  Camera* fade = MakeCamera("FadeEffectCamera", {0, 0, -10});
  fade->depth = 50;
  fade->clearFlags = CameraClearFlags::SolidColor;
  // On its own depth of 50 this camera would draw after the Hud at 5. In the stack it draws
  // straight after the camera that holds it, at -1.
  world->cameraStack.push_back(fade);
  Step();

  // Three and not four: a stacked camera appears once, and not a second time in its own right.
  ASSERT_EQ(frame().cameras.size(), 3u);
  EXPECT_EQ(frame().cameras[0].name, "World");
  EXPECT_EQ(frame().cameras[1].name, "FadeEffectCamera");
  EXPECT_EQ(frame().cameras[1].clearFlags, CameraClearFlags::Depth);  // an overlay keeps the picture
  EXPECT_EQ(frame().cameras[2].name, "Hud");
  // The cameras were given 50 and 5, yet in the frame the overlay's depth is the lower one, so
  // ordering the frame by depth keeps the overlay with its base.
  EXPECT_LT(frame().cameras[1].depth, frame().cameras[2].depth);

  Engine::Object::DestroyImmediate(fade->gameObject());
  Step();
  EXPECT_EQ(frame().cameras.size(), 2u);
}

TEST_F(CameraTest, ConversionsFollowTheTransformAndTheScreen) {
  Camera* camera = MakeCamera("World", {0, 10, 0}, "MainCamera");
  camera->transform()->SetEulerAngles({90, 0, 0});  // straight down, screen up is world +Z
  // x and y are pixels, here the middle of a 1280 x 720 screen; z is the distance in front of the
  // camera, which hangs 10 above the origin.
  const Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 0.01f);
  EXPECT_NEAR(centre.y, 360, 0.01f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);

  // Pixel (960, 540) lies three quarters across and up, half-way from the centre to the right and
  // top edges; that is the 0.5 in the expected values.
  const Engine::Ray ray = camera->ScreenPointToRay({960, 540, 0});
  // Solves for the ray's crossing of y = 0. The origin is at 10 and the direction points down, so
  // the distance comes out positive.
  const Vector3 ground = ray.GetPoint((0 - ray.origin.y) / ray.direction.y);
  // Half the 60 degree field at distance 10 gives 5.77, so the ground point is expected at z =
  // 2.89 and, times 16/9, x = 5.13.
  const float halfHeight = 10 * std::tan(30 * 3.14159265f / 180);
  EXPECT_NEAR(ground.x, 0.5f * halfHeight * 1280 / 720, 1e-3f);
  EXPECT_NEAR(ground.z, 0.5f * halfHeight, 1e-3f);
  // The ground is level and the camera looks straight down, so any point on it has depth 10, which
  // is why 10 can be passed as z.
  EXPECT_NEAR((camera->ScreenToWorldPoint({960, 540, 10}) - ground).magnitude(), 0, 1e-3f);
  EXPECT_NEAR((camera->ViewportToWorldPoint({0.75f, 0.75f, 10}) - ground).magnitude(), 0, 1e-3f);

  // The screen size is shared by the cameras, not set on one, and conversions must use it at once,
  // without a frame in between.
  Camera::SetScreenSize({640, 480});
  EXPECT_EQ(camera->pixelWidth(), 640);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).y, 240, 0.01f);
}

TEST_F(CameraTest, ShakeMovesTheViewAndFadesOut) {
  Camera* camera = MakeCamera("World", {0, 0, -10}, "MainCamera");
  camera->Shake(0.5f, 0.3f);
  Step(3);
  EXPECT_TRUE(camera->isShaking());
  const Vector3 offset = camera->shakeOffset();
  EXPECT_GT(offset.magnitude(), 0);
  // The offset may exceed the strength of 0.5, but by no more than half: at most 0.75.
  EXPECT_LE(offset.magnitude(), 0.5f * 1.5f);
  EXPECT_EQ(frame().cameras[0].shakeOffset, offset);
  EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));  // the transform itself stays
  // At 60 frames a second the 33 frames since Shake() last 0.55 seconds, past the 0.3 asked for,
  // and the offset must then be exactly zero, not merely small.
  Step(30);
  EXPECT_FALSE(camera->isShaking());
  EXPECT_EQ(camera->shakeOffset(), Vector3::zero());
}

}  // namespace
}  // namespace RenderingTest
