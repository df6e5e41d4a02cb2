#pragma once

#include <string>

namespace Engine {
class Reflector;
}

namespace Vantiry {

// Base of the game's data tables, packaged as JSON under content/resources/GameData:
//   {"class": "<registered class name>", "fields": { ...the subclass's reflected fields... }}
class AbsGameData {
 public:
  virtual ~AbsGameData() = default;

  // Names every field of the table, for loading and for JSON overwrites.
  virtual void Reflect(Engine::Reflector& reflector) = 0;
  // After loading; subclasses that build look-up indexes call the base too.
  virtual void OnLoaded();
  virtual std::string ToJson(bool prettyPrint);
  // Fields named in the text take its values, the others keep theirs. Throws
  // std::invalid_argument for text that is not JSON or names a field with a wrong value.
  virtual void FromJson(const std::string& json);

  const std::string& name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

 private:
  std::string m_name;
};

}  // namespace Vantiry
