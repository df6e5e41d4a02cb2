/*
 * Sharing a picture checks subject and body, puts the picture in the data folder and hands its
 * path to ShareFile. Bytes are written here, while screenshots are written by the capture function
 * that SetScreenCapture installs. The overloads taking `unique` only choose the file name and pass
 * the rest on.
 */
#include "core/AndroidNative.h"

#include <cstdio>
#include <fstream>

#include "core/DateTime.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"

namespace Vantiry::Native {
namespace {

// Held in a function so it is constructed on first use, even if SetScreenCapture is called while
// other statics are still being set up.
AndroidNative::ScreenCapture& capture() {
  static AndroidNative::ScreenCapture installed;
  return installed;
}

std::string InDataFolder(const std::string& imageName) {
  return Engine::Application::persistentDataPath() + "/" + imageName;
}

}  // namespace

bool AndroidNative::HasSubjectAndBody(const std::string& subject, const std::string& body) {
  if (!subject.empty() && !body.empty()) return true;
  Engine::Debug::LogWarning("Body and subject cannot be null");
  return false;
}

void AndroidNative::ShareFile(const std::string& path, const std::string& subject, const std::string& body, bool) {
  // Off Android it returns before the file is looked for, so a missing file does not throw there.
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
    Engine::Debug::Log("AndroidNative: sharing is not available on this platform; \"" + subject + "\" (" + path +
                       ") not shared");
    return;
  }
  // The send request itself belongs to the Android build's bridge.
  if (!std::ifstream(path)) throw std::runtime_error("File not found:" + path);
  if (!HasSubjectAndBody(subject, body)) return;
}

// Unique to the second: two calls within one second give the same name.
std::string AndroidNative::ImageName(bool unique) {
  if (!unique) return defaultImageName;
  const CivilTime now = DateTime::DeviceNow().LocalCivil();
  // With a four-digit year the name takes 21 characters and a closing zero, so it fits.
  char name[32];
  std::snprintf(name, sizeof(name), "%04d-%02d-%02d-%02d%02d%02d.png", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return name;
}

void AndroidNative::ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                                   const std::string& body, bool unique, bool allowDefault) {
  ShareByteArray(picBytes, subject, body, ImageName(unique), allowDefault);
}

void AndroidNative::ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject,
                                   const std::string& body, const std::string& imageName, bool allowDefault) {
  // Checked ahead of the write, so a refused share leaves no file behind.
  if (!HasSubjectAndBody(subject, body)) return;
  const std::string path = InDataFolder(imageName);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(picBytes.data()), static_cast<std::streamsize>(picBytes.size()));
  // A stream that failed to open also fails the write, so this one test covers both.
  if (!file) {
    Engine::Debug::LogError("AndroidNative: cannot write " + path);
    return;
  }
  // Flushes the buffered bytes, so the whole picture is in the file when ShareFile opens the path.
  file.close();
  ShareFile(path, subject, body, allowDefault);
}

void AndroidNative::ShareScreenshot(const std::string& subject, const std::string& body, bool unique, bool allowDefault) {
  ShareScreenshot(subject, body, ImageName(unique), allowDefault);
}

void AndroidNative::ShareScreenshot(const std::string& subject, const std::string& body, const std::string& imageName,
                                    bool allowDefault) {
  if (!HasSubjectAndBody(subject, body)) return;
  const std::string path = InDataFolder(imageName);
  if (!capture() || !capture()(path)) {
    Engine::Debug::LogWarning("AndroidNative: no screen capture available; " + path + " not written");
    return;
  }
  ShareFile(path, subject, body, allowDefault);
}

std::string AndroidNative::GetInstallerPackageName() {
  if (Engine::Application::isEditor()) return "Editor";
  return "Unknown";
}

void* AndroidNative::GetPackageManager() { return nullptr; }

// The parameter hides the function of the same name, hence the full qualification. Passing an
// empty function makes captures unavailable again.
void AndroidNative::SetScreenCapture(ScreenCapture capture) { Vantiry::Native::capture() = std::move(capture); }

}  // namespace Vantiry::Native
