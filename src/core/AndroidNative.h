#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vantiry::Native {

// Sharing a picture through the system's "send" request and asking which store installed the
// game. Off Android (this desktop build) a share only logs that it is not available, and the
// installer is "Unknown"; the pictures are still written where the request would take them.
class AndroidNative {
 public:
  static constexpr const char* defaultImageName = "screenshot.png";

  // Throws std::runtime_error("File not found:" + path) on Android for a missing file.
  static void ShareFile(const std::string& path, const std::string& subject, const std::string& body,
                        bool allowDefault);
  static void ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject, const std::string& body,
                             bool unique, bool allowDefault);
  static void ShareByteArray(const std::vector<uint8_t>& picBytes, const std::string& subject, const std::string& body,
                             const std::string& imageName, bool allowDefault);
  static void ShareScreenshot(const std::string& subject, const std::string& body, bool unique, bool allowDefault);
  static void ShareScreenshot(const std::string& subject, const std::string& body, const std::string& imageName,
                              bool allowDefault);
  static std::string GetInstallerPackageName();
  // The system's package manager; none off Android.
  static void* GetPackageManager();

  // "yyyy-MM-dd-HHmmss.png" of the local time when unique, else the default name.
  static std::string ImageName(bool unique);
  // Where ShareScreenshot has the screen written (the renderer installs it); without one the
  // capture is reported as unavailable.
  using ScreenCapture = std::function<bool(const std::string& path)>;
  static void SetScreenCapture(ScreenCapture capture);

 private:
  static bool HasSubjectAndBody(const std::string& subject, const std::string& body);
};

}  // namespace Vantiry::Native
