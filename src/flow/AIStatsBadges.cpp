// The badge flight of the trophy modes: a badge flies from the scored unit to its counter.
#include <string>

#include "flow/AIStats.h"
#include "flow/MatchSceneServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/render/RenderCamera.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISystem.h"

namespace {

// Flies a HUD badge from a scored unit to the badge's recorded home, then refreshes that side's
// trophy counter. BadgeEarnEffect starts the BadgeFlight coroutine, which takes the side's next
// badge in turn, gets the ends of its path from BadgeStartPoint and BadgeHomeOf, and waits before
// it plays the landing effects. Flights of one side share a turn index, so overlapping ones take
// successive badges.
constexpr float kFlightSeconds = 3.15f;
// Shorter than the flight by 0.15 s, so the landing effects begin just before the tween ends.
constexpr float kLandingWait = 3.0f;

void Restart(Engine::GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  object->SetActive(true);
}

bool InView(Engine::Vector3 viewport) {
  return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

}  // namespace

void AIStats::BadgeEarnEffect(Engine::GameObject* target, int quantity, bool blue) {
  StartCoroutine(BadgeFlight(target, quantity, blue));
}

// A reused badge may still be in flight, so its current position serves only when no home was
// recorded.
Engine::Vector3 AIStats::BadgeHomeOf(Engine::GameObject* badge) const {
  for (const BadgeHome& home : badgeHomes_) {
    if (home.badge.get() == badge) return home.position;
  }
  return badge->transform()->position();
}

Engine::Vector3 AIStats::BadgeStartPoint(Engine::GameObject* target) {
  if (!gameCamera) gameCamera = Engine::Camera::main();
  Engine::Vector3 start = target->transform()->position();
  if (!gameCamera) return start;
  // For a unit outside the view the badge starts at the first blue hero instead, whichever side
  // scored.
  if (!InView(gameCamera->WorldToViewportPoint(start))) {
    const std::vector<Engine::GameObject*> heroes = MatchScene::services().blueHeroes();
    if (!heroes.empty() && heroes.front()) start = heroes.front()->transform()->position();
  }
  // Screen space is the common ground of the two cameras: game world to screen, then screen to HUD
  // world.
  const Engine::Vector3 screen = gameCamera->WorldToScreenPoint(start);
  // Without a HUD camera of its own the HUD is drawn by the UI system's camera.
  return uiCamera ? uiCamera->ScreenToWorldPoint(screen)
                  : Engine::UISystem::GuiCamera(Engine::UIRoot::screenSize()).ScreenToWorldPoint(screen);
}

Engine::Routine AIStats::BadgeFlight(Engine::Ref<Engine::GameObject> target, int quantity, bool blue) {
  if (!target) co_return;
  const auto& badges = blue ? badgeEffectBlue : badgeEffectRed;
  if (badges.empty()) co_return;
  std::uint8_t& next = blue ? blueI : redI;
  const size_t slot = next;
  // Moves on before the badge is checked, so an empty slot loses one flight and does not block
  // later ones. With three badges the slots run 0, 1, 2, 0.
  next = static_cast<std::uint8_t>(slot + 1 >= badges.size() ? 0 : slot + 1);
  Engine::GameObject* badge = badges[slot].get();
  if (!badge) co_return;

  const Engine::Vector3 start = BadgeStartPoint(target.get());
  auto* flight = badge->GetComponent<Engine::TweenPosition>();
  if (!flight) flight = badge->AddComponent<Engine::TweenPosition>();
  flight->worldSpace = true;
  flight->ignoreTimeScale = false;
  flight->method = Engine::UITweener::Method::Linear;
  Engine::TweenPosition::Begin(badge, kFlightSeconds, BadgeHomeOf(badge));
  flight->from = start;
  // Applies the start point at once, without waiting for the tween's first update.
  flight->Sample(0, false);

  const auto& texts = blue ? badgeTextBlue : badgeTextRed;
  Engine::SpriteText* text = slot < texts.size() ? texts[slot].get() : nullptr;
  if (text) text->SetText(std::to_string(quantity) + "x");
  const auto& effects = blue ? badgeFXBlue : badgeFXRed;
  if (slot < effects.size()) Restart(effects[slot].get());

  co_await Engine::WaitForSeconds{kLandingWait};

  const size_t side = blue ? 0 : 1;
  if (side < tweenScales.size() && tweenScales[side]) {
    tweenScales[side]->ResetToBeginning();
    tweenScales[side]->PlayForward();
  }
  if (side < badgeFx.size()) Restart(badgeFx[side].get());
  if (texts.size() > slot && texts[slot]) texts[slot]->SetText("");
  Engine::SpriteText* counter = blue ? blueCounterLabel.get() : redCounterLabel.get();
  // The total is read at landing, so deaths reported during the wait are already in it.
  if (counter) counter->SetText(std::to_string(blue ? GetBlueTrophies() : GetRedTrophies()));
}
