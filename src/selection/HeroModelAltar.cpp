#include "selection/HeroModelAltar.h"

#include "config/HeroSelectionTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UISprite.h"

void HeroModelAltar::Reflect(Engine::Reflector& r) { r.Field("portrait", portrait); }

void HeroModelAltar::SetModel(uint8_t autoId, uint8_t skinIndex) {
  const HeroStatsPtr hero = autoId == kNone ? nullptr : HeroSelectionTemplate::GetHeroStats(autoId);
  m_lastModel = autoId;
  Engine::UISprite* sprite = portrait ? portrait.get() : gameObject()->GetComponent<Engine::UISprite>();
  if (sprite) sprite->SetSpriteName(hero ? HeroSelectionTemplate::GetWidgetHeroIconSpriteName(autoId) : "empty");
  // A hero without a model keeps the altar's last skin.
  if (!hero) return;
  m_lastSkin = skinIndex;
  shownSkin_ = skinIndex < hero->skins.size() ? skinIndex : 0;
}
