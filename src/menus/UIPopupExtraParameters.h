#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class UILabel;
}

// The popup service's fixed captions, in the current language, filled once when the scene starts
// (a language switch reloads the scene), and the charity-event popup's link. The hero picture and
// the arena card grid the service fills itself stay on the service's own parameters.
class UIPopupExtraParameters : public Engine::Behaviour {
 public:
  // The charity page's address: the links file's entry under this name, never an address from
  // outside (the remote configuration only dates the event).
  static constexpr const char* kHelpLink = "helpIndonesia";

  void Reflect(Engine::Reflector& reflector) override;
  void Start() override { UpdateLabels(); }

  void UpdateLabels();
  void HelpIndonesiaOpenURL();

  std::vector<Engine::Ref<Engine::UILabel>> statsLabels, news3Labels, unlockAllLabels, synergiesLabels;
};
