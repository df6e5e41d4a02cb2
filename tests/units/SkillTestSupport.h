#pragma once

#include <string>
#include <vector>

#include "UnitsTestSupport.h"
#include "platform/engine/GameObject.h"
#include "units/Skill.h"
#include "units/SkillController.h"
#include "units/SkillEffect.h"
#include "units/SkillPosition.h"
#include "units/SkillTargets.h"

namespace UnitsTest {

// A hero graph with the skill states: taps go to anticipation, a confirmed aim to "Skill".
extern const char* const kSkillHeroGraph;

// Records the messages a skill script receives.
class RecordingScript : public Engine::Behaviour {
 public:
  void StartMe() { messages.push_back("StartMe"); }
  void ActivateSkill(int index) { messages.push_back("ActivateSkill " + std::to_string(index)); }
  void ResetScript() { messages.push_back("ResetScript"); }
  void SetTarget(Engine::Transform*) { messages.push_back("SetTarget"); }
  void UnsetTarget(Engine::Transform*) { messages.push_back("UnsetTarget"); }
  std::vector<std::string> messages;
};

struct SkillParts {
  Engine::GameObject* root = nullptr;
  Skill* skill = nullptr;
  SkillPosition* position = nullptr;
  SkillTargets* targets = nullptr;
  SkillEffect* effect = nullptr;
  RecordingScript* script = nullptr;
};

class SkillFixture : public UnitsFixture {
 protected:
  void SetUp() override;
  // root > skill object (Skill, RecordingScript) > "Aim" (SkillPosition, SkillTargets) and
  // "Effects/Effect" (one SkillEffect, configured by `configure` before creation).
  SkillParts MakeSkill(Skill::typePosition type, const std::function<void(SkillEffect&)>& configure = {});
  // A hero on `layer` with the skill graph and a skill controller; not awakened.
  AttributesController* MakeHero(const std::string& name, const std::string& layer);
  SkillController* Controller(AttributesController* hero) { return hero->GetComponent<SkillController>(); }
};

}  // namespace UnitsTest
