/*
 * Fills a hero card's name and state button from a hero record, and passes a purchase on to the
 * cards holding that record.
 */
#include "menus/OlderHeroCard.h"

#include "config/Constants.h"
#include "menus/GUIButtonState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpriteText.h"

void OlderHeroCard::Reflect(Engine::Reflector& r) {
  r.Field("heroName", heroName);
  r.Field("buttonState", buttonState);
}

void OlderHeroCard::SetHero(const HeroStatsPtr& hero) {
  myHeroStats = hero;
  if (!hero) return;
  if (heroName) heroName->SetText(hero->displayName.empty() ? hero->sName : hero->displayName);
  // Set before StartUp runs; the premium version counts as gold even when the hero's gold is 0.
  if (buttonState) buttonState->isGold = hero->gold > 0 || Constants::VERSION == Constants::VERSIONS::PREMIUM;
  if (buttonState) buttonState->StartUp();
}

void OlderHeroCard::MarkHeroBought(const HeroStatsPtr& hero) {
  // A card without a hero holds null too and would match a null argument.
  if (!hero) return;
  for (OlderHeroCard* card : Engine::GameObject::FindObjectsOfType<OlderHeroCard>()) {
    if (card->myHeroStats == hero && card->buttonState) card->buttonState->SetBoughtHero(true);
  }
}
