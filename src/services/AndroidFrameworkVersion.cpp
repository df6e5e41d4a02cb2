#include "services/AndroidFrameworkVersion.h"

namespace {

constexpr int kNoVersion = -1;
constexpr const char* kNoGpu = "error";

// The desktop build has no Java bridge; an Android build answers here through its plug-in.
std::string GpuText() { return kNoGpu; }

}  // namespace

int AndroidFrameworkVersion::GetVersion() { return kNoVersion; }
std::string AndroidFrameworkVersion::GetGPUType() { return GpuText(); }
std::string AndroidFrameworkVersion::GetGPUVendor() { return GpuText(); }
std::string AndroidFrameworkVersion::GetGPURenderer() { return GpuText(); }
