/*
 * Shows one child panel at a time, fading and sliding it in while the previous one goes out. Start
 * switches off the children other than the initial panel and shows that one without a transition.
 * The public calls choose which panel is current, and ShowPanel does the work for both directions.
 * When a fade ends, its callback may switch the panel off and then reports onTransitionEnd.
 */
#include "platform/ui/UIPanelManager.h"

#include "platform/base/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Tweens.h"
#include "platform/ui/UIPanel.h"

namespace Engine {

void UIPanelManager::Reflect(Reflector& reflector) {
  reflector.Field("transitionSeconds", transitionSeconds);
  reflector.Field("slideDistance", slideDistance);
  reflector.Field("initialPanel", initialPanel);
  reflector.Field("onTransitionEnd", onTransitionEnd);
}

void UIPanelManager::Start() {
  for (Transform* child : transform()->children()) {
    if (child->gameObject() != initialPanel.get()) child->gameObject()->SetActive(false);
  }
  if (GameObject* first = initialPanel.get()) BringInImmediate(first);
}

bool UIPanelManager::BringIn(const std::string& panelName, Direction direction) {
  Transform* panel = transform()->Find(panelName);
  if (panel == nullptr) {
    Debug::LogWarning("no panel \"" + panelName + "\" under " + gameObject()->name(), "UIPanelManager");
    return false;
  }
  BringIn(panel->gameObject(), direction);
  return true;
}

void UIPanelManager::BringIn(GameObject* panel, Direction direction) {
  // Asking for the current panel again does nothing, so its transition doesn't restart.
  if (panel == nullptr || panel == current_.get()) return;
  // The outgoing and incoming panels each get their own fade and callback, so a swap can report
  // onTransitionEnd twice.
  if (GameObject* previous = current_.get()) ShowPanel(previous, false, direction, false);
  current_ = panel;
  ShowPanel(panel, true, direction, false);
}

void UIPanelManager::BringInImmediate(GameObject* panel) {
  if (GameObject* previous = current_.get(); previous != nullptr && previous != panel) {
    ShowPanel(previous, false, Direction::Forward, true);
  }
  current_ = panel;
  if (panel != nullptr) ShowPanel(panel, true, Direction::Forward, true);
}

void UIPanelManager::Dismiss(Direction direction) {
  if (GameObject* panel = current_.get()) ShowPanel(panel, false, direction, false);
  current_ = nullptr;
}

void UIPanelManager::ShowPanel(GameObject* panel, bool show, Direction direction, bool immediate) {
  if (panel->GetComponent<UIPanel>() == nullptr) panel->AddComponent<UIPanel>();
  // A panel being hidden is activated too, as both directions run through tweens on it.
  panel->SetActive(true);
  const float side = direction == Direction::Forward ? 1.0f : -1.0f;
  const float seconds = immediate ? 0.0f : transitionSeconds;
  // Panels come in from the side they move towards and leave to the other.
  Vector3 rest = panel->transform()->localPosition();
  // The panel may be caught in mid-slide, so its present x is no guide to where it rests. y and z
  // are kept.
  rest.x = 0;
  // With a slideDistance of 1000, Forward brings a panel in from x = 1000 and sends the old one to
  // -1000; the other direction mirrors both.
  const Vector3 offstage{rest.x + (show ? side : -side) * slideDistance, rest.y, rest.z};
  if (show) {
    // The starting alpha and position are set before the tweens begin, so an animated panel starts
    // transparent and offstage.
    panel->GetComponent<UIPanel>()->SetAlpha(immediate ? 1.0f : 0.0f);
    panel->transform()->SetLocalPosition(immediate ? rest : offstage);
  }
  TweenAlpha* fade = TweenAlpha::Begin(panel, seconds, show ? 1.0f : 0.0f);
  TweenPosition::Begin(panel, seconds, show ? rest : offstage);
  // Drops callbacks from an earlier transition, which would otherwise run again with the one added
  // below.
  fade->onFinished.clear();
  const Ref<GameObject> target = panel;
  const Ref<UIPanelManager> self = this;  // the manager may be gone when the tween ends
  EventDelegate::Add(fade->onFinished, [self, target, show] {
    UIPanelManager* manager = self.get();
    if (manager == nullptr) return;
    // A panel that was brought back while it was fading out is current again and must stay active.
    if (!show && target && target.get() != manager->current_.get()) target->SetActive(false);
    EventDelegate::Execute(manager->onTransitionEnd);
  });
  // Steps the fade within this call instead of leaving an immediate change to a later frame.
  if (immediate) fade->Step(0);
}

}  // namespace Engine
