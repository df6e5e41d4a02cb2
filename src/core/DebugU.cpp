/*
 * Forwards messages to the engine's log, adding the name of the context object where one is given.
 * Two function-local statics hold the state: the stored switch and the keys of warnings already
 * said.
 */
#include "core/DebugU.h"

#include <set>
#include <string>

#include "core/VantiryClass.h"
#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/Object.h"

namespace Vantiry {
namespace {

bool& StoredSwitch() {
  static bool enabled = false;
  return enabled;
}

std::set<std::string, std::less<>>& WarningsSaid() {
  static std::set<std::string, std::less<>> said;
  return said;
}

std::string_view ContextName(const Engine::Object* context) {
  return context ? std::string_view(context->name()) : std::string_view();
}

}  // namespace

// In the editor this is true whatever SetEnabled stored.
bool DebugU::enabled() { return Engine::Application::isEditor() || StoredSwitch(); }

void DebugU::SetEnabled(bool value) {
  StoredSwitch() = value;
  const std::string prefix = Internal::ObjectExtensions::GetClassLogPrefix(typeid(DebugU), EnclosingType::Brackets);
  Engine::Debug::Log(prefix + " DebugU " + (value ? "enabled;" : "disabled;"));
}

void DebugU::Log(std::string_view message, const Engine::Object* context) {
  Engine::Debug::Log(message, ContextName(context));
}

void DebugU::LogWarning(std::string_view message, const Engine::Object* context) {
  Engine::Debug::LogWarning(message, ContextName(context));
}

void DebugU::LogError(std::string_view message, const Engine::Object* context) {
  Engine::Debug::LogError(message, ContextName(context));
}

void DebugU::LogWarningOnce(std::string_view key, std::string_view message) {
  // emplace reports false for a key already held. The key alone decides, so a second message under
  // the same key is dropped even when its text differs.
  if (!WarningsSaid().emplace(key).second) return;
  Engine::Debug::LogWarning(message);
}

void DebugU::ForgetWarnings() { WarningsSaid().clear(); }

void DebugU::Test() {
  Engine::Debug::Log("NO DEBUGU");
  Engine::Debug::Log("NO 5.4.3");
}

void DebugU::Test2() { Engine::Debug::Log("DEBUGU"); }

}  // namespace Vantiry
