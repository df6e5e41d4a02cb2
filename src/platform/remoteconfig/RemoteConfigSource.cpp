/*
 * Decides where configuration values come from. FromSettings reads the settings file and passes
 * its address through IsAllowedUrl, which splits off scheme and host in lower case and gives a
 * reason when it refuses. Each way out of FromSettings without an accepted address returns a
 * default source, whose kind is None.
 */
#include "platform/remoteconfig/RemoteConfigSource.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Json.h"
#include "platform/base/Log.h"

namespace Engine {

namespace {

constexpr const char* kLogContext = "RemoteConfig";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The host of "scheme://[user@]host[:port][/...]", bracketed IPv6 hosts without brackets.
std::string HostOf(const std::string& afterScheme) {
  // The authority is cut out before the user part is looked for, so an @ in the path does not
  // count: "a@b:80/c@d" becomes "a@b:80", then "b:80", then "b".
  std::string authority = afterScheme.substr(0, afterScheme.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const auto close = authority.find(']');
    // A bracket left open gives an empty host, which IsAllowedUrl refuses as "no host".
    return close == std::string::npos ? std::string() : authority.substr(1, close - 1);
  }
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool RemoteConfigSource::IsAllowedUrl(const std::string& url, std::string& reason) {
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) {
    reason = "not an absolute address";
    return false;
  }
  const std::string scheme = Lower(url.substr(0, schemeEnd));
  const std::string host = Lower(HostOf(url.substr(schemeEnd + 3)));
  if (host.empty()) {
    reason = "no host";
    return false;
  }
  if (scheme == "https") return true;
  // The whole host is compared, port already removed and letters lowered: "LOCALHOST:8080" passes,
  // while a longer name that merely begins with localhost does not.
  if (scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "::1")) return true;
  reason =
      scheme == "http" ? "plain http is allowed only to this machine" : "scheme " + scheme + " is not https";
  return false;
}

RemoteConfigSource RemoteConfigSource::FromSettings(const std::string& contentDir) {
  const std::filesystem::path path = std::filesystem::path(contentDir) / kSettingsFile;
  std::ifstream in(path);
  // A settings file that cannot be opened counts as no configuration, so nothing is logged; the
  // same goes for a null, absent or empty "url" below.
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  const Json settings = ParseJson(text.str(), path.string());
  if (settings.is_discarded() || !settings.is_object()) {
    Debug::LogError(path.string() + ": not a JSON object; remote configuration is off", kLogContext);
    return {};
  }
  const auto member = settings.find("url");
  if (member == settings.end() || member->is_null()) return {};
  if (!member->is_string()) {
    Debug::LogError(path.string() + ": \"url\" is not a text; remote configuration is off", kLogContext);
    return {};
  }
  const std::string url = member->get<std::string>();
  if (url.empty()) return {};
  std::string reason;
  if (!IsAllowedUrl(url, reason)) {
    Debug::LogError(
        path.string() + ": refused address " + url + " (" + reason + "); remote configuration is off",
        kLogContext);
    return {};
  }
  return Url(url);
}

std::string RemoteConfigSource::Describe() const {
  switch (kind) {
    case Kind::Url: return location;
    case Kind::File: return "file " + location;
    case Kind::None: break;
  }
  return "none";
}

}  // namespace Engine
