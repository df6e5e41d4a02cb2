#pragma once

#include "core/Singleton.h"

// The hints of the first campaign stages after the tutorial, fed by the player's first hero.
// The hint panels complete it with their own issue; until then it counts what it heard.
class PosTutorialManager : public Vantiry::Singleton<PosTutorialManager> {
 public:
  void OnLevelUp(int level);
  void OnReceiveDamage(int damage);

  int lastLevel() const { return lastLevel_; }
  int damageReports() const { return damageReports_; }

 private:
  int lastLevel_ = 0;
  int damageReports_ = 0;
};
