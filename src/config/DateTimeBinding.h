#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

// The watch over the device's automatic date-time setting. Android has a plug-in that warns when
// the setting is off; this platform has none, so the device clock counts as set automatically
// and every call to the plug-in does nothing.
class DateTimeBinding : public Engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "DateTimeBinding";

  // Makes the component known by name to scene files (once; a second call does nothing).
  static void Register(Engine::ComponentRegistry& registry);
  static DateTimeBinding* instance() { return instance_.get(); }
  static bool isAutomaticDateTime() { return true; }

  void Start() override;
  void OnDestroy() override;

  void StartListening();
  void SetMessage(const std::string& title, const std::string& message, const std::string& yes,
                  const std::string& no);
  void ShowMessage();

  bool showMessage = true;  // the options screen clears it once it has shown the warning

 private:
  static inline Engine::Ref<DateTimeBinding> instance_;
};
