// Writes the generated atlases into a content folder: generate_ui_atlases [CONTENT_DIR] [NAME...]
#include <cstdio>
#include <string>
#include <vector>

#include "GameAtlases.h"
#include "platform/base/Application.h"
#include "platform/text/FontLibrary.h"

int main(int argc, char** argv) {
  const std::string content = argc > 1 ? argv[1] : BRIGHTMARCH_CONTENT_DIR;
  Engine::Application::SetContentPath(content);
  // With no arguments argc is 1, so the range is argv + 1 to argv + 1 and empty; a fixed start at
  // argv + 2 would lie past its end.
  std::vector<std::string> names(argv + std::min(argc, 2), argv + argc);
  if (names.empty()) names = Brightmarch::GameAtlases::Names();
  Engine::FontLibrary fonts(Engine::FontLibrary::LoadContentTable());
  int failures = 0;
  // A name that fails does not stop the others; it only turns the exit code to 1.
  for (const std::string& name : names) {
    const bool written = Brightmarch::GameAtlases::Write(name, content + "/atlases", fonts);
    std::printf("%s %s\n", written ? "wrote" : "FAILED", name.c_str());
    failures += written ? 0 : 1;
  }
  return failures == 0 ? 0 : 1;
}
