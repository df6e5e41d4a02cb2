/*
 * Adds the "kill" and "heroView" steps to scripted runs. A reader checks the JSON entry and builds
 * the step, or returns null with the error text for the script's author; the step's Run later does
 * its work in one go and returns Done. Names of units are resolved in Run, not while reading, so
 * they refer to the scene as it stands when the step's turn comes.
 */
#include "flow/MatchScriptSteps.h"

#include <memory>
#include <optional>
#include <string>

#include "flow/HeroViewWatch.h"
#include "flow/SceneInitializer.h"
#include "platform/base/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/script/ScriptSteps.h"
#include "platform/script/ScriptTarget.h"
#include "units/AttributesController.h"

namespace {

using Status = Engine::ScriptStep::Status;

// A unit on the object itself wins over one below it. Null is accepted, so a failed lookup can be
// passed straight in.
AttributesController* UnitOf(Engine::GameObject* object) {
  if (!object) return nullptr;
  if (auto* unit = object->GetComponent<AttributesController>()) return unit;
  return object->GetComponentInChildren<AttributesController>();
}

// "red hero 2": entry 1 of the bootstrap's red list; none for any other text.
std::optional<std::pair<bool, size_t>> TeamHero(const std::string& name) {
  for (const bool blue : {true, false}) {
    const std::string prefix = blue ? "blue hero " : "red hero ";
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string number = name.substr(prefix.size());
    // Only one or two digits pass, so std::stoi can neither throw nor overflow: "red hero 2x" and
    // "red hero 100" are no team heroes.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos || number.size() > 2) return std::nullopt;
    const int slot = std::stoi(number);
    // Slot 0 would become -1 and wrap to a huge size_t.
    if (slot < 1) return std::nullopt;
    return std::make_pair(blue, static_cast<size_t>(slot - 1));
  }
  return std::nullopt;
}

// A well-formed team name never falls back to the object search: with three red heroes, "red hero
// 4" gives null. A malformed one such as "red hero 0" is searched for as an object name.
AttributesController* FindUnit(const std::string& name) {
  if (const auto hero = TeamHero(name)) {
    SceneInitializer* scene = SceneInitializer::instance();
    if (!scene) return nullptr;
    const auto& team = hero->first ? scene->Heroes01 : scene->Heroes02;
    return hero->second < team.size() ? UnitOf(team[hero->second].get()) : nullptr;
  }
  return UnitOf(Engine::FindScriptTarget(name));
}

AttributesController* FirstBlueHero() {
  SceneInitializer* scene = SceneInitializer::instance();
  if (!scene || scene->Heroes01.empty()) return nullptr;
  return UnitOf(scene->Heroes01.front().get());
}

class KillStep final : public Engine::ScriptStep {
 public:
  explicit KillStep(std::string target) : target_(std::move(target)) {}
  Status Run(Engine::ScriptContext& context) override {
    AttributesController* unit = FindUnit(target_);
    if (!unit || unit->hpCurrent < 1) {
      context.Report("no living unit \"" + target_ + "\" to kill");
      return Status::Done;
    }
    // Twice the unit's whole health, past armour and invincibility, so no damage factor can spare it.
    const int blow = -2 * (unit->hpMax + unit->hpMaxBuff) - 1;
    unit->SetCurrentHealth(blow, true, true, FirstBlueHero());
    return Status::Done;
  }

 private:
  std::string target_;
};

std::unique_ptr<Engine::ScriptStep> ReadKill(const Engine::Json& entry, std::string& error) {
  auto name = Engine::ReadTargetName(entry, "kill", error);
  return name ? std::make_unique<KillStep>(std::move(*name)) : nullptr;
}

// "heroView": N logs how the camera shows the player's hero once a second for the next N seconds of
// game time, while the script goes on.
class HeroViewStep final : public Engine::ScriptStep {
 public:
  explicit HeroViewStep(int seconds) : seconds_(seconds) {}
  Status Run(Engine::ScriptContext&) override {
    Engine::GameObject::Create("HeroViewWatch")->AddComponent<HeroViewWatch>()->secondsLeft = seconds_;
    return Status::Done;
  }

 private:
  int seconds_;
};

std::unique_ptr<Engine::ScriptStep> ReadHeroView(const Engine::Json& entry, std::string& error) {
  const Engine::Json& value = entry["heroView"];
  // The type is tested first, so get<int>() reads nothing but an integer; 0, 3601 and a quoted
  // "10" are all refused.
  if (!value.is_number_integer() || value.get<int>() < 1 || value.get<int>() > 3600) {
    error = "\"heroView\" takes a number of seconds from 1 to 3600";
    return nullptr;
  }
  return std::make_unique<HeroViewStep>(value.get<int>());
}

}  // namespace

// Each name registered here must match the key its reader looks up in the entry.
void RegisterMatchScriptSteps() {
  Engine::ScriptSteps::Register({"kill", ReadKill, {}, false});
  Engine::ScriptSteps::Register({"heroView", ReadHeroView, {}, false});
}
