#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/ScreenCapture.h"
#include "platform/base/Log.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/ProceduralMesh.h"
#include "platform/render/TextureFactory.h"
#include "platform/render/Window.h"
#include "support/TestPlayfield.h"

using namespace Engine;

namespace {

std::string OutputPath(const std::string& name) {
  const char* bin = std::getenv("BRIGHTMARCH_BIN_DIR");
  const std::filesystem::path folder = bin != nullptr ? bin : std::filesystem::temp_directory_path().string();
  return (folder / name).string();
}

// One hidden 320 x 180 window and renderer for the whole program: GL contexts are slow to make.
class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WindowSettings settings;
    settings.width = 320;
    settings.height = 180;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    window_ = Window::Create(settings, &error).release();
    if (window_ != nullptr) renderer_ = GlRenderer::Create(*window_, {}, &error).release();
    setupError_ = error;
  }
  static void TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
    // The window stays open until the process ends: closing it unloads the GL driver and SDL's
    // system libraries, whose own small leaks the leak checker could then no longer place.
  }
  void SetUp() override {
    // No display or no GL 3.3 is a failure of the machine the tests run on, not a reason to skip.
    ASSERT_NE(window_, nullptr) << "cannot open a window with an OpenGL 3.3 context: " << setupError_;
    ASSERT_NE(renderer_, nullptr) << "cannot start the GL renderer: " << setupError_;
  }

  // A camera on the screen looking along +Z at the origin plane from z = -10.
  RenderCamera FrontCamera() const {
    RenderCamera camera;
    camera.position = {0, 0, -10};
    camera.fieldOfView = 40;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.1f, 0.8f, 0.2f, 1};
    camera.screenSize = renderer_->screenSize();
    return camera;
  }

  // The camera clears to a sky, white at the horizon and blue at the top, and sees a red mesh.
  static RenderFrame SkyFrame(RenderCamera camera, const Mesh* mesh, const Material& red, const Matrix4x4& model) {
    RenderFrame frame;
    camera.clearFlags = CameraClearFlags::Skybox;
    frame.cameras.push_back(camera);
    frame.lighting.skyTopColor = {0, 0, 1, 1};
    frame.lighting.skyHorizonColor = {1, 1, 1, 1};
    frame.meshes.push_back({mesh, &red, model});
    return frame;
  }

  Image RenderAndRead(const RenderFrame& frame) { return TestSupport::RenderAndRead(*renderer_, frame); }

  static Window* window_;
  static GlRenderer* renderer_;
  static std::string setupError_;
};

Window* GlRendererTest::window_ = nullptr;
GlRenderer* GlRendererTest::renderer_ = nullptr;
std::string GlRendererTest::setupError_;

void ExpectColour(const Image& image, int x, int y, Color32 expected, int tolerance = 8) {
  const Color32 actual = image.At(x, y);
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "at " << x << ", " << y;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "at " << x << ", " << y;
}

}  // namespace

TEST_F(GlRendererTest, ScreenshotShowsBlueLeftRedRightAndTheBackground) {
  const auto blue = Material::Create("Blue", ShaderKind::Unlit, BlendMode::Opaque, Color::blue());
  const auto red = Material::Create("Red", ShaderKind::Unlit, BlendMode::Opaque, Color::red());
  const Mesh* box = ProceduralMesh::Shared(PrimitiveType::Box).get();
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.meshes.push_back({box, blue.get(), Matrix4x4::TRS({-2, 0, 0}, {}, {2, 2, 2})});
  frame.meshes.push_back({box, red.get(), Matrix4x4::TRS({2, 0, 0}, {}, {2, 2, 2})});
  renderer_->Render(frame);
  const std::string path = OutputPath("render_test_boxes.png");
  ASSERT_TRUE(renderer_->SaveScreenshot(path));
  const std::optional<Image> shot = ReadPng(path);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 320);
  ASSERT_EQ(shot->height, 180);
  const Vector3 left = frame.cameras[0].WorldToScreenPoint({-2, 0, -1});
  const Vector3 right = frame.cameras[0].WorldToScreenPoint({2, 0, -1});
  ExpectColour(*shot, static_cast<int>(left.x), static_cast<int>(left.y), {0, 0, 255, 255});
  ExpectColour(*shot, static_cast<int>(right.x), static_cast<int>(right.y), {255, 0, 0, 255});
  ExpectColour(*shot, 2, 2, {26, 204, 51, 255});
  ExpectColour(*shot, 317, 177, {26, 204, 51, 255});
  EXPECT_EQ(renderer_->stats().drawCalls, 2u);
}

