/*
 * Fades in the banner of a match's outcome and then brings its button. Start and Dismiss hide both
 * banners and the button; SetAlpha shows one banner, raises its opacity frame by frame and hands
 * over to BringButton. Both routines count in alphaTimerCount, so SetAlpha must reset it before
 * the hand-over or the button would skip its delay.
 */
#include "network/EndGameEffect.h"

#include "localization/Strings.h"
#include "network/OlderDepth.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"

namespace {

Engine::MaterialPtr OwnMaterial(Engine::RenderComponent* renderer) {
  if (!renderer) return nullptr;
  // Called for its effect: it gives the renderer a material of its own, so the fade does not tint
  // other users of the shared one.
  renderer->material();
  return renderer->sharedMaterial();
}

}  // namespace

void EndGameEffect::Reflect(Engine::Reflector& r) {
  r.Field("victoryTransform", victoryTransform);
  r.Field("defeatTransform", defeatTransform);
  r.Field("buttonTransform", buttonTransform);
  r.Field("victoryBackground", victoryBackground);
  r.Field("victoryText", victoryText);
  r.Field("defeatBackground", defeatBackground);
  r.Field("defeatText", defeatText);
  r.Field("nextText", nextText);
  r.Field("alphaTimer", alphaTimer);
}

void EndGameEffect::Start() {
  if (nextText) nextText->SetText(Strings::MULTIPLAYER_POST_MATCH_NEXT.str());
  Dismiss();
}

void EndGameEffect::Dismiss() {
  OlderDepth::Hide(buttonTransform.get());
  OlderDepth::Hide(victoryTransform.get());
  OlderDepth::Hide(defeatTransform.get());
}

void EndGameEffect::ApplyColor() {
  if (backgroundMaterial) backgroundMaterial->SetColor(Engine::Material::kColor, newColor);
  if (backgroundTextMaterial) backgroundTextMaterial->SetColor(Engine::Material::kColor, newColor);
}

Engine::Routine EndGameEffect::SetAlpha(bool victory, float deltaTime) {
  if (!colorSet) {
    OlderDepth::At((victory ? victoryTransform : defeatTransform).get(), 0);
    backgroundMaterial = OwnMaterial((victory ? victoryBackground : defeatBackground).get());
    backgroundTextMaterial = OwnMaterial((victory ? victoryText : defeatText).get());
    // Both materials are given this colour, so the text takes the background's red, green and blue
    // too.
    if (backgroundMaterial) newColor = backgroundMaterial->color();
    colorSet = true;
  }
  while (alphaTimerCount < alphaTimer) {
    // With alphaTimer 2 and a step of 0.5 the loop sets 0, 0.25, 0.5 and 0.75; the full 1 follows
    // after it. The step must be above zero for the loop to end.
    newColor.a = alphaTimerCount / alphaTimer;
    ApplyColor();
    alphaTimerCount += deltaTime;
    co_await Engine::NextFrame{};
  }
  alphaTimerCount = 0;
  colorSet = false;
  newColor.a = 1;
  ApplyColor();
  StartCoroutine(BringButton(deltaTime));
}

Engine::Routine EndGameEffect::BringButton(float deltaTime) {
  while (alphaTimerCount < kButtonDelay) {
    alphaTimerCount += deltaTime;
    co_await Engine::NextFrame{};
  }
  OlderDepth::At(buttonTransform.get(), 0);
}
