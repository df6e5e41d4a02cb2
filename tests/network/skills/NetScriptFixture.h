#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "network/NetFixtures.h"
#include "network/NetSkill.h"
#include "network/skills/NetSkillScript.h"
#include "platform/base/Log.h"
#include "platform/base/Vector.h"
#include "platform/engine/GameObject.h"

namespace Engine {
class Animation;
class AudioSource;
class RenderComponent;
}  // namespace Engine
class NetAttributesController;

// The networked skill scripts' tests: a networked hero wearing the model of its hero's template
// (its "Graphics" with the clips and effect children the scripts find by path, its anchors, skins
// and "skillTarget"), whose graph activates the current skill in its "Skill" state as the heroes'
// graphs do; a skill object with its aiming child, its effects and a script; the sound service; and
// a clock counted from the activation.
namespace NetTest {

class NetScriptFixture : public NetworkFixture {
 protected:
  void SetUp() override;

  struct HeroOptions {
    std::string model = "";  // the hero template whose model the unit wears ("Heroes/08RedStorm")
    std::string name = "NetHero";
    bool isPlayer = true;
    std::string layer = "BlueSide";
    Engine::Vector3 at{};
  };
  NetAttributesController* MakeHero(const HeroOptions& options);
  // A unit of `layer` standing at `at`, with a body the skills' volumes meet, a "Graphics" child
  // and a sound source of its own.
  NetAttributesController* MakeEnemy(const std::string& name, Engine::Vector3 at, const std::string& layer = "RedSide");

  // A skill object holding `Script`, learned at level 1 in slot `slot` of `hero`; `editor` fills
  // the script's editor data and the skill's sounds before the slot starts the script.
  template <typename Script>
  Script* Equip(NetAttributesController& hero, int slot, const SkillOptions& options,
                const std::function<void(Script&, NetSkill&)>& editor = {}) {
    NetSkill* skill = MakeSkill(options);
    auto* script = skill->gameObject()->AddComponent<Script>();
    if (editor) editor(*script, *skill);
    Learn(hero, *skill, slot);
    return script;
  }
  // The slot's use as the networked side starts it: NetSkill.indexSkill written as UseSkill
  // writes it, then ActivateSkill as the graph calls it. The clock of StepTo starts here.
  void Activate(NetSkillScript& script, int slot);
  // The whole path, under the server role: NetSkillController.UseSkill(slot), then `aim` (the
  // aiming entry point that finishes the anticipation), and frames until the graph's "Skill" state
  // has activated the script. False when it did not within a second.
  bool UseThroughTheGraph(NetAttributesController& hero, int slot, NetSkillScript& script,
                          const std::function<void(NetSkill&)>& aim);
  // Frames until `seconds` after the last activation.
  void StepTo(float seconds);
  float elapsed() const { return static_cast<float>(elapsedFrames_) / 60.0f; }

  // An effect object with a renderer, under `parent` when given.
  static Engine::GameObject* Effect(const std::string& name, Engine::Transform* parent = nullptr);
  // An animation with the clips `clips` (each one second long) on `object`.
  static Engine::Animation* Clips(Engine::GameObject& object, std::initializer_list<const char*> clips);
  static Engine::RenderComponent* RendererOf(Engine::GameObject* object);
  static Engine::AudioSource* AimSourceOf(NetSkill& skill);
  // A one-shot tone for NetSkill.sounds.
  static std::string Tone(int hertz) { return "tone:" + std::to_string(hertz) + ":0.2"; }
  // Whether `source` plays sound `index` of the skill's list.
  static bool Playing(const NetSkill& skill, Engine::AudioSource* source, int index);

  Engine::LogCapture log_;

 private:
  void Learn(NetAttributesController& hero, NetSkill& skill, int slot);
  int elapsedFrames_ = 0;
};

}  // namespace NetTest
