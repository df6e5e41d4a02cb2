#pragma once

#include <string>

namespace Engine {

// Where the JSON back-end reads its values: an HTTPS address, a local file, or nothing.
struct RemoteConfigSource {
  enum class Kind { None, Url, File };

  static constexpr const char* kSettingsFile = "settings/remote-config.json";

  Kind kind = Kind::None;
  std::string location;

  static RemoteConfigSource Url(std::string url) { return {Kind::Url, std::move(url)}; }
  static RemoteConfigSource File(std::string path) { return {Kind::File, std::move(path)}; }

  // The "url" member of the settings file under the content folder. A missing file or an empty
  // address gives no source; a broken file or a refused address too, with a log line.
  static RemoteConfigSource FromSettings(const std::string& contentDir);

  // https anywhere; plain http only to this machine (127.0.0.1, localhost, ::1).
  static bool IsAllowedUrl(const std::string& url, std::string& reason);

  std::string Describe() const;
};

}  // namespace Engine
