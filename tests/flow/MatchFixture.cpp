/*
 * Gets a test into a running match without the menus. SetUp fills the stage and arena tables that
 * UseStage and UseArena look ids up in, so it has to run first. Heroes and levels go through the
 * live profile, and StartMatch then loads the scene and runs frames until the log shows the clock
 * started.
 */
#include "MatchFixture.h"

#include "config/ArenaInfoLoader.h"
#include "config/MapInformation.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "flow/SceneInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "units/AttributesController.h"

void MatchFixture::SetUp() {
  FlowFixture::SetUp();
  ASSERT_TRUE(MapInformation::LoadStages(false));
  ASSERT_TRUE(ArenaInfoLoader::LoadArenas(false));
  LiveProfile();
}

void MatchFixture::UseStage(int id) {
  // The id is narrowed to int8_t for the lookup, so it has to lie within -128 to 127. Find gives a
  // pointer to a stored pointer, and both levels are tested before use.
  const MapInformation::StagePtr* stage = MapInformation::campaining.Find(static_cast<int8_t>(id));
  ASSERT_TRUE(stage && *stage) << "no stage " << id;
  (*stage)->LoadMap();
}

void MatchFixture::UseArena(int id) {
  const MapInformation::ArenaPtr* arena = MapInformation::arenas.Find(static_cast<int8_t>(id));
  ASSERT_TRUE(arena && *arena) << "no arena " << id;
  (*arena)->ToStage().LoadMap();
}

void MatchFixture::ChooseHeroes(const std::vector<int>& numbers) {
  const std::string* keys[] = {&SaveKey::PLAYER_HERO_1, &SaveKey::PLAYER_HERO_2, &SaveKey::PLAYER_HERO_3};
  // Position picks the key: {7, 3} stores 7 under PLAYER_HERO_1 and 3 under PLAYER_HERO_2, leaves
  // PLAYER_HERO_3 as it was, and a fourth number would be ignored.
  for (size_t i = 0; i < numbers.size() && i < 3; ++i) LiveProfile().Save(*keys[i], numbers[i], true);
}

void MatchFixture::SaveLevel(const std::string& unitName, int level) {
  LiveProfile().Save(unitName + SaveKey::HERO_CURRENT_LEVEL, level, true);
}

bool MatchFixture::StartMatch(int maxFrames) {
  Engine::SceneManager::LoadScene("InitialScene");
  return FramesUntil([this] { return log_->Contains("Match started:"); }, maxFrames);
}

SceneInitializer& MatchFixture::Scene() { return *SceneInitializer::instance(); }

AttributesController* MatchFixture::Unit(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetComponent<AttributesController>() : nullptr;
}

std::vector<AttributesController*> MatchFixture::Minions(bool red) {
  std::vector<AttributesController*> minions;
  for (auto* unit : Engine::Object::FindObjectsOfType<AttributesController>()) {
    if (unit->gameObject()->name() == (red ? "MinionRed" : "MinionBlue")) minions.push_back(unit);
  }
  return minions;
}
