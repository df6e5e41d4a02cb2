#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UILabel.h"

namespace Engine {
class Reflector;
}

namespace Vantiry {

// The prepared widgets of one popup kind: a root shown and hidden as a whole, the labels that
// take the kind's texts in order, and further objects shown with it.
struct UIPopupElement {
  Engine::Ref<Engine::GameObject> container;
  std::vector<Engine::Ref<Engine::UILabel>> labels;
  std::vector<Engine::Ref<Engine::GameObject>> misc;
  int textArgsCount = 0;

  void Reflect(Engine::Reflector& reflector);
  void OnStart() { textArgsCount = static_cast<int>(labels.size()); }
  // False, showing nothing, unless there is exactly one text per label.
  bool Display(const std::vector<std::string>& texts);
  void Hide();
};

}  // namespace Vantiry
