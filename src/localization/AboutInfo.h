#pragma once

#include <functional>
#include <string>

// The version pieces the tables write into ABOUT. They belong to the configuration, which plugs its
// sources in at start-up; until then the stage-data version and the revision are empty.
class AboutInfo {
 public:
  using Source = std::function<std::string()>;

  static std::string ApplicationVersion();
  static std::string StagesVersion();
  static std::string GameRevision();

  static void SetStagesVersionSource(Source source);
  static void SetGameRevisionSource(Source source);
};
