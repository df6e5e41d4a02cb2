#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes as the text a parser reads from a file or a download.
inline std::string FuzzText(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
