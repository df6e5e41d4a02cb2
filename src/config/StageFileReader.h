#pragma once

#include <string>

#include "platform/xml/XmlDocument.h"

// Reads the stages of a stage file's root element into MapInformation::campaining, element by
// element; stops at the first malformed stage with its reason in `error`.
class StageFileReader {
 public:
  static bool ReadStages(const Engine::XmlNode& root, std::string& error);
  // One stage, the node at `position` among the root's children.
  static bool ReadStage(const Engine::XmlNode& node, size_t position, std::string& error);
  // Lower case without "_", the form OBJECTIVE, ILLUMINATION, WEATHER, TYPE and hero ids are
  // compared in.
  static std::string Fold(std::string_view text);
};
