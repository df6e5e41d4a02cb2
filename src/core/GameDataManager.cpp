/*
 * Turns the JSON text assets of one resource folder into objects of registered classes and hands
 * them out by run-time type. A lookup passes through PreLoad, which loads the folder if that has
 * not been tried yet, and then searches a map keyed by type_index. Classes have to be registered
 * before the load, because an asset naming an unknown class is logged and dropped. The loaded
 * objects belong to the single instance, while the factory table is a function-local static and so
 * survives Unload.
 */
#include "core/GameDataManager.h"

#include <chrono>
#include <typeinfo>

#include "core/DebugU.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Resources.h"

namespace Vantiry::Game {
namespace {

// Returns null after logging the asset's path and the reason, so one bad file does not stop the
// others from loading.
std::unique_ptr<AbsGameData> ReadAsset(const Engine::TextAsset& asset,
                                       const std::unordered_map<std::string, std::function<std::unique_ptr<AbsGameData>()>>& factories) {
  const auto skip = [&asset](const std::string& reason) {
    Engine::Debug::LogError("[GameDataManager] data asset " + asset.path + " skipped: " + reason);
    return std::unique_ptr<AbsGameData>();
  };
  const Engine::Json json = Engine::ParseJson(asset.text, asset.path);
  if (json.is_discarded() || !json.is_object()) return skip("not a JSON object");
  const auto className = json.find("class");
  if (className == json.end() || !className->is_string()) return skip("no \"class\" name");
  const auto factory = factories.find(className->get<std::string>());
  if (factory == factories.end()) return skip("unknown class \"" + className->get<std::string>() + "\"");
  std::unique_ptr<AbsGameData> data = factory->second();
  data->SetName(asset.name);
  // A missing "fields" entry is valid: the object keeps the values its constructor gave it.
  if (const auto fields = json.find("fields"); fields != json.end()) {
    if (!fields->is_object()) return skip("\"fields\" is not an object");
    Engine::Reflector reader(*fields, nullptr);
    data->Reflect(reader);
    // Reflect may have filled some members before the failure, so the half-read object is dropped
    // rather than returned.
    if (reader.failed()) return skip(reader.error());
  }
  return data;
}

}  // namespace

std::unordered_map<std::string, GameDataManager::Factory>& GameDataManager::Factories() {
  // Constant by design: the data classes the registration names, alike every time.
  static std::unordered_map<std::string, Factory> factories;
  // Being built on the first call, the table is ready even for registrations that run during
  // static initialisation.
  return factories;
}

void GameDataManager::Load() { instance().LoadAssets(); }

bool GameDataManager::loaded() { return instance().m_initialized; }

void GameDataManager::Unload() {
  GameDataManager& manager = instance();
  // Destroys the data objects, so references obtained earlier from GetDataBase dangle from here
  // on.
  manager.m_data.clear();
  manager.m_initialized = false;
}

void GameDataManager::LoadAssets() {
  if (m_initialized) return;
  // Set first: a load that fails part-way is not tried again.
  m_initialized = true;
  const auto started = std::chrono::steady_clock::now();
  if (DebugU::enabled()) DebugU::Log("[GameDataManager] loading data...");
  for (const auto& asset : Engine::Resources::LoadAllText(RESOURCE_PATH)) {
    std::unique_ptr<AbsGameData> data = ReadAsset(*asset, Factories());
    if (!data) continue;
    // Moving the unique_ptr into the map leaves the object at its address, so this reference stays
    // valid after the emplace below.
    AbsGameData& stored = *data;
    const std::type_index type(typeid(stored));
    if (m_data.contains(type)) {
      throw std::invalid_argument("[GameDataManager] a data asset of class " + PlainTypeName(typeid(stored)) +
                                  " is already loaded; " + asset->path + " is a second one");
    }
    m_data.emplace(type, std::move(data));
    // Runs after the insertion and with m_initialized already true: a lookup made from OnLoaded
    // does not start a second load, but finds just the assets stored so far.
    stored.OnLoaded();
  }
  if (DebugU::enabled()) {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    DebugU::Log("[GameDataManager] loading data finished, took " + std::to_string(milliseconds) + " ms;");
  }
}

void GameDataManager::PreLoad() {
  if (instance().m_initialized) return;
  if (DebugU::enabled()) DebugU::LogWarning("[GameDataManager] isn't initialized yet, a pre load is advised;");
  Load();
}

AbsGameData& GameDataManager::Find(std::type_index type, const std::string& typeName) {
  PreLoad();
  GameDataManager& manager = instance();
  const auto it = manager.m_data.find(type);
  if (it == manager.m_data.end()) {
    throw std::out_of_range("[GameDataManager] GameDataManager: data base of the given type[" + typeName +
                            "] don't exist;");
  }
  return *it->second;
}

}  // namespace Vantiry::Game