TEST_F(GlRendererTest, OnlyFrontFacesDraw) {
  const auto white = Material::Create("White", ShaderKind::Unlit);
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  // The quad faces -Z, towards the camera; its twin turned half round faces away and is culled.
  const Mesh* quad = ProceduralMesh::Shared(PrimitiveType::Quad).get();
  frame.meshes.push_back({quad, white.get(), Matrix4x4::TRS({-1.5f, 0, 0}, {}, {2, 2, 1})});
  frame.meshes.push_back(
      {quad, white.get(), Matrix4x4::TRS({1.5f, 0, 0}, Quaternion::Euler(0, 180, 0), {2, 2, 1})});
  const Image image = RenderAndRead(frame);
  const Vector3 front = frame.cameras[0].WorldToScreenPoint({-1.5f, 0, 0});
  const Vector3 back = frame.cameras[0].WorldToScreenPoint({1.5f, 0, 0});
  ExpectColour(image, static_cast<int>(front.x), static_cast<int>(front.y), {255, 255, 255, 255});
  ExpectColour(image, static_cast<int>(back.x), static_cast<int>(back.y), {26, 204, 51, 255});
}

TEST_F(GlRendererTest, CameraStackDrawsTheGuiOverTheWorldInItsViewport) {
  RenderFrame frame;
  RenderCamera world = FrontCamera();
  world.cullingMask = ~(1u << 26);
  RenderCamera inset = FrontCamera();
  inset.rect = {0.75f, 0.75f, 0.25f, 0.25f};
  inset.backgroundColor = {1, 1, 0, 1};
  inset.depth = 2;
  RenderCamera gui = FrontCamera();
  gui.orthographic = true;
  gui.clearFlags = CameraClearFlags::Depth;
  gui.cullingMask = 1u << 26;
  gui.depth = 1;
  // Drawn out of order on purpose: depth decides.
  frame.cameras = {inset, gui, world};
  const auto white = Material::Create("White", ShaderKind::Unlit);
  frame.meshes.push_back({ProceduralMesh::Shared(PrimitiveType::Box).get(), white.get(),
                          Matrix4x4::TRS({0, 0, 0}, {}, {3, 3, 3}), 26});
  frame.quads.push_back(QuadItem::Rectangle({10, 10, 40, 20}, {1, 0, 1, 1}, nullptr, {0, 0, 1, 1}, 26));
  QuadItem clipped = QuadItem::Rectangle({100, 10, 60, 20}, {0, 0, 1, 1}, nullptr, {0, 0, 1, 1}, 26);
  clipped.clip = Rect(100, 10, 30, 20);
  frame.quads.push_back(clipped);
  const Image image = RenderAndRead(frame);
  ExpectColour(image, 30, 20, {255, 0, 255, 255});     // GUI quad over the world's background
  ExpectColour(image, 110, 20, {0, 0, 255, 255});      // inside the clip rectangle
  ExpectColour(image, 150, 20, {26, 204, 51, 255});    // clipped away
  ExpectColour(image, 160, 90, {255, 255, 255, 255});  // the GUI-layer box, seen only by the GUI camera
  ExpectColour(image, 300, 170, {255, 255, 0, 255});   // the inset camera's own clear
  ExpectColour(image, 230, 120, {26, 204, 51, 255});   // just outside the inset
  EXPECT_EQ(renderer_->stats().cameras, 3u);
}

TEST_F(GlRendererTest, BlendModesMixWithWhatIsBehind) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.cameras[0].backgroundColor = {0.2f, 0.2f, 0.2f, 1};
  const auto half = Material::Create("Half", ShaderKind::Unlit, BlendMode::AlphaBlend, {1, 1, 1, 0.5f});
  const auto add = Material::Create("Add", ShaderKind::Particle, BlendMode::Additive, {0.4f, 0, 0, 1});
  const Mesh* quad = ProceduralMesh::Shared(PrimitiveType::Quad).get();
  frame.meshes.push_back({quad, half.get(), Matrix4x4::TRS({-1.5f, 0, 0}, {}, {2, 2, 1})});
  frame.meshes.push_back({quad, add.get(), Matrix4x4::TRS({1.5f, 0, 0}, {}, {2, 2, 1})});
  const Image image = RenderAndRead(frame);
  const Vector3 left = frame.cameras[0].WorldToScreenPoint({-1.5f, 0, 0});
  const Vector3 right = frame.cameras[0].WorldToScreenPoint({1.5f, 0, 0});
  ExpectColour(image, static_cast<int>(left.x), static_cast<int>(left.y), {153, 153, 153, 255});
  ExpectColour(image, static_cast<int>(right.x), static_cast<int>(right.y), {153, 51, 51, 255});
}

