/*
 * Builds the hero selection list once, on Awake: it walks the catalogue names, loads each packaged
 * record and adds an item to the scroll list for those worth showing. The closing item goes in
 * last so that it ends the list.
 */
#include "network/NetHeroInformation.h"

#include <string>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Template.h"
#include "platform/ui/UIScrollList.h"

NetHeroInformation::NetHeroInformation() = default;
// Defined here because the header only declares HeroSelectionTemplate, and destroying the owned
// cards needs the full type.
NetHeroInformation::~NetHeroInformation() = default;

void NetHeroInformation::Reflect(Engine::Reflector& r) {
  r.Field("heroTemplate", heroTemplate);
  r.Field("lastItem", lastItem);
}

void NetHeroInformation::Awake() {
  scrollList = GetComponent<Engine::UIScrollList>();
  if (!scrollList) {
    Engine::Debug::LogWarning(gameObject()->name() + " has no scroll list: no hero cards", "NetHeroInformation");
    return;
  }
  int index = 0;
  for (std::string_view name : Constants::heroNames) {
    const HeroStatsPtr record = HeroStats::LoadPackaged("HeroesStats/" + std::string(name) + "Stats");
    // The position advances for skipped heroes too, so it stays the index in the catalogue: if the
    // second hero is left out, the third still gets 2.
    const int position = index++;
    if (!record || !heroTemplate) continue;
    // A hero with no price in either currency is dropped unless it is playable or coming soon.
    if (record->crystals == 0 && record->gold == 0 && !record->playable && !record->comingSoon) continue;
    Engine::GameObject* item = Engine::Object::Instantiate(heroTemplate.get());
    if (!item) continue;
    scrollList->AddItem(item);
    auto card = std::make_unique<HeroSelectionTemplate>();
    card->SetTemplate(record, position, false, false);
    cards_.push_back(std::move(card));
  }
  if (lastItem) {
    if (Engine::GameObject* item = Engine::Object::Instantiate(lastItem.get())) scrollList->AddItem(item);
  }
}
