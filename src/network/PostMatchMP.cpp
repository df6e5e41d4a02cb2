/*
 * Keeps per-slot counters for a match and turns them into two outputs: a results text for the game
 * server and the labels of the results screen. AddKill fills the kill counters while the match
 * runs, and MatchEnded adds level, experience, deaths and identifiers from the player list in
 * aiStats. UpdateLabels then writes the counters, icons, rewards and clock to the screen. The
 * arrays share one slot index, and a counter of -1 marks a slot without a player, which both
 * outputs depend on.
 */
#include "network/PostMatchMP.h"

#include <algorithm>

#include "config/Constants.h"
#include "core/DateTime.h"
#include "flow/LoadingManager.h"
#include "localization/Strings.h"
#include "menus/PauseCharacterStats.h"
#include "network/EndGameEffect.h"
#include "network/GameServer.h"
#include "network/NetAIStats.h"
#include "network/NetAttributesController.h"
#include "network/NetInputController.h"
#include "network/Network.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLogContext = "PostMatchMP";

// Gives null for an index outside the list as well as for an unset entry, so a list with fewer
// than six controls needs no check of its own at the callers.
template <typename T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// A label that is not set is skipped, so a screen may lack some of its controls.
void Write(Engine::SpriteText* label, const std::string& text) {
  if (label) label->SetText(text);
}

void Write(const Engine::Ref<Engine::SpriteText>& label, const Text& text) { Write(label.get(), text.str()); }

// A counter's text, empty while it is below 0 (an empty slot).
std::string CounterText(int value) { return value < 0 ? std::string() : std::to_string(value); }

// The part of a text before the first `separator`: the whole text when it holds none.
std::string Before(const std::string& text, const std::string& separator) { return text.substr(0, text.find(separator)); }

// Month first, each part padded with zeros: 7 March 2024, 9:05:02 gives "03/07/2024 09:05:02". It
// is UTC, so the results do not depend on the device's time zone setting.
std::string UtcNowText() {
  const Vantiry::CivilTime now = Vantiry::DateTime::DeviceUtcNow().UtcCivil();
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", now.month, now.day, now.year, now.hour, now.minute,
                now.second);
  return text;
}

}  // namespace

// Just the references to the screen's controls and its end effect are registered; counters,
// rewards and the winning team are filled at run time.
void PostMatchMP::Reflect(Engine::Reflector& r) {
  r.Field("endGameEffect", endGameEffect);
  r.Field("heroIcons", heroIcons);
  r.Field("heroIconBorders", heroIconBorders);
  r.Field("labelMinionKills", labelMinionKills);
  r.Field("labelHeroKills", labelHeroKills);
  r.Field("labelDeaths", labelDeaths);
  r.Field("labelStructuresDestroyed", labelStructuresDestroyed);
  r.Field("labelLevel", labelLevel);
  r.Field("labelXPEarned", labelXPEarned);
  r.Field("valuesPlayerNames", valuesPlayerNames);
  r.Field("valuesMinionKills", valuesMinionKills);
  r.Field("valuesHeroKills", valuesHeroKills);
  r.Field("valuesDeaths", valuesDeaths);
  r.Field("valuesStructuresDestroyed", valuesStructuresDestroyed);
  r.Field("valuesLevel", valuesLevel);
  r.Field("valuesXPEarned", valuesXPEarned);
  r.Field("rewardTitle", rewardTitle);
  r.Field("rewardMatch", rewardMatch);
  r.Field("rewardVictoryBonus", rewardVictoryBonus);
  r.Field("rewardHeroKills", rewardHeroKills);
  r.Field("rewardStructuresKills", rewardStructuresKills);
  r.Field("rewardFewerDeaths", rewardFewerDeaths);
  r.Field("rewardTotal", rewardTotal);
  r.Field("rewardValueMatch", rewardValueMatch);
  r.Field("rewardValueVictoryBonus", rewardValueVictoryBonus);
  r.Field("rewardValueHeroKills", rewardValueHeroKills);
  r.Field("rewardValueStructuresKills", rewardValueStructuresKills);
  r.Field("rewardValueFewerDeaths", rewardValueFewerDeaths);
  r.Field("rewardValueTotal", rewardValueTotal);
  r.Field("labelMatchDuration", labelMatchDuration);
  r.Field("labelBtnNext", labelBtnNext);
}

void PostMatchMP::Awake() {
  // The first instance stays registered; a later one destroys its own object and must not reach
  // the assignment below.
  if (instance) {
    Engine::Object::Destroy(gameObject());
    return;
  }
  instance = this;
}

void PostMatchMP::OnDestroy() {
  // A duplicate destroyed by Awake also comes through here, and without this test it would clear
  // the reference to the instance still in use.
  if (instance.get() == this) instance = nullptr;
}

