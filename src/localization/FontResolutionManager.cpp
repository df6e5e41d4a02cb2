/*
 * Fits each listed label with a font chosen by screen height alone, then removes the component.
 * The first LateUpdate only sets the delay flag; the second logs where the object sits and treats
 * the labels. Empty label references are skipped.
 */
#include "localization/FontResolutionManager.h"

#include "localization/FontManager.h"
#include "localization/FontSelector.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"

namespace {
constexpr int kLargeScreenHeight = 480;
constexpr int kMiddleScreenHeight = 320;
constexpr float kMiddleFontRaise = 0.7f;
constexpr float kSmallFontRaise = 0.2f;

void Raise(Engine::Transform& transform, float amount) {
  Engine::Vector3 position = transform.localPosition();
  position.y += amount;
  transform.SetLocalPosition(position);
}
}  // namespace

void FontResolutionManager::Reflect(Engine::Reflector& reflector) {
  reflector.Field("Label", Label);
  reflector.Field("standardFontMaterial", standardFontMaterial);
  reflector.Field("standardFontAsset", standardFontAsset);
  reflector.Field("wvgaFontMaterial", wvgaFontMaterial);
  reflector.Field("wvgaFontAsset", wvgaFontAsset);
  reflector.Field("hDFontMaterial", hDFontMaterial);
  reflector.Field("hDFontAsset", hDFontAsset);
}

void FontResolutionManager::LateUpdate() {
  if (delay == 0) {
    delay = 1;
    return;
  }
  LogPlace();
  const int screenHeight = FontManager::ScreenHeight();
  for (const Engine::Ref<Engine::SpriteText>& label : Label) {
    if (label) Treat(*label, screenHeight);
  }
  Engine::Object::Destroy(this);
}

// Logs the object's name with its grandparent's, or its parent's if there is no grandparent; a
// root object logs its name alone.
void FontResolutionManager::LogPlace() const {
  std::string line = gameObject()->name();
  if (const Engine::Transform* parent = transform()->parent()) {
    const Engine::Transform* grandparent = parent->parent();
    line += ": " + (grandparent ? grandparent->gameObject()->name() : parent->gameObject()->name());
  }
  Engine::Debug::Log(line);
}

void FontResolutionManager::Treat(Engine::SpriteText& label, int screenHeight) {
  Engine::Transform& transform = *label.transform();
  label.pixelPerfect = true;
  if (screenHeight >= kLargeScreenHeight) {
    label.SetFont(hDFontAsset);
  } else if (screenHeight >= kMiddleScreenHeight) {
    label.SetFont(wvgaFontAsset);
    // Only a font whose name contains "verdana" is raised in this range, while the smallest range
    // below raises its labels whatever the font.
    if (wvgaFontAsset.find("verdana") != std::string::npos) Raise(transform, kMiddleFontRaise);
  } else {
    label.SetFont(standardFontAsset);
    Raise(transform, kSmallFontRaise);
  }
  // Comes after the raise, which is measured in the parent's units; the label then keeps its
  // raised place while its scale is reset.
  ResetScaleUnderParent(transform);
}
