#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Vantiry {

// The global debug switch that verbose log lines test before they are built. Off unless the
// game was started with --debug (which stands in for the editor here).
class DebugU {
 public:
  static bool enabled();
  // Always logs the change, whatever the switch said before.
  static void SetEnabled(bool value);

  // Forward to the engine's log without testing `enabled`; callers test it themselves.
  static void Log(std::string_view message, const Engine::Object* context = nullptr);
  static void LogWarning(std::string_view message, const Engine::Object* context = nullptr);
  static void LogError(std::string_view message, const Engine::Object* context = nullptr);
  // Logs the warning the first time `key` comes, and never again in this process (for what is asked
  // every frame); ForgetWarnings puts the record back.
  static void LogWarningOnce(std::string_view key, std::string_view message);
  static void ForgetWarnings();

  // Build-configuration probes.
  static void Test();
  static void Test2();
};

}  // namespace Vantiry
