/*
 * Checks how JSON material fields become materials and textures, which renderers share them, and
 * what is drawn in the end. Most tests make boxes with the fixture, pass them fields through
 * ReadFields and compare the pointers the renderers then hold: equal pointers mean sharing,
 * different ones mean a material or texture of their own. Only the test of the material list runs
 * frames, since it looks at the draws a frame records. The rest need no frame, because the results
 * can be read as soon as the fields are.
 */
#include "RenderingTestSupport.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/rendering/MaterialDescription.h"
#include "platform/rendering/MeshFilter.h"

namespace RenderingTest {
namespace {

using Engine::Color;
using Engine::Json;
using Engine::MaterialDescription;
using Engine::MaterialLibrary;

class MaterialTest : public RenderingFixture {
 protected:
  // Reads a renderer's fields as a scene file would give them.
  void ReadFields(Engine::Component& component, const Json& fields) {
    Engine::Reflector reader(fields, nullptr);
    component.Reflect(reader);
    // ASSERT_FALSE returns from this helper only, so fields that cannot be read are recorded as a
    // failure while the calling test still goes on.
    ASSERT_FALSE(reader.failed()) << reader.error();
  }
};

TEST_F(MaterialTest, EqualDescriptionsShareOneMaterialAndMaterialCopiesIt) {
  Engine::MeshRenderer* a = MakeBox("A", {0, 0, 0});
  Engine::MeshRenderer* b = MakeBox("B", {0, 0, 0});
  const Json fields =
      Json::parse(R"({"material": {"shader": "Unlit", "color": "#3366FF", "generated": "Checker"}})");
  ReadFields(*a, fields);
  ReadFields(*b, fields);
  ASSERT_NE(a->sharedMaterial(), nullptr);
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_EQ(a->sharedMaterial()->shader(), Engine::ShaderKind::Unlit);
  EXPECT_NE(a->sharedMaterial()->mainTexture(), nullptr);

  // A change through material() stays with its renderer.
  const Engine::MaterialPtr shared = b->sharedMaterial();
  // The first material() call makes a copy and puts it in place of the shared one, so
  // sharedMaterial() on `a` gives the copy from here on, while `b` keeps #3366FF.
  a->material()->SetColor(Color::red());
  EXPECT_NE(a->sharedMaterial(), shared);
  EXPECT_EQ(a->material(), a->sharedMaterial().get());  // the copy is made once
  EXPECT_EQ(a->sharedMaterial()->name(), shared->name() + " (Instance)");
  EXPECT_EQ(b->sharedMaterial()->color(), Color::FromHex("#3366FF").value());

  // A change to the shared material reaches every sharer.
  b->sharedMaterial()->SetMainTextureOffset({0, 0.5f});
  EXPECT_EQ(shared->mainTextureOffset(), Engine::Vector2(0, 0.5f));
}

// Models of parts: equal part lists draw one shared mesh (one batch for every unit of a kind), and
// a palette material colours each part by its cell.
TEST_F(MaterialTest, PartModelsShareTheirMeshAndTakeTheirColoursFromAPalette) {
  Engine::MeshRenderer* a = MakeBox("A", {0, 0, 0});
  Engine::MeshRenderer* b = MakeBox("B", {1, 0, 0});
  const Json fields = Json::parse(R"({"parts": [{"shape": "Prism", "size": [1, 2, 1], "sides": 5, "color": 1},
                                               {"shape": "Sphere", "position": [0, 1.4, 0], "color": 0}]})");
  for (Engine::MeshRenderer* renderer : {a, b})
    ReadFields(*renderer->gameObject()->GetComponent<Engine::MeshFilter>(), fields);
  const Engine::MeshPtr mesh = a->gameObject()->GetComponent<Engine::MeshFilter>()->mesh();
  EXPECT_EQ(mesh, b->gameObject()->GetComponent<Engine::MeshFilter>()->mesh());
  // The sphere is the highest part: centre 1.4 plus its default radius 0.5 makes 1.9, while the
  // prism, 2 high about the origin, ends at 1.
  EXPECT_NEAR(mesh->bounds().max().y, 1.9f, 1e-3f);

