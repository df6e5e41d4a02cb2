#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventDelegate.h"

namespace Engine {

// The panel switcher of the older menus: of its child panels one is shown at a time. BringIn
// shows a panel with the transition (a fade and a short slide, forward from the right or back
// from the left) and dismisses the one shown before; Dismiss hides the current one.
class UIPanelManager : public Behaviour {
 public:
  enum class Direction { Forward, Back };

  void Reflect(Reflector& reflector) override;
  void Start() override;

  float transitionSeconds = 0.3f;
  float slideDistance = 60;
  Ref<GameObject> initialPanel;
  std::vector<EventDelegate> onTransitionEnd;

  // A child panel by its object name; false (logged) when there is none.
  bool BringIn(const std::string& panelName, Direction direction = Direction::Forward);
  void BringIn(GameObject* panel, Direction direction = Direction::Forward);
  void BringInImmediate(GameObject* panel);
  void Dismiss(Direction direction = Direction::Forward);
  GameObject* CurrentPanel() const { return current_.get(); }

 private:
  void ShowPanel(GameObject* panel, bool show, Direction direction, bool immediate);
  Ref<GameObject> current_;
};

}  // namespace Engine
