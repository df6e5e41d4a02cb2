// Low health, death and unspent skill points: the screen tints of the controlled hero and the
// overlays on the other heroes' portraits, with their pulse.
#include <algorithm>
#include <cmath>

#include "control/InputController.h"
#include "control/NGInGameHeroIcon.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UISprite.h"
#include "units/AttributesController.h"

namespace {

// Shows the tints for low health, death and unspent skill points, and pulses them. NearDeath
// decides from hit points which tints show; with no hero low it hands over to FeedbackLevelUp,
// which uses the same portrait overlays for skill points and invokes NearDeath again a second
// later. Both set isFeedbackActive, and PulseStep animates nothing unless that flag is set.
bool Shown(const Engine::UIWidget* widget) { return widget && widget->gameObject()->activeSelf(); }

void Show(Engine::UIWidget* widget, bool show) {
  if (widget && widget->gameObject()->activeSelf() != show) widget->gameObject()->SetActive(show);
}

}  // namespace

// A dead unit is not low, so NearDeath can give death its own tint. With hpMax 900 and a buff of
// 100, 300 hit points count as low and 301 do not.
bool InputController::IsLowOnHealth(const AttributesController& unit) {
  const float hpMax = static_cast<float>(unit.hpMax + unit.hpMaxBuff);
  return unit.hpCurrent > 0 && static_cast<float>(unit.hpCurrent) <= 0.3f * hpMax;
}

// For x = 0.7, fmod leaves 0.07, which lies 0.245 from the middle of the period, so the result is
// 0.315 - 0.245 + 0.105 = 0.175.
float InputController::Pulse(float x) { return 0.315f - std::abs(std::fmod(x, 0.63f) - 0.315f) + 0.105f; }

Engine::UISprite* InputController::Overlay(int i) const {
  const NGInGameHeroIcon* icon = Portrait(i);
  return icon ? icon->nearDeath.get() : nullptr;
}

void InputController::NearDeath() {
  isFeedbackActive = false;
  if (const AttributesController* unit = heroInfo.get()) {
    if (IsLowOnHealth(*unit)) {
      Show(feedbackDeath.get(), false);
      // The colour is set only when the tint appears; setting it on each call would overwrite the
      // alpha PulseStep gave it.
      if (!Shown(feedbackNearDeathScreen.get())) {
        Show(feedbackNearDeathScreen.get(), true);
        if (feedbackNearDeathScreen) feedbackNearDeathScreen->SetColor(feedbackNearDeathColor);
      }
      feedBackNearDeathScreenColor = feedbackNearDeathColor;
      isFeedbackActive = true;
    } else {
      Show(feedbackNearDeathScreen.get(), false);
      if (unit->hpCurrent > 0) {
        Show(feedbackDeath.get(), false);
      } else if (!Shown(feedbackDeath.get()) && feedbackDeath) {
        Show(feedbackDeath.get(), true);
        // Starts transparent, since PulseStep raises the alpha from here; the Shown test above
        // keeps later calls from restarting it.
        feedbackDeath->SetColor({feedbackDeathColor.r, feedbackDeathColor.g, feedbackDeathColor.b, 0});
      }
    }
  }
  for (size_t i = 0; i < myHeroes.size() && i < currentFeedbackColor.size(); ++i) {
    const AttributesController* unit = myHeroes[i].get();
    Engine::UISprite* overlay = Overlay(static_cast<int>(i));
    if (!unit || unit->isPlayer || !overlay) continue;
    if (IsLowOnHealth(*unit)) {
      if (!Shown(overlay)) {
        Show(overlay, true);
        overlay->SetColor(feedbackNearDeathColor);
        currentFeedbackColor[i] = feedbackNearDeathColor;
      }
      isFeedbackActive = true;
    } else if (unit->skillPoints <= 0) {
      // An overlay is kept while skill points remain, as FeedbackLevelUp shows them on the same
      // sprite.
      Show(overlay, false);
    }
  }
  if (!isFeedbackActive) {
    // Must come before FeedbackLevelUp, which schedules the next NearDeath as its last step;
    // cancelling afterwards would drop that call.
    CancelInvoke("NearDeath");
    FeedbackLevelUp();
  }
}

void InputController::FeedbackLevelUp() {
  for (size_t i = 0; i < myHeroes.size() && i < currentFeedbackColor.size(); ++i) {
    const AttributesController* unit = myHeroes[i].get();
    Engine::UISprite* overlay = Overlay(static_cast<int>(i));
    if (!unit || !overlay) continue;
    if (unit->skillPoints <= 0) {
      Show(overlay, false);
      continue;
    }
    if (!Shown(overlay)) {
      Show(overlay, true);
      overlay->SetColor(feedbackLevelUpColor);
      currentFeedbackColor[i] = feedbackLevelUpColor;
    }
    isFeedbackActive = true;
  }
  Invoke("NearDeath", 1);
}

// A triangle wave between 0.105 and 0.42 over 0.63 s, half as fast on the screen tint; the death
// tint settles toward half black.
void InputController::PulseStep() {
  if (!isFeedbackActive) return;
  const float t = Engine::Time::time();
  for (const auto& icon : ingameHeroIcon) {
    Engine::UISprite* overlay = icon ? icon->nearDeath.get() : nullptr;
    if (Shown(overlay)) overlay->SetAlpha(Pulse(t));
  }
  if (Shown(feedbackNearDeathScreen.get())) feedbackNearDeathScreen->SetAlpha(Pulse(t * 0.5f));
  if (Shown(feedbackDeath.get())) {
    const float alpha = feedbackDeath->color().a;
    // From alpha 0 a frame of 0.02 s gives 0.01, the next 0.0198. The clamp keeps a long frame
    // from overshooting 0.5.
    feedbackDeath->SetAlpha(alpha + (0.5f - alpha) * Engine::Mathf::Clamp01(Engine::Time::smoothDeltaTime()));
  }
}
