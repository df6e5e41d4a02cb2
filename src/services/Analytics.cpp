/*
 * Gathers values in a map where a repeated key replaces the earlier value; while disabled is set,
 * neither AddData nor ClearData touches it, so old entries stay.
 */
#include "services/Analytics.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"

void Analytics::Reflect(Engine::Reflector& r) { r.Field("disabled", disabled); }

void Analytics::Start() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void Analytics::AddData(const std::string& key, const std::string& parameter) {
  if (!disabled) DataToSend[key] = parameter;
}

void Analytics::ClearData() {
  if (!disabled) DataToSend.clear();
}

void Analytics::SendData(const std::string&) {}
