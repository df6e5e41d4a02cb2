#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"
#include "skills/SkillScript.h"

// The rage both the Orc's Possession and the Barbarian's Berserk are: the model grows and wears
// the rage material of its skin, the hero is buffed and released at full size, and after the
// level's time it shrinks back and the buff ends. Any end restores scale and material exactly.
class RageScaling : public SkillScript {
 public:
  // The effect joins the placement child before the growing places the skill.
  RageScaling() { placeOnStart = false; }
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void SkillPass2();
  void UpdateScale(Engine::Vector3 v);
  void Finished();

  Engine::Ref<Engine::GameObject> FX;
  std::vector<float> timeToFinish;
  float effectScallingTime = 0.5f;
  float effectScallingProportion = 1.3f;
  Engine::Vector3 standardScale{1, 1, 1};
  Engine::MaterialPtr standardTexture;
  std::vector<Engine::MaterialPtr> effectTexture;
  bool did = false;
  Engine::Ref<Engine::Transform> heroGraphics;
  bool reseted = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

  // What the two rages do differently, at their moments.
  virtual void OnStartRage() {}
  virtual void OnGrowing() {}
  virtual void OnShrinking() {}
  virtual void OnFinished() {}
  // Where the placement child goes at the end, before the skill object is parked.
  Engine::Vector3 placementEndPoint = kParking;

 private:
  void WearMaterial(const Engine::MaterialPtr& material);
  std::vector<Engine::MaterialDescription> effectTextureDescriptions_;
};
