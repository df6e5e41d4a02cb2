/*
 * Reads the contacts file into a cached set of values and appends them to texts. The With
 * functions go through values(), which reads the file when the cache is empty; Reload empties it.
 */
#include "localization/ContactInfo.h"

#include <fstream>
#include <optional>

#include "platform/base/Application.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace {

constexpr const char* kLogContext = "ContactInfo";

// A missing or non-text field costs only itself: it is logged and comes back empty, while the
// others are still read.
std::string Field(const Engine::Json& json, const char* name, const std::string& path) {
  const auto found = json.find(name);
  if (found != json.end() && found->is_string()) return found->get<std::string>();
  Engine::Debug::LogError(path + ": \"" + name + "\" is missing or not a text; the texts go without it", kLogContext);
  return {};
}

ContactInfo::Values Read() {
  const std::string path = Engine::Application::contentPath() + "/" + ContactInfo::kFile;
  std::ifstream in(path);
  const Engine::Json json = in ? Engine::ParseJson(in, path) : Engine::Json();
  if (!json.is_object()) {
    Engine::Debug::LogError(path + (in ? " is not a JSON object" : " is missing") + "; the texts go without addresses",
                            kLogContext);
    return {};
  }
  // Filled by position, so the order must stay that of the members of Values.
  return {Field(json, "website", path), Field(json, "forum", path), Field(json, "supportEmail", path),
          Field(json, "charityName", path), Field(json, "charityWebsite", path)};
}

std::optional<ContactInfo::Values>& Cached() {
  static std::optional<ContactInfo::Values> values;
  return values;
}

// The marks around a value go with it: "Ask" with " (", "F", ")" gives "Ask (F)", but an empty
// value gives just "Ask".
Text Append(std::string_view text, std::string_view before, const std::string& value, std::string_view after = "") {
  std::string joined(text);
  if (!value.empty()) {
    joined += before;
    joined += value;
    joined += after;
  }
  return Text(std::move(joined));
}

}  // namespace

const ContactInfo::Values& ContactInfo::values() {
  // A failed read is cached too, so its error is not logged again until Reload.
  if (!Cached()) Cached() = Read();
  return *Cached();
}

// Destroys the cached values, so a reference taken from values() must not be used after this.
void ContactInfo::Reload() { Cached().reset(); }

Text ContactInfo::WithWebsite(std::string_view text) { return Append(text, " ", values().website); }
Text ContactInfo::WithForum(std::string_view text) { return Append(text, " (", values().forum, ")"); }
Text ContactInfo::WithForumInSquareBrackets(std::string_view text) { return Append(text, "[", values().forum, "]"); }
Text ContactInfo::WithSupportEmail(std::string_view text) {
  return Append(text, " [E28E18]", values().supportEmail);
}
Text ContactInfo::WithCharity(std::string_view text) {
  const Values& contacts = values();
  std::string joined(text);
  if (!contacts.charityName.empty()) joined += " " + contacts.charityName;
  if (!contacts.charityWebsite.empty()) joined += " [CCFFFF][u]" + contacts.charityWebsite;
  return Text(std::move(joined));
}
