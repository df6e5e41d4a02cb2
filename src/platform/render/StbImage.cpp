/*
 * Compiles the stb PNG reader and writer into this one translation unit and passes calls through
 * to them. Decoding gives a buffer that stb allocated, or null when it fails.
 */
#include "platform/render/StbImage.h"

#include <climits>

// The stb sources are third-party code: their own warnings are not ours to fix.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wtype-limits"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_REDEFINE
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

uint8_t* StbLoadFile(const std::string& path, int* width, int* height) {
  int channels = 0;
  // The 4 makes stb convert to four channels whatever the file holds; `channels` gets the file's
  // own count and is dropped.
  return stbi_load(path.c_str(), width, height, &channels, 4);
}

bool StbReadSize(const std::string& path, int* width, int* height) {
  int channels = 0;
  return stbi_info(path.c_str(), width, height, &channels) != 0;
}

uint8_t* StbLoadMemory(const uint8_t* bytes, size_t size, int* width, int* height) {
  // stb takes the length as an int, so a size above INT_MAX would not survive the cast below.
  // These early returns leave stb's failure reason untouched.
  if (bytes == nullptr || size == 0 || size > static_cast<size_t>(INT_MAX)) return nullptr;
  int channels = 0;
  return stbi_load_from_memory(bytes, static_cast<int>(size), width, height, &channels, 4);
}

const char* StbFailureReason() {
  const char* reason = stbi_failure_reason();
  return reason != nullptr ? reason : "unknown";
}

void StbFree(uint8_t* pixels) { stbi_image_free(pixels); }

bool StbWritePng(const std::string& path, int width, int height, const uint8_t* topDownRgba) {
  // The last argument is the row stride in bytes: rows are packed, so 100 pixels take 400.
  return stbi_write_png(path.c_str(), width, height, 4, topDownRgba, width * 4) != 0;
}

}  // namespace Engine
