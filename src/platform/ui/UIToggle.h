#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

// A switch that a click flips. Toggles with the same non-zero `group` are a tab strip: turning one
// on turns the others off, and (unless `optionCanBeNone`) a click on the current one keeps it on.
// `activeSprite` shows while the toggle is on.
class UIToggle : public Behaviour {
 public:
  ~UIToggle() override;
  void Reflect(Reflector& reflector) override;
  void Start() override;
  void OnDestroy() override;

  void OnClick();
  bool value() const { return value_; }
  void SetValue(bool value);

  int group = 0;
  bool startsActive = false;
  bool optionCanBeNone = false;
  Ref<GameObject> activeSprite;
  std::vector<EventDelegate> onChange;

  // The toggle whose onChange is running.
  static UIToggle* current;
  static UIToggle* GetActiveToggle(int group);

 private:
  void Show();
  bool value_ = false;
  bool started_ = false;
};

}  // namespace Engine
