#pragma once

#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"

class AttributesController;
class SkillController;

// Shows a hero's four skills at their top levels: on its `firstCastFrame`-th frame it casts slot
// castOrder[0], and slot castOrder[i] castTimes[i] seconds after that, each aimed at `aimPoint`
// and at the enemy nearest to it, and logs each cast. The first cast is counted in frames and has
// a lasting effect, so a frame shortly after it shows the effect whatever the frame rate.
class SkillShowcase : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  int firstCastFrame = 100;
  std::vector<float> castTimes{0.0f, 5.0f, 10.0f, 15.0f};
  std::vector<int> castOrder{0, 1, 2, 3};
  Engine::Vector3 aimPoint{4, 0, 0};
  std::vector<int> levels{8, 8, 8, 6};

 private:
  void TopLevels(SkillController& skills);
  void Cast(SkillController& skills, int slot);
  AttributesController* NearestEnemy(const AttributesController& hero) const;

  int frames_ = 0;
  float sinceFirst_ = 0;
  size_t nextCast_ = 0;
  bool leveled_ = false;
};