  // The mesh was built before any palette was read: a part stores the number of a cell, not a
  // colour, so the palette can come later.
  ReadFields(*a, Json::parse(R"({"material": {"generated": "Palette", "palette": ["#FFCC99", "#3366FF"]}})"));
  const Engine::TexturePtr palette = a->sharedMaterial()->mainTexture();
  ASSERT_NE(palette, nullptr);
  // The first vertex belongs to the first part, the prism with "color" 1. Its u times the texture
  // width must therefore land on a pixel of the second palette entry, #3366FF, while pixel 0 holds
  // the first, #FFCC99.
  const Engine::Vector2 bodyUv = mesh->vertices().front().uv;
  const int cell = static_cast<int>(bodyUv.x * palette->width());
  EXPECT_EQ(palette->GetPixel(cell, 0), Color::FromHex("#3366FF").value());
  EXPECT_EQ(palette->GetPixel(0, 0), Color::FromHex("#FFCC99").value());
}

// A generated texture filters as its kind does unless the file names a filter (a ground drawn only
// larger than its texture leaves out the mip levels, which cost the software rasteriser).
TEST_F(MaterialTest, AGeneratedTextureTakesTheFilterItsFileNames) {
  // "MagnifiedBilinear" is a name for files only: the texture made for it samples with Point, just
  // as a Checker does without a filter.
  const struct {
    const char* fields;
    Engine::FilterMode filter;
  } cases[] = {
      {R"({"generated": "Noise"})", Engine::FilterMode::NearestMipBilinear},
      {R"({"generated": "Noise", "filter": "Bilinear"})", Engine::FilterMode::Bilinear},
      {R"({"generated": "Noise", "filter": "MagnifiedBilinear"})", Engine::FilterMode::Point},
      {R"({"generated": "Checker"})", Engine::FilterMode::Point},
      {R"({"generated": "Checker", "filter": "Trilinear"})", Engine::FilterMode::Trilinear},
  };
  for (const auto& c : cases) {
    Engine::MeshRenderer* renderer = MakeBox("Ground", {0, 0, 0});
    // c.fields is the inner object alone and is wrapped as {"material": ...} here. Starting from a
    // std::string is what lets + join the character arrays.
    ReadFields(*renderer, Json::parse(std::string(R"({"material": )") + c.fields + "}"));
    ASSERT_NE(renderer->sharedMaterial()->mainTexture(), nullptr) << c.fields;
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture()->filterMode, c.filter) << c.fields;
  }
}

// A map's road pieces differ in their texture scale only: each is a material of its own, and all of
// them draw one texture, painted once; another colour or filter paints another.
TEST_F(MaterialTest, MaterialsThatDifferInScaleOnlyShareOneGeneratedTexture) {
  // Despite its name this returns the material, so that the checks below can compare the materials
  // as well as their textures.
  const auto textureOf = [&](const char* fields) {
    Engine::MeshRenderer* renderer = MakeBox("Road", {0, 0, 0});
    ReadFields(*renderer, Json::parse(std::string(R"({"material": )") + fields + "}"));
    return renderer->sharedMaterial();
  };
  const auto road = textureOf(R"({"generated": "Noise", "colorA": "#806040", "filter": "Point", "textureScale": [1, 4]})");
  const auto longer = textureOf(R"({"generated": "Noise", "colorA": "#806040", "filter": "Point", "textureScale": [1, 9]})");
  // "color" tints the material and takes no part in the painting, unlike "colorA", so this one
  // must still share the road's texture.
  const auto tinted = textureOf(R"({"generated": "Noise", "colorA": "#806040", "filter": "Point", "color": "#FF8080"})");
  const auto otherColour = textureOf(R"({"generated": "Noise", "colorA": "#406080", "filter": "Point"})");
  const auto otherFilter = textureOf(R"({"generated": "Noise", "colorA": "#806040", "filter": "MagnifiedBilinear"})");
  ASSERT_NE(road->mainTexture(), nullptr);
  EXPECT_NE(road, longer);
  EXPECT_EQ(longer->mainTextureScale(), Engine::Vector2(1, 9));
  EXPECT_EQ(road->mainTexture(), longer->mainTexture());
  EXPECT_EQ(road->mainTexture(), tinted->mainTexture());
  EXPECT_NE(road->mainTexture(), otherColour->mainTexture());
  EXPECT_NE(road->mainTexture(), otherFilter->mainTexture());
  // The enlargement is in the pixels themselves, twice as many across as for Point, which is why
  // these two filters cannot share a texture.
  EXPECT_EQ(otherFilter->mainTexture()->width(), 2 * road->mainTexture()->width());
}

TEST_F(MaterialTest, EveryMaterialOfTheListIsDrawnAndNoneMeansTheDefault) {
  // Looking along +Z from z = -10, the camera has both boxes at the origin in front of it.
  MakeCamera("World", {0, 0, -10}, "MainCamera");
  Engine::MeshRenderer* twoPass = MakeBox("TwoPass", {0, 0, 0});
  ReadFields(*twoPass, Json::parse(R"({"materials": [{"color": "#FF0000"}, {"blend": "Additive", "shader": "Particle"}]})"));
  MakeBox("Bare", {0, 0, 0});
  Step();
  // Two materials on TwoPass and the default for Bare make 2 + 1 = 3 draws. The indices below rely
  // on their order: TwoPass's list as written, then Bare.
  ASSERT_EQ(frame().meshes.size(), 3u);
  EXPECT_EQ(frame().meshes[0].material->color(), Color::red());
  EXPECT_EQ(frame().meshes[1].material->blendMode(), Engine::BlendMode::Additive);
  EXPECT_EQ(frame().meshes[2].material->name(), "Default-Material");

  // Code that colours a renderer without materials gets its own copy of the default.
  Engine::MeshRenderer* bare = Engine::GameObject::Find("Bare")->GetComponent<Engine::MeshRenderer>();
  // An empty material list still yields a material here. It has to be a copy: colouring the
  // default itself would turn every renderer without materials green, which the white check below
  // rules out.
  ASSERT_NE(bare->material(), nullptr);
  bare->material()->SetColor(Color::green());
  EXPECT_EQ(Engine::RenderComponent::defaultMaterial()->color(), Color::white());
  // frame() returns the last frame that ran, so the new colour shows only after another step.
  Step();
  EXPECT_EQ(frame().meshes[2].material->color(), Color::green());
}

TEST_F(MaterialTest, CopiesOfALiveObjectDrawWithItsMaterials) {
  Engine::MeshRenderer* original = MakeBox("Bar", {0, 0, 0});
  const Engine::MaterialPtr red = Engine::Material::Create("Red bar", Engine::ShaderKind::Unlit);
  // This material is made in code and no fields describe it, so the copy can have it only if
  // Instantiate carries the pointer over. The second half repeats the check with a material that
  // came from fields.
  original->SetSharedMaterial(red);
  const Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), red);

  Engine::MeshRenderer* described = MakeBox("Described", {0, 0, 0});
  ReadFields(*described, Json::parse(R"({"material": {"color": "#00FF00"}})"));
  const Engine::GameObject* second = Engine::Object::Instantiate(described->gameObject());
  EXPECT_EQ(second->GetComponent<Engine::MeshRenderer>()->sharedMaterial(), described->sharedMaterial());
}

TEST_F(MaterialTest, TexturePathsStayInsideTheResources) {
  Engine::LogCapture log;
  // One path climbs out of its folder, one starts at the root and one names a file that does not
  // exist. All give null; the log tells a refusal from a missing file, whose name appears with
  // .png added.
  for (const char* path : {"../scenes/Sandbox", "/etc/passwd", "RenderTest/Missing"}) {
    EXPECT_EQ(MaterialLibrary::LoadTexture(path), nullptr) << path;
  }
  EXPECT_TRUE(log.Contains("Texture path \"../scenes/Sandbox\" is refused"));
  EXPECT_TRUE(log.Contains("RenderTest/Missing.png"));

  // A texture that does load ends the test, so a loader that returned null for everything could
  // not pass.
  MaterialDescription description;
  description.texture = "RenderTest/Stripes";
  const Engine::MaterialPtr material = MaterialLibrary::Get(description);
  ASSERT_NE(material->mainTexture(), nullptr);
  EXPECT_EQ(material->mainTexture()->width(), 8);
}

TEST_F(MaterialTest, BadMaterialFieldsAreReported) {
  const struct {
    const char* fields;
    const char* bad;
  } cases[] = {{R"({"material": {"shader": "Glossy"}})", "Glossy"}, {R"({"material": {"filter": "Blurry"}})", "Blurry"}};
  for (const auto& c : cases) {
    Engine::MeshRenderer* renderer = MakeBox("A", {0, 0, 0});
    const Json fields = Json::parse(c.fields);
    // The reader is built by hand because ReadFields asserts that reading succeeds, and here it
    // has to fail.
    Engine::Reflector reader(fields, nullptr);
    renderer->Reflect(reader);
    EXPECT_TRUE(reader.failed()) << c.fields;
    // The message must quote the bad value itself, "Glossy" or "Blurry", so that it can be found
    // in the scene file.
    EXPECT_NE(reader.error().find(c.bad), std::string::npos) << reader.error();
  }
}

}  // namespace
}  // namespace RenderingTest
