#pragma once

#include <array>
#include <vector>

#include "network/skills/NetSkillScript.h"
#include "platform/base/Vector.h"

// The Sunbird's wall of fire on a networked device: five shots leave the hero 0.1 s apart for
// their landing points, each landing raises a fire column and fades in a burnt floor, the level's
// duration later the columns sink by playing their clip backwards, and the floors fade out before
// the end. The cooldown call is made at activation.
class NetPhoenixFirewall : public NetSkillScript {
 public:
  static constexpr int kShots = 5;
  static constexpr const char* kFireClip = "firewall_fireplace";

  NetPhoenixFirewall();
  void Reflect(Engine::Reflector& r) override;

  void SkillPass1();
  void DoShot();
  void DeactiveShot(int index);
  void RemoveWall();
  // The wall's end once it is going down; also called by the script itself when its columns have
  // sunk after the last "RemoveWall".
  void DismissFireplace();
  void FinishSkill();
  // No caller: the frame step raises the same flag at timeToFinish.
  void Finished();
  void WallSunk();

  std::vector<float> duration;
  bool didIt = false;
  std::array<bool, kShots> didShots{};
  bool dismissWall = false;
  bool burning = false;
  std::vector<Engine::Ref<Engine::Transform>> targets, trails, shots, fireplace, burnFloor;
  int shotIndex = 0;
  float speed = 12;
  float minDistance = 0.3f;
  float timeToPass1 = 0.5f;
  bool didPass1 = false;
  float timeToFinish = 1.3f;
  bool didFinish = false;
  float timeToSkill = 0;

 protected:
  void OnStartMe() override;
  void OnActivate() override;
  void Step() override;
  void OnReset() override;

 private:
  void FlyShots();
  void ParkShot(int index);
  void PlayFire(Engine::Transform* fire, float clipSpeed, bool fromEnd);
  void Fade(Engine::Transform* floor, float to, float delay);
  Engine::Transform* At(const std::vector<Engine::Ref<Engine::Transform>>& list, int index) const;
  void ParkEach(const std::vector<Engine::Ref<Engine::Transform>>& list) const;
  float SinkTime() const;
};
