#pragma once

#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

// The Orc's rage on a networked device: the model grows by a set proportion and wears the rage
// material of its skin for the level's time, then shrinks back. A reset during a growth or shrink
// holds the model at its standard size.
class NetOrcPossession : public NetSkillScript {
 public:
  static constexpr const char* RAGE = "rage";
  static constexpr const char* UPDATE_SCALE = "UpdateScale";
  static constexpr const char* FINISHED = "Finished";

  NetOrcPossession();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void UpdateScale(Engine::Vector3 scale);
  void SkillPass2();
  void Finished();

  Engine::Ref<Engine::GameObject> FX;
  std::vector<float> timeToFinish;
  float effectScallingTime = 0.5f, effectScallingProportion = 1.3f;
  std::vector<Engine::MaterialPtr> effectTexture;
  Engine::Vector3 standardScale = Engine::Vector3::one();
  Engine::MaterialPtr standardTexture;
  Engine::Ref<Engine::Transform> heroGraphicsPart;
  float timeToSkill = 0;
  bool did = false, reseted = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnIdleReset() override;
  void OnReset() override;

 private:
  void Wear(const Engine::MaterialPtr& material);
  void ShowEffect();
  std::vector<Engine::MaterialDescription> effectTextureDescriptions_;
};