TEST_F(GlRendererTest, TextureOffsetMovesTheTexture) {
  RenderFrame frame;
  RenderCamera camera = FrontCamera();
  camera.orthographic = true;
  camera.orthographicSize = 1;  // the unit quad spans the middle 100 of 180 rows
  frame.cameras.push_back(camera);
  const auto halves = std::make_shared<Texture>("Halves", 2, 1);
  halves->filterMode = FilterMode::Point;
  halves->SetPixel(0, 0, Color::black());
  halves->SetPixel(1, 0, Color::white());
  const auto material = Material::Create("Tex", ShaderKind::Unlit);
  material->SetMainTexture(halves);
  frame.meshes.push_back(
      {ProceduralMesh::Shared(PrimitiveType::Quad).get(), material.get(), Matrix4x4::identity()});
  Image image = RenderAndRead(frame);
  ExpectColour(image, 140, 90, {0, 0, 0, 255});
  ExpectColour(image, 180, 90, {255, 255, 255, 255});
  material->SetMainTextureOffset({0.5f, 0});
  image = RenderAndRead(frame);
  ExpectColour(image, 140, 90, {255, 255, 255, 255});
  ExpectColour(image, 180, 90, {0, 0, 0, 255});
}

TEST_F(GlRendererTest, AlphaTexturesDrawWhiteAndChangesAreUploaded) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.cameras[0].backgroundColor = Color::black();
  auto glyphs = std::make_shared<Texture>("Glyphs", 2, 1, TextureFormat::Alpha8);
  glyphs->filterMode = FilterMode::Point;
  glyphs->SetPixel(0, 0, {1, 1, 1, 1});
  glyphs->SetPixel(1, 0, {1, 1, 1, 0});
  QuadItem quad = QuadItem::Rectangle({100, 50, 100, 80}, {1, 0.5f, 0, 1}, glyphs.get());
  frame.quads.push_back(quad);
  Image image = RenderAndRead(frame);
  ExpectColour(image, 125, 90, {255, 128, 0, 255});
  ExpectColour(image, 175, 90, {0, 0, 0, 255});
  glyphs->SetPixel(1, 0, {1, 1, 1, 1});
  glyphs->Apply();
  image = RenderAndRead(frame);
  ExpectColour(image, 175, 90, {255, 128, 0, 255});
}

// Drawn at an eighth of its size, a texture of one-pixel black and white stripes shows its mip
// levels' grey, made by halving level after level, not the stripes' aliasing.
TEST_F(GlRendererTest, AMinifiedTextureDrawsFromItsMipLevels) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  auto stripes = std::make_shared<Texture>("Stripes", 64, 64);
  stripes->filterMode = FilterMode::Trilinear;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) stripes->SetPixel(x, y, x % 2 == 0 ? Color::black() : Color::white());
  frame.quads.push_back(QuadItem::Rectangle({100, 50, 8, 8}, Color::white(), stripes.get()));
  ExpectColour(RenderAndRead(frame), 104, 54, {128, 128, 128, 255}, 12);
}

TEST_F(GlRendererTest, SkyFillsOnlyWhatNothingCovers) {
  const auto red = Material::Create("Red", ShaderKind::Unlit, BlendMode::Opaque, Color::red());
  const RenderFrame frame = SkyFrame(FrontCamera(), ProceduralMesh::Shared(PrimitiveType::Quad).get(), *red,
                                     Matrix4x4::TRS({0, 0, 0}, {}, {2, 2, 1}));
  const Image image = RenderAndRead(frame);
  ExpectColour(image, 160, 90, {255, 0, 0, 255});
  const Color32 top = image.At(160, 178), middle = image.At(20, 90);
  EXPECT_GT(middle.r, 240);         // at the horizon the sky is the horizon colour
  EXPECT_LT(top.r, middle.r - 40);  // and turns towards the top colour above it
  EXPECT_GT(top.b, 240);
}