void PostMatchMP::Start() {
  aiStats = Engine::GameObject::FindObjectOfType<NetAIStats>();
  Write(labelMinionKills, Strings::POSTMATCH_MINION_KILLS);
  Write(labelHeroKills, Strings::POSTMATCH_HERO_KILLS);
  Write(labelDeaths, Strings::POSTMATCH_DEATHS);
  Write(labelStructuresDestroyed, Strings::POSTMATCH_STRUCTURES_DESTROYED);
  Write(labelLevel, Strings::MENU_LEVEL);
  Write(labelXPEarned, Strings::POSTMATCH_XP_EARNED);
  Write(labelBtnNext, Strings::MULTIPLAYER_POST_MATCH_NEXT);
  Write(rewardTitle, Strings::POSTMATCH_REWARDS);
  Write(rewardMatch, Strings::POSTMATCH_PLAYED_MATCH);
  Write(rewardVictoryBonus, Strings::POSTMATCH_VICTORYBONUS);
  Write(rewardHeroKills, Strings::POSTMATCH_MOST_HERO_KILLS);
  Write(rewardStructuresKills, Strings::POSTMATCH_MOST_STRUCTURES_DESTROYED);
  Write(rewardFewerDeaths, Strings::POSTMATCH_FEWER_DEATHS);
  Write(rewardTotal, Strings::POSTMATCH_TOTAL);
}

// The killer is the slot that is credited, so its range is checked before it indexes an array. For
// example, victim -2 with killer 4 adds one to iStructuresDestroyed[4], and victim 1 with killer 4
// adds one to iHeroKills[4]. Deaths are not counted here; MatchEnded takes them from the hero.
void PostMatchMP::AddKill(int victimIndex, int killerIndex) {
  if (killerIndex < 0 || killerIndex >= kSlots) return;
  if (victimIndex == -1) ++iMinionKills[killerIndex];
  else if (victimIndex == -2 || victimIndex == -3) ++iStructuresDestroyed[killerIndex];
  else if (victimIndex >= 0 && victimIndex < kSlots) ++iHeroKills[killerIndex];
}

// Icon and border are looked up separately, so one is still switched when the other is absent.
void PostMatchMP::ShowSlot(int slot, bool shown) {
  if (Engine::UITexture* icon = At(heroIcons, slot)) icon->SetEnabled(shown);
  if (Engine::RenderComponent* border = At(heroIconBorders, slot)) border->SetEnabled(shown);
}

// The -1 does two jobs: CounterText turns it into an empty label, and a negative iXPEarned makes
// UpdateLabels hide the slot. It also overwrites kills already counted for the slot, and
// ResultsText writes it out as -1.
void PostMatchMP::EmptySlot(int slot) {
  ShowSlot(slot, false);
  Write(At(valuesPlayerNames, slot), "");
  for (auto* counter : {&iMinionKills, &iHeroKills, &iDeaths, &iStructuresDestroyed, &iLevel, &iXPEarned}) {
    (*counter)[static_cast<size_t>(slot)] = -1;
  }
  playerIds[static_cast<size_t>(slot)] = kEmptySlot;
}

void PostMatchMP::MatchEnded(int victoriousTeam) {
  if (!Network::isServer()) return;
  // From here on the MatchEnded() query answers true, since it tests for a team of 0 or more.
  victoryTeam = victoriousTeam;
  const NetAIStats* stats = aiStats.get();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Without stats no hero is found, and all six slots are emptied.
    const NetAttributesController* hero = stats ? stats->matchPlayers[static_cast<size_t>(slot)].get() : nullptr;
    if (!hero) {
      EmptySlot(slot);
      continue;
    }
    iLevel[slot] = hero->levelCurrent;
    // Experience is kept in two parts, so both are added for the match total; the cast drops any
    // fraction.
    iXPEarned[slot] = static_cast<int>(hero->xpTotalAmount + hero->xpCurrent);
    iDeaths[slot] = hero->totalDead;
    playerIds[static_cast<size_t>(slot)] = Before(hero->accountID, kAccountPrefix);
  }
  // Renewed before ResultsText, which takes the clock text from this field.
  aiStats = Engine::GameObject::FindObjectOfType<NetAIStats>();
  const std::string results = ResultsText();
  // Called by its name after two seconds, so renaming the method means changing this string too.
  Invoke("ClientPostMatch", 2);
  if (GameServer* server = Engine::GameObject::FindObjectOfType<GameServer>()) server->SetPostMatchResults(results);
  else Engine::Debug::LogWarning("no game server to hand the match results to", kLogContext);
}

// The separator follows the clock directly, with no line feed between them. Slot 4 with 12 minion
// kills, 3 hero kills, 1 structure, 2 deaths and level 9 adds "_###_", its identifier, then 1, 12,
// 3, 1, 2 and 9 on lines of their own. Slots 0 to 2 write team 0 and the rest team 1. Experience
// is not part of the text, and an empty slot still writes its block, so a reader can count on six
// of them.
std::string PostMatchMP::ResultsText() const {
  std::string text = UtcNowText() + "\n" + std::to_string(victoryTeam) + "\n" + (aiStats ? aiStats->timerText() : "");
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto s = static_cast<size_t>(slot);
    text += "_###_" + playerIds[s] + (slot < 3 ? "\n0\n" : "\n1\n");
    text += std::to_string(iMinionKills[s]) + "\n" + std::to_string(iHeroKills[s]) + "\n" +
            std::to_string(iStructuresDestroyed[s]) + "\n" + std::to_string(iDeaths[s]) + "\n" + std::to_string(iLevel[s]);
  }
  return text;
}

