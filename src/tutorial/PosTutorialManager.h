#pragma once

#include "core/Singleton.h"

// The hints of the first campaign stages after the tutorial, fed by the player's first hero.
// The hint panels complete it with their own issue; until then it counts what it heard.
class PosTutorialManager : public Vantiry::Singleton<PosTutorialManager> {
 public:
  void OnLevelUp(int level);
  void OnReceiveDamage(int damage);
  // The player's hero is fighting alone against a crowd, or no longer; repeats change nothing.
  void Alone(bool alone);

  int lastLevel() const { return lastLevel_; }
  int damageReports() const { return damageReports_; }
  bool alone() const { return alone_; }

 private:
  int lastLevel_ = 0;
  int damageReports_ = 0;
  bool alone_ = false;
};