TEST_F(GlRendererTest, AGroundThatFillsTheViewLeavesNoSkyToDraw) {
  RenderCamera camera = FrontCamera();
  camera.position = {0, 20, -10};
  camera.rotation = Quaternion::Euler(55, 0, 0);
  const auto red = Material::Create("Red", ShaderKind::Unlit, BlendMode::Opaque, Color::red());
  RenderFrame frame = SkyFrame(camera, ProceduralMesh::Shared(PrimitiveType::Plane).get(), *red,
                               Matrix4x4::TRS({0, 0, 20}, {}, {20, 1, 20}));
  Image image = RenderAndRead(frame);
  for (const auto& [x, y] : {std::pair{0, 0}, {319, 0}, {0, 179}, {319, 179}, {160, 90}})
    ExpectColour(image, x, y, {255, 0, 0, 255});
  EXPECT_EQ(renderer_->stats().drawCalls, 1u);

  frame.meshes[0].model = Matrix4x4::TRS({0, 0, 5}, {}, {0.5f, 1, 0.5f});  // now the sky shows around it
  image = RenderAndRead(frame);
  ExpectColour(image, 160, 90, {255, 0, 0, 255});
  EXPECT_GT(image.At(160, 178).b, 100);  // the sky below the horizon, grey, where the ground ends
  EXPECT_EQ(renderer_->stats().drawCalls, 2u);
}

TEST_F(GlRendererTest, LightingShadesFacesByTheLight) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.lighting.lightDirection = {0, 0, 1};  // from behind the camera onto the quad
  frame.lighting.ambientColor = Color::black();
  frame.lighting.rimStrength = 0;
  const auto grey = Material::Create("Grey", ShaderKind::Lit, BlendMode::Opaque, Color::gray());
  frame.meshes.push_back({ProceduralMesh::Shared(PrimitiveType::Quad).get(), grey.get(),
                          Matrix4x4::TRS({0, 0, 0}, {}, {2, 2, 1})});
  Image image = RenderAndRead(frame);
  const Color32 lit = image.At(160, 90);
  frame.lighting.lightDirection = {0, 0, -1};  // now from behind the quad
  image = RenderAndRead(frame);
  const Color32 unlit = image.At(160, 90);
  EXPECT_GT(lit.r, 100);
  EXPECT_LT(unlit.r, 20);
  // A light map multiplies the lit colour.
  frame.lighting.lightDirection = {0, 0, 1};
  frame.lighting.lightmaps = {TextureFactory::Solid({0.5f, 0.5f, 0.5f, 1})};
  frame.meshes[0].lightmapIndex = 0;
  image = RenderAndRead(frame);
  EXPECT_NEAR(image.At(160, 90).r, lit.r / 2, 4);
}

TEST_F(GlRendererTest, TestPlayfieldRendersAMatchScene) {
  TestPlayfield playfield;
  RenderFrame frame;
  playfield.Build(frame, 1.0f, renderer_->screenSize());
  renderer_->Render(frame);
  ASSERT_TRUE(renderer_->SaveScreenshot(OutputPath("render_test_playfield_small.png")));
  const RenderStats& stats = renderer_->stats();
  EXPECT_EQ(stats.cameras, 2u);
  EXPECT_GT(stats.instances, 100u);
  EXPECT_LT(stats.drawCalls, stats.instances);  // instancing pays
}

TEST_F(GlRendererTest, MeshesAndTexturesThatDieAreReleased) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  const auto material = Material::Create("Tex", ShaderKind::Unlit);
  {
    auto mesh = ProceduralMesh::Sphere();
    material->SetMainTexture(TextureFactory::Checker(Color::black(), Color::white()));
    frame.meshes.push_back({mesh.get(), material.get(), Matrix4x4::identity()});
    renderer_->Render(frame);
    EXPECT_NE(mesh->gpu().names[0], 0u);
    frame.meshes.clear();
    material->SetMainTexture(nullptr);
  }
  renderer_->Render(frame);  // frees the names; nothing to check but that it does not fault
  EXPECT_TRUE(GpuReleaseQueue::TakeAll().empty());
}

namespace {

// A second renderer on the test's window, with other settings: it shares the context, and each
// uploads what it draws.
std::unique_ptr<GlRenderer> RendererWith(Window& window, const GlRendererSettings& settings) {
  std::string error;
  auto renderer = GlRenderer::Create(window, settings, &error);
  EXPECT_NE(renderer, nullptr) << error;
  return renderer;
}

int DifferingPixels(const Image& a, const Image& b, int tolerance) {
  int differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const Color32 p = a.At(x, y), q = b.At(x, y);
      differing += std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance;
    }
  return differing;
}

}  // namespace