void PostMatchMP::ClientPostMatch() { Engine::Debug::LogError("PostMatchMP: ClientPostMatch();", kLogContext); }

void PostMatchMP::UpdateLabels() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto s = static_cast<size_t>(slot);
    Write(At(valuesMinionKills, slot), CounterText(iMinionKills[s]));
    Write(At(valuesHeroKills, slot), CounterText(iHeroKills[s]));
    Write(At(valuesDeaths, slot), CounterText(iDeaths[s]));
    Write(At(valuesStructuresDestroyed, slot), CounterText(iStructuresDestroyed[s]));
    Write(At(valuesLevel, slot), CounterText(iLevel[s]));
    Write(At(valuesXPEarned, slot), CounterText(iXPEarned[s]));
    // Experience is the counter that tells whether a slot is empty: 0 is a player who earned
    // nothing, below 0 is no player.
    if (iXPEarned[s] < 0) {
      ShowSlot(slot, false);
      Write(At(valuesPlayerNames, slot), "");
    }
  }
  UpdateIcons();
  const NetInputController* input = NetInputController::instance.get();
  // Rewards are shown for the local player alone, found through the input controller; without a
  // hero the reward values keep their present text.
  if (const NetAttributesController* hero = input ? input->heroInfo.get() : nullptr) {
    ShowRewards(hero->matchIndex);
  } else {
    Engine::Debug::LogWarning("no local hero: no rewards to show", kLogContext);
  }
  std::string clock = aiStats ? aiStats->timerText() : "";
  // Every '@' is taken out for display; ResultsText passes the timer text on unchanged.
  clock.erase(std::remove(clock.begin(), clock.end(), '@'), clock.end());
  Write(labelMatchDuration.get(), Strings::POSTMATCH_MATCH_DURATION.str() + ": " + clock);
  // Has to come after the clock was read above, since that text comes from the same object.
  if (aiStats) aiStats->RemoveTimerText();
}

void PostMatchMP::ShowRewards(int slot) {
  // The index comes from a hero's matchIndex and the arrays below do not check it; -1 cast to
  // size_t would become a huge index.
  if (slot < 0 || slot >= kSlots) return;
  const auto s = static_cast<size_t>(slot);
  Write(rewardValueMatch.get(), std::to_string(iRewardMatch[s]));
  Write(rewardValueVictoryBonus.get(), std::to_string(iRewardVictoryBonus[s]));
  Write(rewardValueHeroKills.get(), std::to_string(iRewardHeroKills[s]));
  Write(rewardValueStructuresKills.get(), std::to_string(iRewardStructuresKills[s]));
  Write(rewardValueFewerDeaths.get(), std::to_string(iRewardFewerDeaths[s]));
  Write(rewardValueTotal.get(), std::to_string(iRewardTotal[s]));
}

// The allies registered with the input and then the local hero, each at its slot.
void PostMatchMP::UpdateIcons() {
  // All icons go off first, so only slots whose hero is found below show one.
  for (const auto& icon : heroIcons) {
    if (icon) icon->SetEnabled(false);
  }
  const NetInputController* input = NetInputController::instance.get();
  if (!input || !input->heroInfo) {
    Engine::Debug::LogWarning("no local hero: the results show no hero icons", kLogContext);
    return;
  }
  std::vector<const NetAttributesController*> heroes;
  for (const auto& proxy : input->myProxies) {
    if (proxy) heroes.push_back(proxy.get());
  }
  // Added last, so the local hero's icon and name win if another entry has the same slot.
  heroes.push_back(input->heroInfo.get());
  for (const NetAttributesController* hero : heroes) {
    Engine::UITexture* icon = At(heroIcons, hero->matchIndex);
    // A matchIndex outside the icon list gives null, and that hero gets neither icon nor name.
    if (!icon) continue;
    icon->SetEnabled(true);
    if (hero->heroStats) PauseCharacterStats::ShowIcon(icon, hero->heroStats->heroIconsMaterial, Constants::UV_HERO_ICON);
    Write(At(valuesPlayerNames, hero->matchIndex), hero->userName);
  }
}

void PostMatchMP::ShowStats() {
  if (endGameEffect) endGameEffect->Dismiss();
  // The screen is brought up by moving its object to the origin; nothing is enabled here.
  transform()->SetPosition({0, 0, 0});
}

void PostMatchMP::LeaveGame() {
  LoadingManager::Ensure().SetLoadingLevel(LoadingManager::kMenuScene, false, false, true, false);
}
