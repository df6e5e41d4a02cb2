#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "skills/MindEaterBrain.h"
#include "skills/SkillScript.h"

namespace Engine {
class Rigidbody;
}

// Pulls the enemies of the aimed area toward the hero by forces while the brain plays, then hits
// them. A pulled body gets back the kinematic flag and velocity it had when the use ends.
class MindEaterBlackHole : public SkillScript {
 public:
  MindEaterBlackHole() { parking = {0, -5000, 0}; }
  void Reflect(Engine::Reflector& r) override;

  float suckingForce = 2.2f;
  float timeToPass1 = 0.1f;
  Engine::Ref<Engine::Transform> blackholeWaves;
  bool suckingEnemies = false;
  Engine::Vector3 targetPosition;
  bool didPass1 = false;
  bool didDeactivateBrain = false;
  MindEaterBrain brainDisplay{"blackhole"};

  // The pull one unit gets this frame: toward the hero, none when it stands on the hero.
  Engine::Vector3 PullOn(Engine::Vector3 unit) const;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  struct Pulled {
    Engine::Ref<Engine::Rigidbody> body;
    bool wasKinematic;
    Engine::Vector3 velocity;
  };
  void Pull();
  void Finish();
  void SetPlacementDepth(float z);
  void GiveBackBodies();
  std::vector<Pulled> pulled_;
};
