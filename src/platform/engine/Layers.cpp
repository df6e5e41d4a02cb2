/*
 * Translates between layer names, numbers and bit masks through one table shared by the whole
 * program. The table starts with the built-in names, and its first use tries to load the content
 * file over them. Load replaces the names as a whole or not at all.
 */
#include "platform/engine/Layers.h"

#include <array>
#include <fstream>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {

namespace {

using LayerNames = std::array<std::string, LayerMask::kCount>;

// Kept equal to content/layers.json, so a run without the content folder still has the layers.
LayerNames BuiltInLayers() {
  // Numbers not set here stay empty, which means the layer has no name.
  LayerNames names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  names[8] = "BlueSide";
  names[9] = "RedSide";
  names[10] = "BlueStructures";
  names[11] = "RedStructures";
  names[12] = "Morto";
  names[13] = "TriggerBlue";
  names[14] = "TriggerRed";
  names[15] = "TriggerBoth";
  names[16] = "Obstaculo";
  names[17] = "AI";
  names[18] = "GUI";
  names[26] = "HUD";
  return names;
}

struct LayerTable {
  LayerNames names = BuiltInLayers();
  bool loaded = false;
};

// Constant by design: the layer names of the content folder, which a run only reads.
LayerTable& Table() {
  static LayerTable table;
  if (!table.loaded) {
    // Set before Load, because Load itself calls Table and would otherwise come back here without
    // end.
    table.loaded = true;
    LayerMask::Load(Application::contentPath() + "/layers.json");
  }
  return table;
}

}  // namespace

bool LayerMask::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Debug::LogWarning("Layer table " + path + " not found; using the built-in layers", "Layers");
    return false;
  }
  const Json document = ParseJson(in, path);
  if (document.is_discarded() || !document.contains("layers") || !document["layers"].is_object()) {
    Debug::LogError("Layer table " + path + " is not a valid layer file; using the built-in layers", "Layers");
    return false;
  }
  // Filled apart from the table in use, so a bad entry leaves that one untouched. Layers the file
  // does not list end up unnamed; they do not fall back to the built-in names.
  LayerNames names;
  for (const auto& [key, value] : document["layers"].items()) {
    int number = -1;
    try {
      // stoi throws on text that is not a number or is too large; number then stays -1 and is
      // rejected below.
      number = std::stoi(key);
    } catch (...) {
    }
    if (number < 0 || number >= kCount || !value.is_string()) {
      Debug::LogError("Layer table " + path + ": bad entry \"" + key + "\"; using the built-in layers", "Layers");
      return false;
    }
    names[number] = value.get<std::string>();
  }
  LayerTable& current = Table();
  current.names = names;
  return true;
}

int LayerMask::NameToLayer(std::string_view name) {
  const LayerNames& names = Table().names;
  for (int i = 0; i < kCount; ++i) {
    // Unnamed layers are passed over, so an empty name gives -1 and not the first gap.
    if (!names[i].empty() && names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Table().names[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // With the built-in names, "Water" (4) and "UI" (5) give 16 + 32 = 48. The shift is unsigned
    // because layer 31 uses the sign bit.
    if (layer >= 0) mask |= uint32_t(1) << layer;
  }
  return static_cast<int32_t>(mask);
}

}  // namespace Engine
