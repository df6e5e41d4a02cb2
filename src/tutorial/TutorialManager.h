#pragma once

#include "core/Singleton.h"

// The first-match tutorial. Its lessons complete it with their own issue; until then the
// tutorial match is played as it is, with the tutorial's team and map.
class TutorialManager : public Vantiry::Singleton<TutorialManager> {
 public:
  void AwakeTutorial();
  bool awakened() const { return awakened_; }

 private:
  bool awakened_ = false;
};
