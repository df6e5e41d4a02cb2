/*
 * Loads two name lists in a coroutine and builds random names from the English one. The
 * constructor starts the load, which fills a State shared with the generator and then calls back;
 * names requested before the English list is there come out empty. RandomNames settles the open
 * choices for each name and hands them to Generate, and all draws go through one seeded engine, so
 * the order of draws decides the results.
 */
#include "menus/RandomNameGen.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/net/FileRequest.h"

namespace RandomNameGen {

namespace {

constexpr const char* kLogContext = "RandomName";

// One entry that is not a string refuses the whole list. The entries already added stay in out,
// which does no harm as ParseList then discards its result.
bool ReadStrings(const Engine::Json& document, const char* key, std::vector<std::string>& out) {
  const auto it = document.find(key);
  if (it == document.end() || !it->is_array()) return false;
  for (const Engine::Json& entry : *it) {
    if (!entry.is_string()) return false;
    out.push_back(entry.get<std::string>());
  }
  return true;
}

// One log line per file that gives no names: unreadable, not a list, or empty.
std::optional<RandomName::NameList> ReadFile(const Engine::FileRequest& request) {
  if (request.isConnectionError()) {
    Engine::Debug::LogError(request.path() + ": " + request.error(), kLogContext);
    return std::nullopt;
  }
  std::string reason;
  auto list = RandomName::ParseList(request.text(), reason);
  if (!list) {
    Engine::Debug::LogError(request.path() + ": " + reason + "; its names are not used", kLogContext);
  } else if (list->male.empty() && list->female.empty()) {
    // Such a list is still returned, as it is well formed; Generate checks for empty first names
    // itself.
    Engine::Debug::LogError(request.path() + ": no first names; the names stay empty", kLogContext);
  }
  return list;
}

}  // namespace

RandomName::RandomName(Engine::Behaviour& host, std::function<void()> onInitialized)
    // Seeded from the engine's generator, so a run with a fixed seed draws the same names.
    : rand(static_cast<std::mt19937::result_type>(Engine::Random::Range(0, 0x7fffffff))),
      m_state(std::make_shared<State>()),
      m_host(&host) {
  m_state->onFinish = std::move(onInitialized);
  if (!m_state->running) {
    // Set before the routine starts, so loading() is true as soon as the constructor returns.
    m_state->running = true;
    m_routine = host.StartCoroutine(Load(m_state));
  }
}

RandomName::~RandomName() {
  // The routine is stopped only while it is running and the host still exists; the callback then
  // does not come.
  if (m_state && m_state->running && m_host) m_host->StopCoroutine(m_routine);
}

std::optional<RandomName::NameList> RandomName::ParseList(const std::string& text, std::string& reason) {
  const Engine::Json document = Engine::ParseJson(text, "a name list");
  if (document.is_discarded() || !document.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  NameList list;
  // All three keys must be present, though their lists may be empty: {"male": [], "female": []} is
  // refused because "last" is missing.
  for (auto [key, out] : {std::pair{"male", &list.male}, std::pair{"female", &list.female}, std::pair{"last", &list.last}}) {
    if (!ReadStrings(document, key, *out)) {
      reason = std::string("\"") + key + "\" is not a list of texts";
      return std::nullopt;
    }
  }
  return list;
}

Engine::Routine RandomName::Load(std::shared_ptr<State> state) {
  // The callback never comes before the constructor has returned, however fast a file reads.
  co_await Engine::NextFrame{};
  const auto english = Engine::FileRequest::Get(kEnglishFile);
  co_await english;
  // A failed read leaves this empty and the routine goes on to the next file, so one bad file
  // blocks neither the other nor the callback.
  state->english = ReadFile(*english);
  const auto indonesian = Engine::FileRequest::Get(kIndonesianFile);
  co_await indonesian;
  state->indonesian = ReadFile(*indonesian);
  // Cleared before the callback, so a generator destroyed inside it does not try to stop the
  // routine that is still calling it.
  state->running = false;
  // The callback may release the generator; nothing of it is touched after this.
  if (auto finish = std::move(state->onFinish)) finish();
}

int RandomName::Draw(int minInclusive, int maxInclusive) {
  // Both ends can be drawn, and the distribution requires that the minimum not exceed the maximum.
  return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(rand);
}

const std::string& RandomName::Pick(const std::vector<std::string>& list) {
  // The list must not be empty, or the range would be 0 to -1; Generate tests each list before
  // calling.
  return list[static_cast<size_t>(Draw(0, static_cast<int>(list.size()) - 1))];
}

std::vector<std::string> RandomName::RandomNames(int number, int maxMiddleNames, std::optional<Localization> localization,
                                                 std::optional<Sex> sex, std::optional<bool> useLAst,
                                                 std::optional<bool> initials) {
  std::vector<std::string> names;
  for (int i = 0; i < number; ++i) {
    // A given option saves its draw, so with the same seed fixing one choice changes the later
    // ones. The language is drawn as well, although Generate does not use it.
    const Sex nameSex = sex.value_or(static_cast<Sex>(Draw(0, 1)));
    const Localization language = localization.value_or(static_cast<Localization>(Draw(0, 1)));
    const bool nameInitials = initials.value_or(Draw(0, 1) == 1);
    const bool last = useLAst.value_or(Draw(0, 1) == 1);
    // A maximum of 2 gives 0, 1 or 2 middle parts; anything below 1 gives none.
    const int middle = maxMiddleNames < 1 ? 0 : Draw(0, maxMiddleNames);
    names.push_back(Generate(language, nameSex, middle, last, nameInitials));
  }
  return names;
}

std::string RandomName::Generate(Localization /*localization*/, Sex sex, int middle, bool useLast, bool isInital) {
  if (!m_state || !m_state->english) return {};
  const NameList& names = *m_state->english;
  const std::vector<std::string>& firsts = sex == Sex::Female ? names.female : names.male;
  if (firsts.empty()) return {};
  std::string name = Pick(firsts) + " ";
  // Picked before the middle parts though it is appended last; moving it would change the names a
  // fixed seed gives.
  const std::string last = useLast && !names.last.empty() ? Pick(names.last) : std::string();
  for (int part = 0; part < middle; ++part) {
    // Full middle names come from the same first names and may repeat. With initials, draws of 9
    // and 10 turn "Ann " and "Lee" into "Ann J. K. Lee"; without a last name the closing blank
    // stays.
    name += isInital ? std::string(1, static_cast<char>('A' + Draw(0, 25))) + "." : Pick(firsts);
    name += " ";
  }
  return name + last;
}

void RandomName::Dispose() {
  if (disposedValue) return;
  disposedValue = true;
  if (m_state) {
    // With the English list dropped, Generate returns empty text.
    m_state->english.reset();
    m_state->indonesian.reset();
  }
}

}  // namespace RandomNameGen
