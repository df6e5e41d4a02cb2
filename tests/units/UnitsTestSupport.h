#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/graph/BehaviourGraph.h"
#include "support/GameFixture.h"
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

// The game (GameFixture) with the physics step and no match services.
class UnitsFixture : public GameFixture {
 protected:
  void SetUp() override;
  void AddSubsystems(Engine::EngineLoop& loop) override;

  // A unit on a side layer, tagged, with the small unit graph below; not awakened yet.
  AttributesController* MakeUnit(const std::string& name, const std::string& tag, const std::string& layer);
  AttributesController* MakeAwakeUnit(const std::string& name, const std::string& tag, const std::string& layer);
};

// The graph contract of a unit, with a death state that sets "isDead".
extern const char* const kUnitGraph;

}  // namespace UnitsTest
