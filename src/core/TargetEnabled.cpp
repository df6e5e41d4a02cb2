/*
 * Decides once, in Awake, whether its object stays, from the running platform's flag and the debug
 * condition, and otherwise applies the chosen action to the whole object.
 */
#include "core/TargetEnabled.h"

#include "core/DebugU.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

void TargetEnabled::Reflect(Engine::Reflector& reflector) {
  reflector.Field("handle", m_handle);
  reflector.Field("iOS", m_iOS);
  reflector.Field("Android", m_Android);
  reflector.Field("Standalone", m_Standalone);
  reflector.Field("Web", m_Web);
  reflector.Field("Debug", m_Debug);
}

// The flags start false, so a desktop run drops the object unless m_Standalone is set; the editor
// keeps it whatever the flags say.
bool TargetEnabled::KeptOnThisPlatform() const {
  switch (runningPlatform) {
    case Platform::Desktop:
      return m_Standalone;
    case Platform::IOS:
      return m_iOS;
    case Platform::Android:
      return m_Android;
    case Platform::Web:
      return m_Web;
    case Platform::Editor:
      return true;
  }
  return true;
}

void TargetEnabled::Awake() {
  if (!KeptOnThisPlatform()) RunAction();
  if (m_Debug && !Vantiry::DebugU::enabled()) RunAction();
}

void TargetEnabled::RunAction() {
  if (m_handle == TargetEnabledHandle::Destroy) {
    Engine::Object::Destroy(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}
