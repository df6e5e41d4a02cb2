#pragma once

#include "skills/MindEaterHiveMind.h"

// The R77's ally area: Hive Mind without the brain display, with an aura shown while it stands.
class R77Empower : public MindEaterHiveMind {
 public:
  void Reflect(Engine::Reflector& r) override;

  Engine::Ref<Engine::GameObject> m_auraEffect;

 protected:
  void OnStartMe() override;
  MindEaterBrain* brain() override { return nullptr; }
  void OnRelease() override;
  void OnAreaEnd() override;
};
