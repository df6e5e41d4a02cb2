#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UISprite.h"

namespace Vantiry {

// The extra pieces some popup kinds fill, set on the popup's object: the new hero's sprite and
// sound, and the arena popup's card grid with the card it copies.
class UIPopupParameters : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;

  Engine::Ref<Engine::UISprite> heroSkinSprite;
  std::string newHeroSound;
  Engine::Ref<Engine::UIGrid> arenaCardGrid;
  Engine::Ref<Engine::GameObject> arenaCardTemplate;
};

}  // namespace Vantiry
