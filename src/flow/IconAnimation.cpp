/*
 * Plays a frame-counted flash on a stack of icon layers by moving them between depths and lowering
 * their alpha. Start must run before StartAnimation, since it sets the depths and clears the
 * flags. After StartAnimation, Update goes through a swap of layers, the white layer's fade and
 * the fade of the growing copy, and does nothing more once finished() holds.
 */
#include "flow/IconAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/rendering/RenderComponent.h"

void IconAnimation::Reflect(Engine::Reflector& r) {
  r.Field("blackIcon", blackIcon);
  r.Field("whiteIcon", whiteIcon);
  r.Field("emptyIcon", emptyIcon);
  r.Field("filledIcon", filledIcon);
  r.Field("increasingIcon", increasingIcon);
  r.Field("animationScale", animationScale);
}

void IconAnimation::SetDepth(const Engine::Ref<Engine::Transform>& icon, float z) {
  if (!icon) return;
  Engine::Vector3 position = icon->localPosition();
  position.z = z;
  icon->SetLocalPosition(position);
}

void IconAnimation::SetAlpha(const Engine::Ref<Engine::Transform>& icon, float alpha) {
  if (!icon) return;
  auto* renderer = icon->gameObject()->GetComponent<Engine::RenderComponent>();
  if (!renderer) return;
  Engine::Material* material = renderer->material();
  Engine::Color color = material->color();
  color.a = alpha;
  material->SetColor(color);
}

void IconAnimation::Start() {
  nearZeffect = 0;
  farZ = -2000;
  nearZ = 5;
  SetDepth(blackIcon, farZ);
  SetDepth(whiteIcon, farZ);
  SetDepth(filledIcon, farZ);
  SetDepth(emptyIcon, nearZ);
  // Copied after filledIcon went to farZ, so the growing copy shares its place and starts hidden
  // as well.
  if (increasingIcon && filledIcon) increasingIcon->SetLocalPosition(filledIcon->localPosition());
  animationStarted_ = pass1_ = pass2_ = pass3_ = false;
  whiteAlpha_ = 1;
  SetAlpha(whiteIcon, 1);
}

void IconAnimation::StartAnimation() {
  if (animationStarted_) return;
  animationStarted_ = true;
  pass1_ = true;
  SetDepth(emptyIcon, farZ);
  SetDepth(filledIcon, farZ);
  SetDepth(whiteIcon, nearZ);
  SetDepth(blackIcon, nearZeffect);
}

void IconAnimation::Update() {
  if (!animationStarted_ || finished()) return;
  if (!pass2_) {
    pass2_ = true;
    SetDepth(blackIcon, farZ);
    SetDepth(filledIcon, nearZ);
    SetDepth(whiteIcon, nearZeffect);
    return;
  }
  if (!pass3_) {
    // At the default step of 0.07 the fourteenth pass still leaves an alpha of 0.02; the fifteenth
    // brings it to about -0.05 and ends this fade.
    whiteAlpha_ -= animationScale;
    SetAlpha(whiteIcon, whiteAlpha_);
    if (whiteAlpha_ < 0) {
      pass3_ = true;
      increasingAlpha_ = 1;
      SetDepth(increasingIcon, nearZeffect);
    }
    return;
  }
  if (increasingIcon) {
    Engine::Vector3 scale = increasingIcon->localScale();
    scale.x += animationScale;
    scale.y += animationScale;
    increasingIcon->SetLocalScale(scale);
  }
  // finished() turns true once this is zero or less, which also stops the growth: fifteen updates
  // at 0.07 add 1.05 to the scale.
  increasingAlpha_ -= animationScale;
  SetAlpha(increasingIcon, increasingAlpha_);
}
