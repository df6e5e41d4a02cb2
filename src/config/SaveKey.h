#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Names under which the game keeps its state in the preference store (most under the profile
// prefix; "direct" keys as they stand), plus the labels of the legacy analytics collector.
struct SaveKey {
#define SAVE_KEY(name, text) inline static const std::string name = text;
#include "config/SaveKeyList.h"
#undef SAVE_KEY

  // Every field name with its text, in declaration order.
  static const std::vector<std::pair<std::string_view, std::string_view>>& all();

  // MAP_PREFIX + stage id + part, e.g. StageKey(3, MAP_MAIN_OBJECTIVE) == "_map3_objective0".
  static std::string StageKey(int stageId, const std::string& part);
  static std::string ArenaKey(int arenaId, const std::string& part);
};
