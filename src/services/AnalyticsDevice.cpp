// AnalyticsController: the device texts of the reports, and the issue report for the makers.

#include <cstdlib>
#include <memory>
#include <thread>

#include "core/CoroutineHelper.h"
#include "core/DebugU.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/Routine.h"
#include "platform/net/Http.h"
#include "platform/net/NetworkReachability.h"
#include "services/AnalyticsController.h"
#include "services/ServicesHooks.h"
#include "services/ServicesSettings.h"

namespace {

constexpr const char* kLogContext = "AnalyticsController";
constexpr const char* kRoutineTag = "default";

// LC_ALL comes first because it overrides the other two. A variable that is set but empty counts
// as unset and the next one is tried.
std::string LocaleEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return {};
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Reports leave the machine encrypted; plain http only reaches a form on this machine.
bool SafeFormAddress(const std::string& address) {
  if (StartsWith(address, "https://")) return true;
  // Each prefix ends in a colon or a slash, so a longer host name that merely begins with
  // "localhost" does not match. A bare host with neither is refused too, and the comparison is
  // case-sensitive.
  for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                            "http://[::1]:", "http://[::1]/"})
    if (StartsWith(address, local)) return true;
  return false;
}

// The texts are taken by value because the routine goes on over later frames, after
// SendCriticalForm has returned; references could dangle by then. It checks the request once a
// frame rather than blocking the game.
Engine::Routine PostForm(std::string address, std::string fieldId, std::string text) {
  std::shared_ptr<Engine::HttpRequest> request = Engine::Http::PostForm(address, {{fieldId, text}});
  while (!request->isDone()) co_await Engine::NextFrame{};
  // The answer is not read: a report is sent once and forgotten.
  request.reset();
}

}  // namespace

void AnalyticsController::SendCriticalForm(const std::string& issue) {
  // Any other network state ends the report here, without a log line.
  if (Engine::Network::reachability() != Engine::NetworkReachability::ReachableViaLocalAreaNetwork) return;
  const std::string text = CriticalFormText(issue);
  // In debug mode the full text goes to the log and nothing is posted, whatever the form settings
  // hold.
  if (Vantiry::DebugU::enabled()) {
    Vantiry::DebugU::Log("Form:\n" + text);
    return;
  }
  const ServicesSettings& settings = ServicesSettings::current();
  // Both the address and the field id are needed. Lacking either, only the issue itself is logged,
  // not the device details.
  if (settings.issueFormAddress.empty() || settings.issueFormFieldId.empty()) {
    Engine::Debug::Log("no issue form configured; the report stays here: " + issue, kLogContext);
    return;
  }
  if (!SafeFormAddress(settings.issueFormAddress)) {
    Engine::Debug::LogError("the issue form " + settings.issueFormAddress +
                                " is not an https address (plain http only to this machine); nothing posted",
                            kLogContext);
    return;
  }
  Vantiry::CoroutineHelper::StartCoroutine(PostForm(settings.issueFormAddress, settings.issueFormFieldId, text),
                                           kRoutineTag, false);
}

std::string AnalyticsController::CriticalFormText(const std::string& issue) {
  // One labelled entry per line. The addresses come from the loaded config and are not looked up
  // here.
  return "Issue: " + issue + "\nLang: " + SystemLanguageName() + "\nVersion: " + Engine::Application::version() +
         "\nIP: " + ToStringFull(ServicesHooks::config().ipAddresses()) + "\nHardware: " + HardwareDescription();
}

std::string AnalyticsController::ToStringFull(const std::vector<std::string>& items) {
  std::string text = "{";
  for (size_t i = 0; i < items.size(); ++i) text += " [" + std::to_string(i) + "]" + items[i] + ",";
  // Removes the comma after the last item; on an empty list it would remove the brace instead.
  if (!items.empty()) text.pop_back();
  return text + " }";
}

std::string AnalyticsController::SystemLanguageName() {
  static const std::pair<const char*, const char*> kNames[] = {
      {"en", "English"}, {"pt", "Portuguese"}, {"es", "Spanish"}, {"fr", "French"},
      {"de", "German"},  {"ru", "Russian"},    {"zh", "Chinese"}, {"ja", "Japanese"},
      {"ko", "Korean"},  {"fa", "Persian"},    {"ar", "Arabic"}};
  // Two letters decide the name: "pt_BR.UTF-8" becomes "pt" and gives Portuguese. "C", an unlisted
  // language or no locale at all gives "Unknown".
  const std::string code = LocaleEnvironment().substr(0, 2);
  for (const auto& [prefix, name] : kNames)
    if (code == prefix) return name;
  return "Unknown";
}

std::string AnalyticsController::HardwareDescription() {
#if defined(__ANDROID__)
  // Tested ahead of Linux because Android builds define __linux__ as well; in the other order they
  // would report Linux.
  const char* os = "Android";
#elif defined(__linux__)
  const char* os = "Linux";
#else
  const char* os = "Unknown";
#endif
  const std::string deviceType = Engine::Application::isMobilePlatform() ? "Handheld" : "Desktop";
  // Only the device type, the core count and the system name vary; the other fields are fixed at
  // unknown or 0, which keeps the layout the same. The core count can be 0 when the library cannot
  // tell. The system name is written twice, as in "OS: Linux Linux".
  return "Model: " + deviceType + "-unknown[unknown-unknown]\nProcessor: unknown " +
         std::to_string(std::thread::hardware_concurrency()) + " cores 0hz\nOS: " + os + " " + os +
         "\nGraphics: unknown[unknown unknown-0]\nGRAM: 0\nRAM: 0";
}
