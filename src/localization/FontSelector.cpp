/*
 * Prepares older labels for the current language through the live FontManager, then removes the
 * component. It waits one LateUpdate before treating them, and checks for the manager on both
 * runs.
 */
#include "localization/FontSelector.h"

#include "localization/FontManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"

namespace {
constexpr int kReferenceScreenHeight = 640;
}

void ScaleMaxWidthToScreen(Engine::SpriteText& label, int screenHeight) {
  if (screenHeight >= kReferenceScreenHeight || !label.maxWidthInPixels) return;
  // At 480 lines a width of 300 becomes 300 * 480 / 640 = 225. Clearing the flag below keeps a
  // second call from shrinking it again.
  label.SetMaxWidth(label.maxWidth() * static_cast<float>(screenHeight) / kReferenceScreenHeight);
  label.maxWidthInPixels = false;
}

void ResetScaleUnderParent(Engine::Transform& label) {
  Engine::Transform* parent = label.parent();
  label.SetParent(nullptr, true);
  // Set while the label has no parent, so the parent's scale plays no part.
  label.SetLocalScale(Engine::Vector3::one());
  label.SetParent(parent, true);
}

void FontSelector::Reflect(Engine::Reflector& reflector) {
  reflector.Field("Label", Label);
  reflector.Field("fontStyle", fontStyle);
}

void FontSelector::LateUpdate() {
  FontManager* manager = FontManager::instance();
  if (!manager) {
    Engine::Object::Destroy(this);
    return;
  }
  if (delay == 0) {
    delay = 1;
    return;
  }
  for (const Engine::Ref<Engine::SpriteText>& label : Label) {
    if (label) Treat(*label);
  }
  Engine::Object::Destroy(this);
}

void FontSelector::Treat(Engine::SpriteText& label) {
  Engine::GameObject* object = label.gameObject();
  const bool switchedOn = !object->activeSelf();
  if (switchedOn) object->SetActive(true);
  // Still false if an ancestor is off; such a label is left untreated.
  if (object->activeInHierarchy()) {
    myTransform = label.transform();
    myParent = myTransform->parent();
    label.pixelPerfect = true;
    ScaleMaxWidthToScreen(label, FontManager::ScreenHeight());
    FontManager::instance()->SwitchFont(label, fontStyle);
    ResetScaleUnderParent(*myTransform);
  }
  if (switchedOn) object->SetActive(false);
}
