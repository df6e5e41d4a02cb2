#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace RandomNameGen {

enum class Sex { Male = 0, Female = 1 };
enum class Localization { English = 0, Indonesian = 1 };

// Player names for the ladder's computer opponents, from the packaged lists "names_en.json" and
// "names_id.json". The lists load in a routine on the caller's host; the callback comes once
// loading has ended, whether or not a file could be read. Every name is built from the English
// lists; a list that is missing or empty gives empty names.
class RandomName {
 public:
  struct NameList {
    std::vector<std::string> male, female, last;
  };
  static constexpr const char* kEnglishFile = "names_en.json";
  static constexpr const char* kIndonesianFile = "names_id.json";

  RandomName(Engine::Behaviour& host, std::function<void()> onInitialized);
  ~RandomName();
  RandomName(const RandomName&) = delete;
  RandomName& operator=(const RandomName&) = delete;

  // `number` names (none when it is 0 or less). A given option fixes that choice for every name;
  // an absent one is drawn anew for each.
  std::vector<std::string> RandomNames(int number, int maxMiddleNames, std::optional<Localization> localization,
                                       std::optional<Sex> sex, std::optional<bool> useLAst, std::optional<bool> initials);
  // The first name, then each of `middle` parts, each followed by a blank, then the last name.
  std::string Generate(Localization localization, Sex sex, int middle, bool useLast, bool isInital);
  void Dispose();

  bool loading() const { return m_state && m_state->running; }
  const std::optional<NameList>& englishNames() const { return m_state->english; }
  const std::optional<NameList>& indonesianNames() const { return m_state->indonesian; }

  // Empty, with the reason, when the text is not an object of three string lists.
  static std::optional<NameList> ParseList(const std::string& text, std::string& reason);

 private:
  // What the load routine fills; shared so that the routine never touches a generator that its
  // owner has let go.
  struct State {
    std::optional<NameList> english, indonesian;
    std::function<void()> onFinish;
    bool running = false;
  };
  static Engine::Routine Load(std::shared_ptr<State> state);
  const std::string& Pick(const std::vector<std::string>& list);
  int Draw(int minInclusive, int maxInclusive);

  std::mt19937 rand;
  std::shared_ptr<State> m_state;
  Engine::Ref<Engine::Behaviour> m_host;
  Engine::Coroutine m_routine;
  bool disposedValue = false;
};

}  // namespace RandomNameGen
