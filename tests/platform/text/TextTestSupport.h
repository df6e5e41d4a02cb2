#pragma once

#include <cstdlib>
#include <string>

#include "platform/base/Application.h"
#include "platform/text/FontLibrary.h"

namespace TextTest {

inline std::string ContentDir() {
  return Engine::Application::DefaultContentPath();
}

inline std::string OutputDir() {
  const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
  return dir != nullptr ? dir : ".";
}

// The game's own font table, opened once for the whole test program.
inline Engine::FontLibrary& ContentFonts() {
  static Engine::FontLibrary library(Engine::FontTable::LoadFile(ContentDir() + "/fonts.json"));
  return library;
}

}  // namespace TextTest
