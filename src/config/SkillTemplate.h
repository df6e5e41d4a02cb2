#pragma once

#include <string>

#include "platform/base/Geometry.h"

// One skill line of the older hero card.
struct SkillTemplate {
  Engine::Rect sPicture;
  std::string sName;
  std::string sDescription;
  int sLevel = 0;
};
