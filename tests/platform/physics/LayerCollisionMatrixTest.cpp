/*
 * Checks how LayerCollisionMatrix answers whether two layers collide: from the shipped data file,
 * after changes made in code, for broken input and when the file is missing. LayerOf turns layer
 * names into numbers and is handed to Load and Parse, so names in the data and names in the checks
 * resolve through the same table.
 */
#include "platform/base/Application.h"
#include "platform/physics/LayerCollisionMatrix.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/base/Log.h"

namespace Engine {
namespace {

// An unknown name gives -1, which Parse reports as an unknown layer and Collides answers with
// false.
int LayerOf(std::string_view name) {
  // std::less<> lets find compare a string_view directly, without building a std::string.
  static const std::map<std::string, int, std::less<>> kLayers = {
      {"Default", 0},      {"TransparentFX", 1}, {"Ignore Raycast", 2},  {"Water", 4},          {"UI", 5},
      {"BlueSide", 8},     {"RedSide", 9},       {"BlueStructures", 10}, {"RedStructures", 11}, {"Morto", 12},
      {"TriggerBlue", 13}, {"TriggerRed", 14},   {"TriggerBoth", 15},    {"Obstaculo", 16},     {"AI", 17},
      {"GUI", 18},         {"HUD", 26}};
  const auto it = kLayers.find(name);
  return it == kLayers.end() ? -1 : it->second;
}

std::string ContentDir() {
  return Engine::Application::DefaultContentPath();
}

TEST(LayerCollisionMatrixTest, ShippedMatrixKeepsTriggersOnUnitsAndOffEachOther) {
  // Has to exist before Load runs, or errors logged while loading would not be counted.
  LogCapture log;
  const LayerCollisionMatrix matrix = LayerCollisionMatrix::Load(ContentDir() + "/physics.json", LayerOf);
  EXPECT_EQ(log.CountAtLevel(LogLevel::Error), 0) << log.text();
  for (const char* trigger : {"TriggerBlue", "TriggerRed", "TriggerBoth"}) {
    SCOPED_TRACE(trigger);
    for (const char* unit : {"BlueSide", "RedSide", "BlueStructures", "RedStructures", "Morto", "Default"})
      EXPECT_TRUE(matrix.Collides(LayerOf(trigger), LayerOf(unit))) << unit;
    // The list holds the trigger layer itself, so pairs of a layer with itself are checked too.
    for (const char* other : {"TriggerBlue", "TriggerRed", "TriggerBoth", "GUI", "Obstaculo"})
      EXPECT_FALSE(matrix.Collides(LayerOf(trigger), LayerOf(other))) << other;
  }
  EXPECT_TRUE(matrix.Collides(LayerOf("BlueSide"), LayerOf("RedSide")));
}

TEST(LayerCollisionMatrixTest, MatrixIsSymmetricAndMasksFollow) {
  LayerCollisionMatrix matrix;
  EXPECT_EQ(matrix.CollisionMask(3), 0xFFFFFFFFu);
  matrix.SetCollides(3, 7, false);
  EXPECT_FALSE(matrix.Collides(7, 3));
  // Bit n of a mask stands for layer n: clearing 7 leaves 0xFFFFFF7F here, and the mirrored entry
  // leaves 0xFFFFFFF7 for layer 7.
  EXPECT_EQ(matrix.CollisionMask(3), ~(1u << 7));
  EXPECT_EQ(matrix.CollisionMask(7), ~(1u << 3));
  matrix.SetCollides(31, 31, false);
  EXPECT_FALSE(matrix.Collides(31, 31));
  EXPECT_FALSE(matrix.Collides(32, 0));  // no such layer
  EXPECT_FALSE(matrix.Collides(-1, 0));
  EXPECT_EQ(matrix.CollisionMask(40), 0u);
}

TEST(LayerCollisionMatrixTest, BrokenFilesNameTheSourceAndTheReason) {
  // Indexes in the reasons count from zero: in the fourth case pair 0 is valid and pair 1 fails on
  // "Purple".
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"{", "not valid JSON"},
      {"[]", "\"ignoredPairs\""},
      {R"({"ignoredPairs": [["BlueSide"]]})", "ignoredPairs[0] is not a pair"},
      {R"({"ignoredPairs": [["BlueSide", "RedSide"], ["BlueSide", "Purple"]]})",
       "ignoredPairs[1] names the unknown layer \"Purple\""},
      {R"({"ignoredPairs": [[1, 2]]})", "is not a pair of layer names"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(LayerCollisionMatrix::Parse(c.text, "test.json", LayerOf, error));
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(LayerCollisionMatrixTest, MissingFileFallsBackToEverythingColliding) {
  LogCapture log;
  const LayerCollisionMatrix matrix = LayerCollisionMatrix::Load("/nonexistent/physics.json", LayerOf);
  EXPECT_TRUE(log.Contains("/nonexistent/physics.json"));
  // The shipped matrix keeps this pair apart, so true can only come from the fallback.
  EXPECT_TRUE(matrix.Collides(LayerOf("TriggerBlue"), LayerOf("TriggerRed")));
}

}  // namespace
}  // namespace Engine
