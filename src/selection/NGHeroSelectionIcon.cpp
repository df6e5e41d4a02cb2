#include "selection/NGHeroSelectionIcon.h"

#include <algorithm>

#include "config/HeroStats.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

void NGHeroSelectionIcon::Reflect(Engine::Reflector& r) {
  r.Field("nameLabel", nameLabel);
  r.Field("levelLabel", levelLabel);
  r.Field("cardsLabel", cardsLabel);
  r.Field("cardsBar", cardsBar);
  r.Field("lockedMark", lockedMark);
}

std::string NGHeroSelectionIcon::CardsText(int cards, int needed) {
  return std::to_string(cards) + "/" + std::to_string(needed);
}

void NGHeroSelectionIcon::Init(HeroStats& hero, uint8_t id) {
  eventId = id;
  heroId = hero.AutoID;
  hero.widgetIcon = gameObject();
  const bool unlocked = hero.unlocked();
  const int cards = hero.cardsCurrent();
  const int needed = hero.cardsNextLevel.cards;
  if (nameLabel) nameLabel->SetText(hero.displayName.empty() ? hero.sName : hero.displayName);
  if (levelLabel) levelLabel->SetText(std::to_string(hero.levelCurrent));
  if (cardsLabel) cardsLabel->SetText(CardsText(cards, needed));
  if (cardsBar) cardsBar->SetValue(needed > 0 ? std::min(1.0f, static_cast<float>(cards) / static_cast<float>(needed)) : 1.0f);
  if (lockedMark) lockedMark->SetActive(!unlocked);
}
