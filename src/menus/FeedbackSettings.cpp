/*
 * Loads the feedback form's settings from JSON once and keeps them for later calls. The first call
 * to current() runs Read, which starts from the struct's defaults and overlays the text values it
 * finds. The form address is taken over only after AcceptedFormAddress passes it, so a failed read
 * or a refused address leaves hasForm() false.
 */
#include "menus/FeedbackSettings.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "FeedbackSettings";

// An empty optional means nothing is loaded yet, which is how Reload makes the next current() read
// the file again.
std::optional<FeedbackSettings>& cached() {
  static std::optional<FeedbackSettings> settings;
  return settings;
}

// A key that is missing or holds something other than a string, such as a number, gives the
// fallback.
std::string Text(const Engine::Json& json, const char* key, const std::string& fallback) {
  const auto found = json.find(key);
  return found != json.end() && found->is_string() ? found->get<std::string>() : fallback;
}

FeedbackSettings Read() {
  FeedbackSettings settings;
  const std::string path = Engine::Application::contentPath() + "/" + FeedbackSettings::kFile;
  std::ifstream file(path);
  if (!file) {
    Engine::Debug::LogWarning(path + ": cannot be read; feedback is not asked for", kLogContext);
    return settings;
  }
  std::stringstream text;
  text << file.rdbuf();
  const Engine::Json json = Engine::ParseJson(text.str(), path);
  if (!json.is_object()) {
    Engine::Debug::LogWarning(path + ": not a JSON object; feedback is not asked for", kLogContext);
    return settings;
  }
  settings.ratingField = Text(json, "ratingField", settings.ratingField);
  settings.summaryField = Text(json, "summaryField", settings.summaryField);
  settings.storePage = Text(json, "storePage", "");
  const std::string form = Text(json, "formAddress", "");
  if (FeedbackSettings::AcceptedFormAddress(form)) {
    settings.formAddress = form;
  } else if (!form.empty()) {
    Engine::Debug::LogWarning(path + ": the form address must use https (plain http only to 127.0.0.1); feedback "
                                     "is not asked for",
                              kLogContext);
  }
  return settings;
}

}  // namespace

bool FeedbackSettings::AcceptedFormAddress(const std::string& address) {
  if (address.rfind("https://", 0) == 0) return address.size() > 8;
  const std::string local = "http://127.0.0.1";
  // No user part either: "http://127.0.0.1:x@elsewhere/" names another host.
  if (address.rfind(local, 0) != 0 || address.find('@') != std::string::npos) return false;
  const char next = address.size() > local.size() ? address[local.size()] : '\0';
  return next == '\0' || next == ':' || next == '/';
}

const FeedbackSettings& FeedbackSettings::current() {
  if (!cached()) cached() = Read();
  return *cached();
}

// Reload destroys the stored settings, so a reference obtained from current() must not be kept
// across it.
void FeedbackSettings::Use(FeedbackSettings settings) { cached() = std::move(settings); }
void FeedbackSettings::Reload() { cached().reset(); }