// Where nothing reads frames back, a frame goes straight into the window: the same picture, with
// no off-screen frame to copy; it can be read only until it is shown.
TEST_F(GlRendererTest, AFrameDrawnStraightIntoTheWindowIsTheSame) {
  TestPlayfield playfield;
  RenderFrame frame;
  playfield.Build(frame, 1.0f, renderer_->screenSize());
  const Image offScreen = RenderAndRead(frame);
  GlRendererSettings settings;
  settings.readableFrames = false;
  const auto direct = RendererWith(*window_, settings);
  ASSERT_NE(direct, nullptr);
  direct->Render(frame);
  Image drawn;
  ASSERT_TRUE(direct->ReadLastFrame(drawn));
  direct->Present();
  ASSERT_EQ(drawn.width, offScreen.width);
  // The window's pixels are laid out otherwise than the off-screen frame's: a blend may round off
  // a level the other way.
  EXPECT_EQ(DifferingPixels(drawn, offScreen, 2), 0);
  EXPECT_LT(DifferingPixels(drawn, offScreen, 0), drawn.width * drawn.height / 1000);
  EXPECT_EQ(direct->stats().drawCalls, renderer_->stats().drawCalls);
}

// A menu draws a model over its panels: a scene camera after a GUI camera. Its GUI must not be
// stretched with the scene, so such a frame is drawn at full resolution.
TEST_F(GlRendererTest, ASceneDrawnOverTheGuiKeepsTheFrameAtFullResolution) {
  const auto scaled = RendererWith(*window_, {});
  ASSERT_NE(scaled, nullptr);
  scaled->SetRenderScale(0.5f);
  RenderFrame frame;
  RenderCamera gui = FrontCamera();
  gui.cullingMask = 1u << 5;
  frame.cameras.push_back(gui);
  frame.quads.push_back(QuadItem::Rectangle({100, 0, 1, 180}, Color::red(), nullptr, {0, 0, 1, 1}, 5));
  RenderCamera preview = FrontCamera();
  preview.depth = 1;
  preview.clearFlags = CameraClearFlags::Depth;
  frame.cameras.push_back(preview);
  const auto mesh = ProceduralMesh::Shared(PrimitiveType::Quad);
  const auto plain = Material::Create("Plain", ShaderKind::Unlit);
  frame.meshes.push_back({mesh.get(), plain.get(), Matrix4x4::TRS({3, 0, 0}, Quaternion::identity(), {1, 1, 1})});

  scaled->Render(frame);
  Image drawn;
  ASSERT_TRUE(scaled->ReadLastFrame(drawn));
  EXPECT_EQ(scaled->renderScale(), 1.0f);
  EXPECT_EQ(drawn.At(100, 90), (Color32{255, 0, 0, 255}));
  EXPECT_NE(drawn.At(101, 90), (Color32{255, 0, 0, 255}));
}

