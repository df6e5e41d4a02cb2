/*
 * Shows which players sit on the blue and red sides and the heroes they chose. Start finds three
 * places a side by their scene paths and blanks them. The other methods take a lobby slot key, and
 * PlaceOf turns it into a place through the team colour and index in the setup controller's
 * playersDataDict. That dictionary is the source of the data; the panel holds only the elements
 * that display it.
 */
#include "network/MultiplayerSelectHero.h"

#include <string>

#include "config/Constants.h"
#include "menus/PauseCharacterStats.h"
#include "network/MultiplayerHeroIconTemplate.h"
#include "network/MultiplayerSetupMatch.h"
#include "network/OlderDepth.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

namespace {

// A null parent, an unknown path or a missing component all give null, so lookups can be chained
// without checks between them. A Transform is returned as found, while other types are fetched
// from its object.
template <typename T>
T* Child(Engine::Transform* parent, const std::string& path) {
  Engine::Transform* child = parent ? parent->Find(path) : nullptr;
  if (!child) return nullptr;
  if constexpr (std::is_same_v<T, Engine::Transform>) return child;
  else return child->gameObject()->GetComponent<T>();
}

void Write(Engine::SpriteText* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void MultiplayerSelectHero::Reflect(Engine::Reflector& r) { r.Field("blackTexture", blackTexture); }

void MultiplayerSelectHero::Start() {
  FindPlaces("BlueSide", bluePlayers, bluePlayerEmpty, bluePlayerFilled, bluePlayerName, bluePlayerHero, bluePlayerHeroIcon);
  FindPlaces("RedSide", redPlayers, redPlayerEmpty, redPlayerFilled, redPlayerName, redPlayerHero, redPlayerHeroIcon);
  if (Engine::GameObject* controller = Engine::GameObject::Find("MultiplayerSetupMatch"))
    multiplayerSetupMatch = controller->GetComponent<MultiplayerSetupMatch>();
  // Has to follow FindPlaces, which supplies the elements it blanks.
  ResetHeroes();
}

void MultiplayerSelectHero::FindPlaces(const char* side, std::array<Engine::Ref<Engine::Transform>, 3>& players,
                                       std::array<Engine::Ref<Engine::Transform>, 3>& empty,
                                       std::array<Engine::Ref<Engine::Transform>, 3>& filled,
                                       std::array<Engine::Ref<Engine::SpriteText>, 3>& names,
                                       std::array<Engine::Ref<Engine::SpriteText>, 3>& heroes,
                                       std::array<Engine::Ref<Engine::UITexture>, 3>& icons) {
  for (int i = 0; i < 3; ++i) {
    // Scene names count from 1 and the arrays from 0: index 0 on the blue side is
    // "BlueSide/Player1". Renaming these objects in the scene leaves the matching entries null.
    Engine::Transform* player = Child<Engine::Transform>(transform(), std::string(side) + "/Player" + std::to_string(i + 1));
    players[i] = player;
    empty[i] = Child<Engine::Transform>(player, "Empty");
    Engine::Transform* full = Child<Engine::Transform>(player, "Filled");
    filled[i] = full;
    names[i] = Child<Engine::SpriteText>(full, "Frame/PlayerText");
    heroes[i] = Child<Engine::SpriteText>(full, "Frame/HeroName");
    icons[i] = Child<Engine::UITexture>(full, "Frame/HeroIcon");
  }
}

// Leaves the player's name alone: after a removal it stays in the hidden filled part until
// AddToHeroSelection overwrites it. ResetHeroes blanks it separately.
void MultiplayerSelectHero::Clear(const Place& place) {
  OlderDepth::Hide(place.filled);
  OlderDepth::At(place.empty, 0);
  Write(place.hero, "");
  if (place.icon) place.icon->SetEnabled(false);
}

void MultiplayerSelectHero::ResetHeroes() {
  for (int i = 0; i < 3; ++i) {
    for (const bool blue : {true, false}) {
      const Place place{(blue ? bluePlayerEmpty : redPlayerEmpty)[i].get(), (blue ? bluePlayerFilled : redPlayerFilled)[i].get(),
                        (blue ? bluePlayerName : redPlayerName)[i].get(), (blue ? bluePlayerHero : redPlayerHero)[i].get(),
                        (blue ? bluePlayerHeroIcon : redPlayerHeroIcon)[i].get()};
      Clear(place);
      Write(place.name, "");
    }
  }
}

// Gives true only for a known slot with a record, a team and an index from 0 to 2; otherwise place
// is left as it was passed in. Red with index 2 gives the third red place.
bool MultiplayerSelectHero::PlaceOf(uint8_t slotKey, Place& place) const {
  if (!multiplayerSetupMatch) return false;
  const auto& slots = multiplayerSetupMatch->playersDataDict;
  const auto it = slots.find(slotKey);
  if (it == slots.end() || !it->second) return false;
  const PlayerData& record = *it->second;
  const int i = record.MyIndexTeam;
  // NONE has to be ruled out here, because the choice below takes whatever is not blue as red.
  if (record.TeamColor == PlayerData::TEAM_COLOR::NONE || i < 0 || i >= 3) return false;
  const bool blue = record.TeamColor == PlayerData::TEAM_COLOR::BLUE;
  place = {(blue ? bluePlayerEmpty : redPlayerEmpty)[i].get(), (blue ? bluePlayerFilled : redPlayerFilled)[i].get(),
           (blue ? bluePlayerName : redPlayerName)[i].get(), (blue ? bluePlayerHero : redPlayerHero)[i].get(),
           (blue ? bluePlayerHeroIcon : redPlayerHeroIcon)[i].get()};
  return true;
}

void MultiplayerSelectHero::AddToHeroSelection(uint8_t lobbyId) {
  Place place{};
  if (!PlaceOf(lobbyId, place)) return;
  OlderDepth::At(place.filled, 0);
  OlderDepth::Hide(place.empty);
  // PlaceOf has just found a non-null record under this key, so the lookup adds no entry and the
  // pointer can be followed.
  Write(place.name, multiplayerSetupMatch->playersDataDict[lobbyId]->GetUserName());
}

void MultiplayerSelectHero::RemoveFromHeroSelection(uint8_t lobbyId) {
  Place place{};
  // The player's record must still be in the dictionary with its team and index when this is
  // called; once it is gone, the place can't be found and stays filled.
  if (!PlaceOf(lobbyId, place)) return;
  Clear(place);
  const HeroStatsPtr& hero = multiplayerSetupMatch->playersDataDict[lobbyId]->MyHeroStats;
  // Gives the hero back in the icon row, so that its place can be tapped again.
  if (hero && hero->myIconTemplate) hero->myIconTemplate->SetHeroAvailable(hero->myIconTemplateIndex);
}

void MultiplayerSelectHero::UpdateSelectedHero() {
  if (!multiplayerSetupMatch) return;
  for (const auto& [key, record] : multiplayerSetupMatch->playersDataDict) {
    Place place{};
    // A player without a hero is passed over, not blanked, so whatever the place already shows
    // remains until Clear runs.
    if (!record || !record->MyHeroStats || !PlaceOf(key, place)) continue;
    Write(place.hero, record->MyHeroStats->displayName);
    PauseCharacterStats::ShowIcon(place.icon, record->MyHeroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
  }
}
