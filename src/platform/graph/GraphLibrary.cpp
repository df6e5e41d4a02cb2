/*
 * Finds graph definitions by name and keeps the outcome, good or bad, until Clear. Load asks the
 * cache first, then checks the name, then reads the file and hands its text to GraphLoader.
 */
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"
#include "platform/graph/GraphDefinition.h"

namespace Engine {

namespace {
std::unordered_map<std::string, std::shared_ptr<const GraphDefinition>>& Cache() {
  static std::unordered_map<std::string, std::shared_ptr<const GraphDefinition>> cache;
  return cache;
}
}  // namespace

std::string GraphLibrary::PathOf(const std::string& name) { return Application::contentPath() + "/graphs/" + name + ".json"; }

std::shared_ptr<const GraphDefinition> GraphLibrary::Load(const std::string& name) {
  // A kept null counts as a hit: a graph whose file was missing or broken stays null, without
  // another read, until Clear.
  if (auto it = Cache().find(name); it != Cache().end()) return it->second;
  const std::string source = "content/graphs/" + name + ".json";
  // Graph names come from scene files; they may not point outside the graphs folder.
  if (!Resources::IsSafePath(name)) {
    // A refusal is not cached, so each call with such a name logs again.
    Debug::LogError("Graph " + source + ": refused, the name leaves the graphs folder", "Graphs");
    return nullptr;
  }
  std::ifstream file(PathOf(name), std::ios::binary);
  if (!file) {
    Debug::LogError("Graph " + source + ": file not found", "Graphs");
    Cache()[name] = nullptr;
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  auto graph = GraphLoader::ParseText(text.str(), source, error);
  if (!graph) Debug::LogError(error, "Graphs");
  Cache()[name] = graph;  // a broken file is reported once, not once per object
  return graph;
}

// Definitions still held elsewhere live on through their shared pointers; the next Load of a name
// reads its file again.
void GraphLibrary::Clear() { Cache().clear(); }

}  // namespace Engine
