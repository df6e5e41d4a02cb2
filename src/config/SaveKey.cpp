/*
 * Lists the save keys by expanding SaveKeyList.h a second time, so names and texts match the
 * fields in SaveKey, and builds per-stage and per-arena keys.
 */
#include "config/SaveKey.h"

const std::vector<std::pair<std::string_view, std::string_view>>& SaveKey::all() {
  static const std::vector<std::pair<std::string_view, std::string_view>> kAll = {
#define SAVE_KEY(name, text) {#name, text},
#include "config/SaveKeyList.h"
#undef SAVE_KEY
  };
  return kAll;
}

std::string SaveKey::StageKey(int stageId, const std::string& part) {
  return MAP_PREFIX + std::to_string(stageId) + part;
}

std::string SaveKey::ArenaKey(int arenaId, const std::string& part) {
  return ARENA_PREFIX + std::to_string(arenaId) + part;
}
