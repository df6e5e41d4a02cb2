/*
 * Logs one line when its scene starts and, where dismissLoading is set and a loading manager
 * exists, tells that manager to dismiss itself.
 */
#include "flow/ScenePlaceholder.h"

#include "flow/LoadingManager.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"

void ScenePlaceholder::Reflect(Engine::Reflector& r) {
  r.Field("message", message);
  r.Field("dismissLoading", dismissLoading);
}

void ScenePlaceholder::Start() {
  Engine::Debug::Log("placeholder scene " + gameObject()->scene().name() + ": " + message, "ScenePlaceholder");
  if (!dismissLoading) return;
  if (LoadingManager* manager = LoadingManager::instance()) manager->DismissOnClick();
}
