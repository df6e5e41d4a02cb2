#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace Engine {
class UIScrollList;
}
class HeroSelectionTemplate;

// Fills its object's scroll list with a card per hero of the catalogue that can be bought, played
// or is coming soon, and one closing item.
class NetHeroInformation : public Engine::Behaviour {
 public:
  NetHeroInformation();
  ~NetHeroInformation() override;

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;

  Engine::TemplateRef heroTemplate, lastItem;
  Engine::Ref<Engine::UIScrollList> scrollList;

 private:
  // The cards' data: one per hero item, in list order.
  std::vector<std::unique_ptr<HeroSelectionTemplate>> cards_;
};
