#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/BehaviourGraph.h"
#include "units/AttributesController.h"
#include "units/SkillSlots.h"

namespace UnitsTest {

// Four plain skill slots, as the skill controller will keep them.
class FakeSkillSlots : public SkillSlots {
 public:
  int level(int slot) const override { return levels[slot]; }
  int maxLevel(int) const override { return 8; }
  SkillSlotState state(int slot) const override { return states[slot]; }
  void SetState(int slot, SkillSlotState s) override { states[slot] = s; }
  bool inGray(int slot) const override { return gray[slot]; }
  void Grayscale(int slot, bool g) override { gray[slot] = g; }
  bool CheckLevelUp(int slot) const override { return canLevel[slot]; }
  void LevelUpSkill(int slot) override {
    ++levels[slot];
    if (owner) --owner->skillPoints;
  }
  Engine::GameObject* skill(int) const override { return nullptr; }
  void StartSkillController() override {}
  int levels[4] = {1, 1, 1, 1};
  SkillSlotState states[4] = {};
  bool gray[4] = {};
  bool canLevel[4] = {};
  AttributesController* owner = nullptr;  // spends its skill points when set
};

// A clean engine with the physics step, the unit types registered and no match services.
class UnitsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A unit on a side layer, tagged, with the small unit graph below; not awakened yet.
  AttributesController* MakeUnit(const std::string& name, const std::string& tag, const std::string& layer);
  AttributesController* MakeAwakeUnit(const std::string& name, const std::string& tag, const std::string& layer);

  std::unique_ptr<Engine::EngineLoop> loop_;
};

// The graph contract of a unit, with a death state that sets "isDead".
extern const char* const kUnitGraph;

}  // namespace UnitsTest
