#include "selection/HeroModelAltar.h"

#include "config/HeroSelectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UISprite.h"

void HeroModelAltar::Reflect(Engine::Reflector& r) { r.Field("portrait", portrait); }

void HeroModelAltar::SetModel(uint8_t heroId, uint8_t skinIndex) {
  heroId_ = heroId;
  skinIndex_ = skinIndex;
  Engine::UISprite* sprite = portrait ? portrait.get() : gameObject()->GetComponent<Engine::UISprite>();
  if (!sprite) return;
  sprite->SetSpriteName(heroId == kRandomHero ? "empty" : HeroSelectionTemplate::GetWidgetHeroIconSpriteName(heroId));
}
