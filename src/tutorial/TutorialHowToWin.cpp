// The how-to-win panel: what a victory takes, with the badges each kind of kill pays; up, it holds
// the match still.
#include <string>

#include "config/Constants.h"
#include "localization/Strings.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "tutorial/TutorialHooks.h"
#include "tutorial/TutorialManager.h"

namespace {
constexpr const char* kLogContext = "TutorialManager";
constexpr float kFadeSeconds = 0.3f;
}  // namespace

// Finds the panel's parts, hides them and wires the fade and the OK button. A missing part is
// logged and the steps that need it are skipped, so ToggleMatchTutorial checks for null again.
void TutorialManager::PrepareMatchTutorial() {
  Engine::GameObject* panel = Engine::GameObject::Find("UI Root/TutorialPanel");
  if (!panel) {
    Engine::Debug::LogError("the match has no \"UI Root/TutorialPanel\"", kLogContext);
    return;
  }
  Engine::Transform* tutorial = panel->transform()->Find("Tutorial");
  Engine::Transform* highlight = panel->transform()->Find("TutorialHighlight");
  matchTutorialObject = tutorial ? tutorial->gameObject() : nullptr;
  tutorialHighlight = highlight ? highlight->GetComponent<Engine::UISprite>() : nullptr;
  if (!matchTutorialObject || !tutorialHighlight) {
    Engine::Debug::LogError("\"UI Root/TutorialPanel\" needs \"Tutorial\" and \"TutorialHighlight\"", kLogContext);
  }
  if (matchTutorialObject) matchTutorialObject->SetActive(false);
  if (tutorialHighlight) tutorialHighlight->gameObject()->SetActive(false);
  if (!matchTutorialObject) return;

  matchTutorialTween = matchTutorialObject->GetComponent<Engine::TweenAlpha>();
  // An existing tween is reused and its values overwritten, so the fade is the same either way.
  if (!matchTutorialTween) matchTutorialTween = matchTutorialObject->AddComponent<Engine::TweenAlpha>();
  matchTutorialTween->from = 0;
  matchTutorialTween->to = 1;
  matchTutorialTween->duration = kFadeSeconds;
  // Kept off until ToggleMatchTutorial plays it.
  matchTutorialTween->SetEnabled(false);
  // The callbacks hold a Ref and test it, so one that fires after the manager is gone does
  // nothing.
  Engine::Ref<TutorialManager> self = this;
  Engine::EventDelegate::Add(matchTutorialTween->onFinished, [self] {
    if (self) self->OnMatchTutorialTweenEnd();
  });

  // The order must match the panel's labels: index 4 gets badgePerSource and index 7 the OK text.
  const std::string texts[] = {Strings::MENU_HOW_TO_WIN.str(), Strings::MENU_OR.str(),
                               Strings::MENU_DESTROY_ENEMY_SOURCE.str(), Strings::MENU_HIGHER_SCORE.str(),
                               std::to_string(Constants::badgePerSource), std::to_string(Constants::badgePerTower),
                               std::to_string(Constants::badgePerHero), Strings::POPUP_OK.str()};
  for (size_t i = 0; i < labels.size() && i < std::size(texts); ++i) {
    if (labels[i]) labels[i]->SetText(texts[i]);
  }
  // Checked after the loop, so a panel with fewer labels still shows the texts it has room for,
  // but its OK button is not wired.
  if (labels.size() < std::size(texts) || !labels.back()) {
    Engine::Debug::LogError("the how-to-win panel needs 8 labels, the last on its OK button", kLogContext);
    return;
  }
  Engine::Transform* okParent = labels.back()->transform()->parent();
  matchTutorialButton = okParent ? okParent->GetComponent<Engine::UIButton>() : nullptr;
  if (matchTutorialButton) {
    Engine::EventDelegate::Add(matchTutorialButton->onClick, [self] {
      if (self) self->OnMatchTutorialOk();
    }, true);
  }
}

void TutorialManager::OnMatchTutorialOk() {
  // The lesson must complete only once, however often OK is pressed.
  if (matchTutorialClicked) return;
  matchTutorialClicked = true;
  // Does nothing while the panel is still fading in; the click flag set above lets
  // OnMatchTutorialTweenEnd hide it afterwards.
  ToggleMatchTutorial();
  CompleteLesson();
  if (matchTutorialButton) matchTutorialButton->onClick.clear();
}

// Shows or hides depending on whether the object is active. Calls during a fade are ignored, so a
// fade is never reversed halfway.
void TutorialManager::ToggleMatchTutorial() {
  if (matchTutorialInTween || !matchTutorialObject || !matchTutorialTween) return;
  matchTutorialInTween = true;
  if (!matchTutorialObject->activeSelf()) {
    // The match is held from the start of the fade in, but released only when the fade out has
    // ended.
    matchTutorialObject->SetActive(true);
    matchTutorialActive = true;
    TutorialHooks::match().pauseTime(true);
    TutorialHooks::match().setMenuPaused(true);
    matchTutorialTween->PlayForward();
  } else {
    matchTutorialActive = false;
    matchTutorialTween->PlayReverse();
  }
  Engine::Debug::Log(std::string("[TUTO] HOW TO WIN ") + (matchTutorialActive ? "SHOWN" : "HIDDEN"), kLogContext);
}

// Runs after both fades; matchTutorialActive tells them apart, true after fading in and false
// after fading out.
void TutorialManager::OnMatchTutorialTweenEnd() {
  // Cleared first, or the toggle below would return at its own check.
  matchTutorialInTween = false;
  // An OK pressed while the panel was still fading in hides it now, so the match never stays held.
  if (matchTutorialActive && matchTutorialClicked) return ToggleMatchTutorial();
  if (matchTutorialActive || !matchTutorialObject) return;
  matchTutorialObject->SetActive(false);
  TutorialHooks::match().pauseTime(false);
  TutorialHooks::match().setMenuPaused(false);
}
