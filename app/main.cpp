#include <cstdio>
#include <cstring>

#include "platform/base/Application.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("brightmarch %s\n", Engine::Application::version().c_str());
      return 0;
    }
  }
  return 0;
}
