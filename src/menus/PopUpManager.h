#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class UILabel;
}  // namespace Engine

// The scene's legacy popup manager, in its least form: one message popup with a text and an OK
// button that closes it.
class PopUpManager : public Vantiry::Singleton<PopUpManager> {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void ShowMessage(const std::string& text);
  // Closes the message popup.
  void Dismiss();
  // The results screen's message, shown by the scene's popup manager; logged without one.
  static void ShowSceneMessage(const std::string& text);

  Engine::Ref<Engine::GameObject> messagePopup;
  Engine::Ref<Engine::UILabel> messageLabel;
};
