// The fifteen heroes side by side ("HeroLineup", made by scripts/make-unit-models) as the game draws
// them in a window: each stands where the scene puts it, drawn apart from the ground, in colours of
// its own, and the side rings under them show both sides.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Json.h"
#include "platform/render/Image.h"
#include "support/WindowedGameRun.h"

namespace {

constexpr float kPi = 3.14159265f;

struct Box {
  int left, top, right, bottom;  // pixels from the top left
};

// Where the lineup's camera sees a hero standing at `position`: the box around its body, from its
// knees to its head, from the scene's camera (pitched down, no yaw) and field of view.
Box BodyOnScreen(const Engine::Json& scene, const Engine::Json& position, int width, int height) {
  const Engine::Json* camera = nullptr;
  for (const Engine::Json& object : scene["objects"])
    if (object.value("name", std::string()) == "Main Camera") camera = &object;
  EXPECT_NE(camera, nullptr);
  const Engine::Json& eye = (*camera)["transform"]["position"];
  const float pitch = (*camera)["transform"]["rotation"][0].get<float>() * kPi / 180;
  const float fov = (*camera)["components"][0]["fields"]["fieldOfView"].get<float>() * kPi / 180;
  const float pixelsPerUnit = static_cast<float>(height) / 2 / std::tan(fov / 2);
  const auto project = [&](float x, float y, float z, float* sx, float* sy) {
    const float dx = x - eye[0].get<float>(), dy = y - eye[1].get<float>(), dz = z - eye[2].get<float>();
    const float depth = -dy * std::sin(pitch) + dz * std::cos(pitch);
    const float up = dy * std::cos(pitch) + dz * std::sin(pitch);
    *sx = static_cast<float>(width) / 2 + dx / depth * pixelsPerUnit;
    *sy = static_cast<float>(height) / 2 - up / depth * pixelsPerUnit;
  };
  const float x = position[0].get<float>(), z = position[2].get<float>();
  float left, top, right, bottom;
  project(x - 0.3f, 1.6f, z, &left, &top);
  project(x + 0.3f, 0.5f, z, &right, &bottom);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
}

bool Grass(Engine::Color32 c) { return c.g > c.r + 20 && c.g > c.b + 40; }

// The share of a box's pixels in each of 64 colour bins (four steps a channel), grass left out;
// and how many pixels were not grass.
struct Colours {
  std::array<float, 64> share{};
  int drawn = 0;
};

Colours ColoursIn(const Engine::Image& image, const Box& box) {
  Colours colours;
  for (int y = std::max(box.top, 0); y < std::min(box.bottom, image.height); ++y) {
    for (int x = std::max(box.left, 0); x < std::min(box.right, image.width); ++x) {
      const Engine::Color32 c = image.At(x, image.height - 1 - y);
      if (Grass(c)) continue;
      ++colours.share[(c.r / 64) * 16 + (c.g / 64) * 4 + c.b / 64];
      ++colours.drawn;
    }
  }
  for (float& share : colours.share) share /= static_cast<float>(std::max(colours.drawn, 1));
  return colours;
}

float Difference(const Colours& a, const Colours& b) {
  float sum = 0;
  for (size_t i = 0; i < a.share.size(); ++i) sum += std::abs(a.share[i] - b.share[i]);
  return sum;
}

TEST(HeroLineupScreenshotTest, FifteenHeroesStandApartInColoursOfTheirOwnOnBothSidesRings) {
  const std::string missing = TestSupport::WindowedGameRun::MissingPart();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const char* content = std::getenv("BRIGHTMARCH_CONTENT_DIR");
  ASSERT_NE(content, nullptr);
  std::ifstream file(std::filesystem::path(content) / "scenes" / "HeroLineup.json");
  const Engine::Json scene = Engine::ParseJson(file, "HeroLineup.json");
  Engine::Json units;
  for (const Engine::Json& object : scene["objects"])
    if (object.value("name", std::string()) == "UnitSpawner") units = object["components"][0]["fields"]["units"];
  ASSERT_EQ(units.size(), 15u);

  const TestSupport::WindowedGameRun run("lineup");
  const std::filesystem::path shot = run.dir / "lineup.png";
  ASSERT_TRUE(run.Run("--fixed-step --frames 60 --scene HeroLineup --screenshot '" + shot.string() + "'")) << "see "
                                                                                                            << run.log();
  std::string error;
  const auto image = Engine::ReadPng(shot.string(), &error);
  ASSERT_TRUE(image) << error;

  std::vector<Colours> heroes;
  for (const Engine::Json& unit : units) {
    heroes.push_back(ColoursIn(*image, BodyOnScreen(scene, unit["position"], image->width, image->height)));
    // A hero whose model is missing leaves the grass showing where it stands.
    EXPECT_GT(heroes.back().drawn, 300) << unit["unit"].get<std::string>();
  }
  // No two heroes are drawn in the same colours: a shared fallback model or material would be.
  for (size_t i = 0; i < heroes.size(); ++i)
    for (size_t j = i + 1; j < heroes.size(); ++j)
      EXPECT_GT(Difference(heroes[i], heroes[j]), 0.35f) << "(" << Difference(heroes[i], heroes[j]) << ") "
          << units[i]["unit"].get<std::string>() << " and " << units[j]["unit"].get<std::string>();

  int blue = 0, red = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const Engine::Color32 c = image->At(x, y);
      blue += c.b > 180 && c.r < 110 && c.g < 170;
      red += c.r > 180 && c.g < 90 && c.b < 90;
    }
  }
  EXPECT_GT(blue, 500);
  EXPECT_GT(red, 500);
  std::filesystem::remove_all(run.dir);
}

}  // namespace
