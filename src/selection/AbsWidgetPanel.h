#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

// Base of the full-screen menu panels. It lives with the hero and item panels, the lowest of the
// three menu folders, so the chest screen and the set-up screens can derive from it too.
// `current` is the panel that has the player's attention; the chest screen and the hero and item
// panels set it while they are shown, and the set-up controller's touch gate reads it.
class AbsWidgetPanel : public Engine::Behaviour {
 public:
  static AbsWidgetPanel* current() { return current_.get(); }
  static void SetCurrent(AbsWidgetPanel* panel) { current_ = panel; }

  virtual bool inScreen() const;
  virtual void Display(bool visible) = 0;

 protected:
  // Sets the panel's own object active when its state differs; true when it changed.
  bool SetShown(bool visible);
  // For panels that take the player's attention: shown, the panel in front hides and this one
  // becomes current; hidden while current, nothing is.
  void DisplayAsCurrent(bool visible);
  void OnDestroy() override;

 private:
  static inline Engine::Ref<AbsWidgetPanel> current_;
};
