#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

class MindEaterBrain;

// A lasting area around the hero whose effects the framework gives to each unit entering it and
// takes back from each leaving one: the hero is released after `timeToPass1`, the area ends after
// its duration + 0.5 s. Each accepted unit entering wears the next marker of the pool on its
// PivotTop; the index survives from use to use, and a missing entry stops further markers.
class MindEaterLastingArea : public SkillScript {
 public:
  MindEaterLastingArea() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;

  void SetTarget(Engine::Transform* unit);
  void UnsetTarget(Engine::Transform* unit);

  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  bool didPass2 = false;
  bool didPass3 = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

  // The pool, its stored scale and its next index, under each script's own field names.
  virtual std::vector<Engine::Ref<Engine::Transform>>& markers() = 0;
  virtual Engine::Vector3& markerScale() = 0;
  virtual int& markerIndex() = 0;
  virtual bool Accepts(const Engine::GameObject& unit) const = 0;
  virtual float AreaDuration() const = 0;
  // The brain display, for the scripts that have one.
  virtual MindEaterBrain* brain() { return nullptr; }
  virtual void OnAreaStart() {}
  virtual void OnRelease() {}
  virtual void OnAreaEnd() {}

 private:
  void PutBack(Engine::Transform* marker);
};
