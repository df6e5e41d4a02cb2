/*
 * Corrects a text's local scale through Apply, called from both the frame update and a timer.
 */
#include "control/AjustTextScale.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

void AjustTextScale::Reflect(Engine::Reflector& r) { r.Field("size", size); }

void AjustTextScale::Start() { Invoke("Apply", 0.15f); }

void AjustTextScale::Update() { Apply(); }

void AjustTextScale::Apply() {
  // Returning here leaves the updates running, so a scale the toolkit changes later is still
  // caught.
  if ((transform()->localScale() - size).sqrMagnitude() < 1e-10f) return;
  transform()->SetLocalScale(size);
  SetEnabled(false);
}
