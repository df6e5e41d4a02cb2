#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/AbsGameData.h"
#include "core/StaticInstance.h"
#include "core/TypeName.h"

namespace Vantiry::Game {

// The data tables of the folder "GameData", loaded together once and fetched by class.
class GameDataManager : public StaticInstance<GameDataManager> {
 public:
  static constexpr const char* RESOURCE_PATH = "GameData";

  // Each table class names itself once, so asset files can name it.
  template <typename T>
  static void RegisterClass(const std::string& className) {
    Factories()[className] = [] { return std::unique_ptr<AbsGameData>(new T()); };
  }

  static void Load();
  // The asset whose run-time class is exactly T; loads the registry first when needed.
  // Throws std::out_of_range when there is none.
  template <typename T>
  static T& GetDataBase() {
    return static_cast<T&>(Find(typeid(T), TypeName<T>()));
  }
  template <typename T>
  static void OverwriteDataFromJson(const std::string& json) {
    Find(typeid(T), TypeName<T>()).FromJson(json);
  }

  static bool loaded();
  // Forgets every asset, so the next use loads the folder again (test fixtures).
  static void Unload();

 private:
  friend class StaticInstance<GameDataManager>;
  GameDataManager() = default;

  using Factory = std::function<std::unique_ptr<AbsGameData>()>;
  static std::unordered_map<std::string, Factory>& Factories();
  static AbsGameData& Find(std::type_index type, const std::string& typeName);
  static void PreLoad();
  void LoadAssets();

  std::unordered_map<std::type_index, std::unique_ptr<AbsGameData>> m_data;
  bool m_initialized = false;
};

}  // namespace Vantiry::Game
