/*
 * Carries out the messages scenes send to these components and reflects the data they hold.
 * Messages that find no renderer or no main camera pass without effect on it.
 */
#include "control/SceneBindings.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"

void SetColorOnMessage::SetColor(Engine::Color color) {
  if (auto* renderer = GetComponent<Engine::RenderComponent>()) renderer->material()->SetColor(color);
}

void SetLabelOnMessage::Reflect(Engine::Reflector& r) {
  r.Field("labelTemplate", labelTemplate);
  r.Field("maxDistance", maxDistance);
  r.Field("offset", offset);
  r.Field("clampToScreen", clampToScreen);
  r.Field("clampBorderSize", clampBorderSize);
}

// The text is dropped. Without a main camera, `cameraHolder_` keeps its former value while
// `camera_` becomes null.
void SetLabelOnMessage::SetLabel(std::string) {
  holder_ = transform();
  camera_ = Engine::Camera::main();
  if (camera_) cameraHolder_ = camera_->transform();
}

// All four values are reflected whatever `type` says, so the values of unselected kinds are kept
// too.
void DynamicParameter::Reflect(Engine::Reflector& r) {
  r.Field("type", type);
  r.Field("boolParameter", boolParameter);
  r.Field("intParameter", intParameter);
  r.Field("stringParameter", stringParameter);
  r.Field("goParameter", goParameter);
}
