#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

// Thin wrappers so that only StbImage.cpp sees the stb headers. Decoded pixels are RGBA8, top row
// first, and are released with StbFree.
uint8_t* StbLoadFile(const std::string& path, int* width, int* height);
// The size from the file's header alone; false when it is no PNG stb reads.
bool StbReadSize(const std::string& path, int* width, int* height);
uint8_t* StbLoadMemory(const uint8_t* bytes, size_t size, int* width, int* height);
const char* StbFailureReason();
void StbFree(uint8_t* pixels);
bool StbWritePng(const std::string& path, int width, int height, const uint8_t* topDownRgba);

}  // namespace Engine
