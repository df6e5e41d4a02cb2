#pragma once

#include <array>
#include <vector>

#include "platform/base/Vector.h"
#include "skills/SkillScript.h"

// Five fire shots, each landing on its spot of a wall of fire: a fire and a scorch mark there,
// burning for the level's duration; the wall's area is live until the skill object is parked.
class PhoenixFirewall : public SkillScript {
 public:
  static constexpr const char* ACTIVATE = "Activate";
  static constexpr const char* DEACTIVATE = "Deactivate";
  static constexpr int kShots = 5;
  static constexpr const char* kFireClip = "firewall_fireplace";

  PhoenixFirewall() { parking = disposePosition; }
  void Reflect(Engine::Reflector& r) override;
  void Update() override;

  void SkillPass1();
  void Finished();
  void DoShot();
  void DeactiveShot(int index);
  void RemoveWall();
  void DismissFireplace();
  void FinishSkill();

  int skillIndex = -1;
  Engine::Vector3 disposePosition{0, -5000, 0};
  std::vector<float> duration;
  std::vector<Engine::Ref<Engine::Transform>> shots, targets, fireplace, burnFloor, trails;
  std::array<bool, kShots> didShots{};
  int shotIndex = 0;
  float speed = 12;
  float minDistance = 0.3f;
  bool didIt = false;
  bool dismissWall = false;
  float timeToPass1 = 0.5f;
  float timeToFinish = 1.3f;
  bool didPass1 = false;
  bool didFinished = false;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void OnRunning() override;
  void OnReset() override;

 private:
  void FlyShots();
  void ParkShot(int index);
  void PlayFire(Engine::Transform* fire, float speed);
  static void Fade(Engine::Transform* mark, float from, float to, float delay);
  static void Park(const std::vector<Engine::Ref<Engine::Transform>>& objects, Engine::Vector3 at);
  Engine::Transform* At(const std::vector<Engine::Ref<Engine::Transform>>& list, int index) const;
};
