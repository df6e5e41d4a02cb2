#pragma once

#include <string>

// The makers' Android probes of the framework version and the graphics chip. Off Android they
// answer without touching the Java bridge: -1 for the version, "error" for the graphics texts.
class AndroidFrameworkVersion {
 public:
  static constexpr const char* kVersionClass = "com.pellwick.versionchecker.FrameworkVersionChecker";
  static constexpr const char* kGpuClass = "com.pellwick.versionchecker.GPUChecker";

  static int GetVersion();
  static std::string GetGPUType();
  static std::string GetGPUVendor();
  static std::string GetGPURenderer();
};
