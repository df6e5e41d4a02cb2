#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

// The Sunbird's aura on a networked device: the cast clip and burst, a flame-bird pair on every
// ally the server names, and at the end of the boost the flames fade, the named heroes' hit points
// come back to their base maximum and the caster's skin returns; the use ends half a second later.
// The cooldown call is made at activation; no step lets the graph leave "Skill" by itself.
class NetPhoenixFlameOfHope : public NetSkillScript {
 public:
  NetPhoenixFlameOfHope();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  // The trigger volume's messages: the server decides the targets, so these do nothing.
  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);
  // The network layer's hooks for an ally entering and leaving the flame.
  void SetTargetClient(Engine::Transform* unit);
  void UnsetTargetClient(Engine::Transform* unit);
  void Debuff();
  void DeactiveBirds();

  std::vector<float> buffDuration;
  Engine::Ref<Engine::Animation> explosion;
  Engine::Ref<Engine::Transform> effect;
  std::vector<Engine::MaterialPtr> effectTexture;  // unread here, kept for the editor
  Engine::MaterialPtr standardTexture;
  std::vector<Engine::Ref<Engine::Transform>> FXTargets, FX2Targets;
  int fxIndex = 0;
  std::vector<Engine::Ref<Engine::Transform>> lstHeroes;
  Engine::Ref<NetAttributesController> affectedAtt;
  float timeToPass1 = 0.25f;
  float timeToPass2 = 0.5f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didDebuff = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  bool Listed(const Engine::Transform* unit) const;
  // The unit's networked attributes; null, with a log line, when it has none.
  NetAttributesController* AttributesOf(Engine::Transform* unit, const char* hook) const;
  // Hit points above the base maximum come down to it, the bar shown against the buffed maximum.
  void CutBack(NetAttributesController* unit);
  void WearStandard();
  void ParkSkill();
  std::vector<Engine::MaterialDescription> effectTextureDescriptions_;
};
