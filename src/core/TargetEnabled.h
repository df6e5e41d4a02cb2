#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnumNames.h"

// Keeps its object only on the chosen platforms (and, with `m_Debug`, only while debugging):
// elsewhere it switches the object off or destroys it at creation.
class TargetEnabled : public Engine::Behaviour {
 public:
  enum class TargetEnabledHandle { Disable = 0, Destroy = 1 };
  enum class Platform { Desktop, IOS, Android, Web, Editor };

  // This build runs as a desktop player.
  static inline Platform runningPlatform = Platform::Desktop;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;

  TargetEnabledHandle action() const { return m_handle; }
  void SetAction(TargetEnabledHandle handle) { m_handle = handle; }

  TargetEnabledHandle m_handle = TargetEnabledHandle::Disable;
  bool m_iOS = false;
  bool m_Android = false;
  bool m_Standalone = false;
  bool m_Web = false;
  bool m_Debug = false;

 private:
  bool KeptOnThisPlatform() const;
  void RunAction();
};

template <>
struct Engine::EnumNames<TargetEnabled::TargetEnabledHandle> {
  static constexpr std::pair<std::string_view, TargetEnabled::TargetEnabledHandle> values[] = {
      {"Disable", TargetEnabled::TargetEnabledHandle::Disable},
      {"Destroy", TargetEnabled::TargetEnabledHandle::Destroy}};
};
