#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class SpriteText;
class UIPanelManager;
}  // namespace Engine

// A button of the older sprite menus that opens a panel of the older panel manager, and closes it.
class GUIPopUpButton : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  // Opens the panel unless the popup's name text is empty.
  void OnSelect();
  void OnDismiss();

  Engine::Ref<Engine::UIPanelManager> PanelManager;
  Engine::Ref<Engine::GameObject> PopUpPanel;
  Engine::Ref<Engine::SpriteText> popUpName;
};
