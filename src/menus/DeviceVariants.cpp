/*
 * Picks the variant of a button or picture that suits the device, once, in Start. The two
 * components work independently of each other.
 */
#include "menus/DeviceVariants.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/input/Input.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITexture.h"

void ChangeButton::Reflect(Engine::Reflector& r) {
  r.Field("IphoneButtonSprites", IphoneButtonSprites);
  r.Field("MethodToInvokeIphone", MethodToInvokeIphone);
  r.Field("AndroidButtonSprites", AndroidButtonSprites);
  r.Field("MethodToInvokeAndroid", MethodToInvokeAndroid);
}

void ChangeButton::Start() {
  if (Engine::UIButton* button = gameObject()->GetComponent<Engine::UIButton>()) {
    // Each call bound to the click is redirected, not just the first.
    for (Engine::EventDelegate& call : button->onClick) call.methodName = MethodToInvokeAndroid;
  }
  for (const Engine::Ref<Engine::GameObject>& sprite : IphoneButtonSprites) {
    if (sprite) Engine::Object::Destroy(sprite.get());
  }
  // The references are dropped because their objects have just been destroyed.
  IphoneButtonSprites.clear();
}

void ChangeTexture::Reflect(Engine::Reflector& r) {
  r.Field("iPhoneTexture", iPhoneTexture);
  r.Field("iPadTexture", iPadTexture);
  r.Field("sprite", sprite);
}

void ChangeTexture::Start() {
  // The comparison is strict: a width of 1000 takes the phone picture, 1001 the tablet one.
  actualTexture = Engine::Input::screenWidth() > kTabletWidth ? iPadTexture : iPhoneTexture;
  Engine::UITexture* target = sprite ? sprite.get() : gameObject()->GetComponent<Engine::UITexture>();
  if (target) {
    target->SetTexturePath(actualTexture);
    target->uvRect = {0, 0, 1, 1};
    // The size is taken from the texture, so the path has to be set first.
    target->MakePixelPerfect();
  }
  // Only this component is destroyed, not its game object, and also when no target was found.
  Engine::Object::Destroy(this);
}