// At half resolution the 3D scene is drawn coarser and stretched over the frame, its colours kept;
// the GUI drawn after it stays sharp, to the pixel.
TEST_F(GlRendererTest, ALowerRenderScaleKeepsTheGuiSharp) {
  const auto scaled = RendererWith(*window_, {});
  ASSERT_NE(scaled, nullptr);
  scaled->SetRenderScale(0.5f);
  // A checker of one-texel squares about a pixel and a half across on the screen.
  const auto mesh = ProceduralMesh::Shared(PrimitiveType::Quad);
  const auto texture = TextureFactory::Checker(Color::black(), Color::white(), 64, 64);
  texture->filterMode = FilterMode::Point;
  const auto checker = Material::Create("Checker", ShaderKind::Unlit);
  checker->SetMainTexture(texture);
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.meshes.push_back({mesh.get(), checker.get(), Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), {4, 4, 1})});
  RenderCamera gui = FrontCamera();
  gui.depth = 1;
  gui.clearFlags = CameraClearFlags::Depth;
  gui.cullingMask = 1u << 5;
  frame.cameras.push_back(gui);
  frame.quads.push_back(QuadItem::Rectangle({100, 0, 1, 180}, Color::red(), nullptr, {0, 0, 1, 1}, 5));

  scaled->Render(frame);
  Image half;
  ASSERT_TRUE(scaled->ReadLastFrame(half));
  const Image full = RenderAndRead(frame);
  EXPECT_EQ(scaled->renderScale(), 0.5f);
  EXPECT_EQ(renderer_->renderScale(), 1.0f);
  // The GUI's line: one column of red, the same at both scales.
  for (const Image* image : std::initializer_list<const Image*>{&half, &full}) {
    EXPECT_EQ(image->At(100, 90), (Color32{255, 0, 0, 255}));
    EXPECT_NE(image->At(99, 90), (Color32{255, 0, 0, 255}));
    EXPECT_NE(image->At(101, 90), (Color32{255, 0, 0, 255}));
  }
  // At full resolution neighbouring pixels of the checker differ; at half each scene pixel covers
  // two by two of the screen's, its colour kept (black or white, nothing in between).
  const auto blocksSplit = [](const Image& image) {
    int split = 0;
    for (int x = 140; x < 180; x += 2) {
      const Color32 corner = image.At(x, 90);
      split += !(image.At(x + 1, 90) == corner && image.At(x, 91) == corner && image.At(x + 1, 91) == corner);
    }
    return split;
  };
  EXPECT_GT(blocksSplit(full), 5);
  EXPECT_EQ(blocksSplit(half), 0);
  for (int x = 140; x < 180; ++x) EXPECT_TRUE(half.At(x, 90).g == 0 || half.At(x, 90).g == 255) << x;
}

// A camera that clears its depth clears it once it draws something depth-tested: a GUI camera's box
// behind the world's nearer one still shows. Quads alone leave the depth as it is.
TEST_F(GlRendererTest, ACameraThatClearsItsDepthDrawsMeshesOverTheWorld) {
  RenderFrame frame;
  RenderCamera world = FrontCamera();
  world.cullingMask = 1u;
  RenderCamera quadsOnly = FrontCamera();
  quadsOnly.clearFlags = CameraClearFlags::Depth;
  quadsOnly.cullingMask = 1u << 25;
  quadsOnly.depth = 1;
  RenderCamera gui = quadsOnly;
  gui.cullingMask = 1u << 26;
  gui.depth = 2;
  frame.cameras = {world, quadsOnly, gui};
  const auto white = Material::Create("White", ShaderKind::Unlit);
  const auto red = Material::Create("Red", ShaderKind::Unlit, BlendMode::Opaque, Color::red());
  const Mesh* box = ProceduralMesh::Shared(PrimitiveType::Box).get();
  frame.meshes.push_back({box, white.get(), Matrix4x4::TRS({0, 0, -5}, {}, {3, 3, 1}), 0});
  frame.meshes.push_back({box, red.get(), Matrix4x4::TRS({0, 0, 0}, {}, {1, 1, 1}), 26});
  frame.quads.push_back(QuadItem::Rectangle({10, 10, 40, 20}, {1, 0, 1, 1}, nullptr, {0, 0, 1, 1}, 25));
  const Image image = RenderAndRead(frame);
  ExpectColour(image, 160, 90, {255, 0, 0, 255});  // the GUI's farther box over the world's
  ExpectColour(image, 30, 20, {255, 0, 255, 255});
  EXPECT_EQ(renderer_->stats().cameras, 3u);
}

// Particle systems of one material next to each other draw in one call; one out of view not at all.
TEST_F(GlRendererTest, ParticleSystemsOfOneMaterialDrawTogether) {
  RenderFrame frame;
  frame.cameras.push_back(FrontCamera());
  frame.cameras[0].backgroundColor = {0, 0, 0, 1};
  const std::vector<Particle> left{{{-2, 0, 0}, 1.5f, Color::white()}};
  const std::vector<Particle> right{{{2, 0, 0}, 1.5f, Color::white()}};
  const std::vector<Particle> behind{{{0, 0, -20}, 1.5f, Color::white()}};
  for (const std::vector<Particle>* system : {&left, &right, &behind}) frame.particles.push_back({*system});
  const Image image = RenderAndRead(frame);
  EXPECT_EQ(renderer_->stats().drawCalls, 1u);
  for (const float x : {-2.0f, 2.0f}) {
    const Vector3 at = frame.cameras[0].WorldToScreenPoint({x, 0, 0});
    EXPECT_GT(image.At(static_cast<int>(at.x), static_cast<int>(at.y)).r, 100) << "at " << x;
  }
}
