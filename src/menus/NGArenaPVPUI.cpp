/*
 * Runs the offline ladder's screen. Start builds the reward table and the fixed texts; each time
 * the screen opens, Display runs the day check, refreshes the labels and own team, and starts two
 * coroutines. One shows stored opponents or draws new ones behind an input block; the other waits
 * for that block to go, then presents the daily reward and counts the rank from the last shown
 * value to the present one. Ranks, tickets, rewards and drawn teams live in ArenaPVPManager's
 * shared state, so the day check has to come before the calls that read them.
 */
#include "menus/NGArenaPVPUI.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "config/ArenaPVPConfig.h"
#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "config/HeroStats.h"
#include "core/DateTimeServerU.h"
#include "localization/Strings.h"
#include "menus/MenuText.h"
#include "menus/NGArenaPVPRankingRewardItem.h"
#include "menus/NGMenuTabItem.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "selection/NGCharacterSelectionUI.h"
#include "units/AudioManager.h"

namespace ArenaPVP {

namespace {

using RemoteConfig::ArenaPVPConfig;

constexpr const char* kLogContext = "NGArenaPVPUI";
constexpr float kEnvelopPadding = 40;

enum Dynamic : size_t { kMyRank = 0, kTickets = 1, kRankPopup = 2, kRewardAmounts = 3 };

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// A missing object counts as hidden, so the coroutine loops that wait on a popup end at once when
// it is not wired.
bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }

void SetText(const std::vector<Engine::Ref<Engine::UILabel>>& labels, size_t index, const std::string& text) {
  if (index < labels.size() && labels[index]) labels[index]->SetText(text);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The sprite is named after the enum value in lower case; a role absent from the name table falls
// back to neutral.
std::string RoleSprite(CharacterSynergy role) {
  for (const auto& [name, value] : Engine::EnumNames<CharacterSynergy>::values)
    if (value == role) return Lower(std::string(name));
  return "neutral";
}

// A band holds one rank or a first and last: 4 and 10 give "4 - 10" after the ranking word, a
// single 1 gives "1". An empty range must be filtered out by the caller, as front() needs an
// element.
std::string RankText(const ArenaPVPConfig::RankRangeConfig& band) {
  std::string text = Strings::MENU_RANKING.str() + " " + std::to_string(band.rankRange.front());
  if (band.rankRange.size() == 2) text += " - " + std::to_string(band.rankRange.back());
  return MenuText::Shaped(text);
}

// The @ goes before the crystals and the # before the gold: 5 and 200 give "@5   #200" before
// shaping.
std::string RewardText(int crystals, int gold) {
  return MenuText::Shaped("@" + std::to_string(crystals) + "   #" + std::to_string(gold));
}

int MaxTickets() { return Constants::arenaPVPConfig ? Constants::arenaPVPConfig->maxPlayTickets : ArenaPVPManager::MAX_PLAY_TICKET; }

std::string MyRankingText(int rank) { return MenuText::Shaped(Strings::MENU_MYRANKING.str() + ": " + std::to_string(rank)); }

// The ladder day changes at the start of the UTC day: that moment on the player's clock.
std::string DayChangeLocalTime() {
  const Vantiry::DateTime now = Vantiry::DateTimeServerU::UtcNow();
  // Taking off the remainder of a day's ticks leaves the last UTC midnight; for a player two hours
  // ahead of UTC the text becomes 02:00.
  const int64_t dayStart = now.ticks() - now.ticks() % Vantiry::TimeSpan::kTicksPerDay;
  const Vantiry::CivilTime local = Vantiry::DateTime(dayStart, Vantiry::DateTimeKind::Utc).LocalCivil();
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", local.hour, local.minute);
  return text;
}

// Widens the backing sprite to the visible cells plus padding: three cells of 200 give 640. With
// none shown it keeps the width of one cell.
void RefitEnvelop(const Engine::Ref<Engine::UIGrid>& grid, const Engine::Ref<Engine::UISprite>& envelop) {
  if (!grid || !envelop) return;
  int shown = 0;
  for (Engine::Transform* child : grid->transform()->children())
    if (child->gameObject()->activeSelf()) ++shown;
  envelop->SetWidth(static_cast<int>(static_cast<float>(std::max(shown, 1)) * grid->cellWidth + kEnvelopPadding));
}

}  // namespace

void NGArenaPVPUI::Reflect(Engine::Reflector& r) {
  r.Field("m_teamsGrid", m_teamsGrid);
  r.Field("m_slotsContentGrid", m_slotsContentGrid);
  r.Field("m_slotsGrid", m_slotsGrid);
  r.Field("m_slotsEnvelop", m_slotsEnvelop);
  r.Field("m_cards", m_cards);
  r.Field("m_staticLabels", m_staticLabels);
  r.Field("m_dynamicLabels", m_dynamicLabels);
  r.Field("m_moreTriesPopup", m_moreTriesPopup);
  r.Field("m_offlineObject", m_offlineObject);
  r.Field("m_rankUpdateObject", m_rankUpdateObject);
  r.Field("m_rewardObject", m_rewardObject);
  r.Field("m_slotSprites", m_slotSprites);
  r.Field("m_slotRoleSprites", m_slotRoleSprites);
  r.Field("m_slotLevelLabels", m_slotLevelLabels);
  r.Field("m_blockInput", m_blockInput);
  r.Field("m_triesPurchaseBtn", m_triesPurchaseBtn);
  r.Field("m_heroSynergyBtn", m_heroSynergyBtn);
  r.Field("m_teamEnvelop", m_teamEnvelop);
  r.Field("m_debugRewarBtn", m_debugRewarBtn);
  r.Field("m_arenaPVPTab", m_arenaPVPTab);
  r.Field("m_rankFX", m_rankFX);
  r.Field("m_rankFXSound", m_rankFXSound);
  r.Field("m_rulesObject", m_rulesObject);
  r.Field("m_rewardItemTemplate", m_rewardItemTemplate);
  r.Field("m_rewardItemContainer", m_rewardItemContainer);
  r.Field("m_rulesPopupLabels", m_rulesPopupLabels);
}

// Start-up: the reward table and the fixed texts, once per screen object

void NGArenaPVPUI::Start() {
  // Both helpers below dereference the config, so nothing is set up without it.
  if (!Constants::arenaPVPConfig) return;
  BuildRewardTable();
  WriteFixedTexts();
  if (m_debugRewarBtn) m_debugRewarBtn->gameObject()->SetActive(false);
  if (m_heroSynergyBtn) m_heroSynergyBtn->onClick.emplace_back(&NGArenaPVPUI::ShowSynergyWheel);
  // Hooked to the grids, so the backing follows whenever a grid lays its cells out again.
  if (m_slotsContentGrid) m_slotsContentGrid->onReposition.Add([this] { RefitEnvelop(m_slotsContentGrid, m_slotsEnvelop); });
  if (m_teamsGrid) m_teamsGrid->onReposition.Add([this] { RefitEnvelop(m_teamsGrid, m_teamEnvelop); });
}

void NGArenaPVPUI::ShowSynergyWheel() {
  SetUpMatch* setUp = SetUpMatch::instance();
  if (setUp && setUp->options) setUp->options->ShowSynergyWheelPopup();
}

void NGArenaPVPUI::BuildRewardTable() {
  if (!m_rewardItemTemplate || !m_rewardItemContainer) return;
  for (const ArenaPVPConfig::RankRangeConfig& band : Constants::arenaPVPConfig->rankRangeConfig()) {
    if (band.rankRange.empty()) continue;
    Engine::GameObject* row = Engine::Object::Instantiate(m_rewardItemTemplate->gameObject(), m_rewardItemContainer->transform());
    if (auto* item = row ? row->GetComponent<NGArenaPVPRankingRewardItem>() : nullptr)
      item->Setup(RankText(band), RewardText(band.gemReward, band.goldReward));
  }
  // Hidden after the loop, since the copies are not switched on one by one.
  m_rewardItemTemplate->gameObject()->SetActive(false);
  m_rewardItemContainer->Reposition();
}

// Labels 3, 5 and 7 of the rules popup change with the rank and recharges, so RefreshLabels writes
// those.
void NGArenaPVPUI::WriteFixedTexts() {
  const ArenaPVPConfig& config = *Constants::arenaPVPConfig;
  SetText(m_staticLabels, 0, MenuText::Shaped(Strings::MENU_BUY.str() + " " + std::to_string(config.rechargeCost) + " @"));
  SetText(m_staticLabels, 2, Strings::MENU_ARENAPVP_BATTLESAVAILABLE.str());
  SetText(m_staticLabels, 3, Strings::POPUP_CANCEL.str());
  SetText(m_staticLabels, 4, Strings::MENU_RECHARGE_ARENA_BATTLES.str());
  SetText(m_staticLabels, 5, Strings::POPUP_CLAIM.str());
  SetText(m_staticLabels, 6, Strings::POPUP_DAILYREWARDS.str());
  SetText(m_staticLabels, 7, Strings::POSTMATCH_REWARDS.str());
  SetText(m_staticLabels, 8, Strings::MENU_TEAM.str());
  SetText(m_rulesPopupLabels, 0, Strings::MENU_ARENA.str());
  std::string rules = Strings::PVP_RULES.str();
  // A translation without the {0} mark is shown as it is. The time is worked out here once, in
  // Start, and not again on opening.
  if (const size_t at = rules.find("{0}"); at != std::string::npos) rules.replace(at, 3, DayChangeLocalTime());
  SetText(m_rulesPopupLabels, 1, rules);
  SetText(m_rulesPopupLabels, 2, Strings::MENU_MYRANKING.str());
  SetText(m_rulesPopupLabels, 4, Strings::POSTMATCH_REWARD.str());
  SetText(m_rulesPopupLabels, 6, Strings::PVP_RULES_REWARDS_DESCRITPION.str());
}

// Display

void NGArenaPVPUI::Display(bool visible) {
  // Showing an open screen again does nothing, so the day check runs once per opening.
  if (inScreen() == visible) return;
  // Must precede CheckDisplay: both coroutine starters return at once while the object is
  // inactive.
  DisplayAsCurrent(visible);
  if (!visible) return;
  CheckDisplay();
  if (m_arenaPVPTab) m_arenaPVPTab->OnTabClick();
}

void NGArenaPVPUI::CheckDisplay() {
  // First, because it can change the rank, tickets and rewards that the following calls read.
  ArenaPVPManager::CheckDayCycle();
  CheckUpdates();
  RefreshLabels();
  ShowOwnTeam();
  if (m_slotsGrid) m_slotsGrid->Reposition();
  if (m_slotsContentGrid) m_slotsContentGrid->Reposition();
  RefreshEnemies(false);
  Engine::Debug::Log("Ladder shown: rank " + std::to_string(ArenaPVPManager::myRank()) + " tickets " +
                         std::to_string(ArenaPVPManager::arenaPlayTicket()) + "/" + std::to_string(MaxTickets()),
                     kLogContext);
}

// Copies the heroes chosen in the hub's selection into the slots. Id 7 gives portrait007; a
// negative id means an empty place, whose parent object is hidden.
void NGArenaPVPUI::ShowOwnTeam() {
  const NGSetupMatch* hub = NGSetupMatch::instance();
  if (!hub || !hub->charSelectionUI) return;
  const auto& chosen = hub->charSelectionUI->selectedHeroAutoID();
  for (size_t i = 0; i < chosen.size() && i < m_slotSprites.size(); ++i) {
    if (!m_slotSprites[i]) continue;
    const int id = chosen[i];
    char portrait[16];
    std::snprintf(portrait, sizeof portrait, "portrait%03d", std::max(id, 0));
    m_slotSprites[i]->SetSpriteName(id < 0 ? std::string("empty") : std::string(portrait));
    if (Engine::Transform* parent = m_slotSprites[i]->transform()->parent()) parent->gameObject()->SetActive(id >= 0);
    const HeroStatsPtr hero = id >= 0 ? HeroSelectionTemplate::GetHeroStats(static_cast<uint8_t>(id)) : nullptr;
    if (!hero) continue;
    SetText(m_slotLevelLabels, i, MenuText::Number(hero->levelCurrent));
    if (i < m_slotRoleSprites.size() && m_slotRoleSprites[i]) m_slotRoleSprites[i]->SetSpriteName(RoleSprite(hero->characterRole));
  }
}

// Rewrites the values that a purchase, a reward or a day change can move, including the gold shown
// by SetUpMatch, which is why closing the reward popup and buying tickets both end here.
void NGArenaPVPUI::RefreshLabels() {
  const int rank = ArenaPVPManager::myRank();
  if (Engine::UILabel* label = Dynamic(kMyRank)) label->SetText(MyRankingText(rank));
  if (Engine::UILabel* label = Dynamic(kTickets))
    label->SetText(std::to_string(ArenaPVPManager::arenaPlayTicket()) + "/" + std::to_string(MaxTickets()));
  SetText(m_rulesPopupLabels, 3, MenuText::Number(rank));
  if (Constants::arenaPVPConfig) {
    const ArenaPVPConfig& config = *Constants::arenaPVPConfig;
    const ArenaPVPConfig::RankRangeConfig* band = config.GetRange(rank);
    // A rank outside every band clears the reward text.
    SetText(m_rulesPopupLabels, 5, band ? RewardText(band->gemReward, band->goldReward) : std::string());
    SetText(m_rulesPopupLabels, 7,
            MenuText::Shaped(Strings::MENU_RECHARGE_AMOUNT.str() + " " + std::to_string(ArenaPVPManager::arenaRecharges()) +
                             "/" + std::to_string(config.rechargesAmount)));
  }
  if (SetUpMatch* setUp = SetUpMatch::instance()) setUp->UpdateGold();
}

// Opponents

void NGArenaPVPUI::RefreshEnemies(bool force) {
  if (!gameObject()->activeInHierarchy()) return;
  // Only one run is kept, so a forced refresh replaces a pending one during its delay.
  if (opponentRoutine_) StopCoroutine(opponentRoutine_);
  opponentRoutine_ = StartCoroutine(OpponentRoutine(force));
}

// Hides the cards and blocks input, then takes one of three ways: without synced server time the
// offline notice appears, stored teams are shown at once, and a forced or first draw waits a
// random 1.05 to 2.1 seconds before asking the manager.
Engine::Routine NGArenaPVPUI::OpponentRoutine(bool force) {
  Show(m_offlineObject, false);
  Show(m_blockInput, true);
  if (m_teamsGrid) m_teamsGrid->gameObject()->SetActive(false);
  if (Vantiry::DateTimeServerU::synced()) {
    const auto stored = ArenaPVPManager::drawnTeams();
    if (force || !stored || stored->empty()) {
      // Kept apart from the input block, since the routine can end before the draw answers;
      // drawing() joins the two.
      drawing_ = true;
      co_await Engine::WaitForSecondsRealtime{Engine::Random::Range(kDrawDelayMin, kDrawDelayMax)};
      // The reference is captured instead of this, because the answer may arrive when the screen
      // is gone.
      const Engine::Ref<NGArenaPVPUI> self = this;
      ArenaPVPManager::DrawFakeTeams(kOpponents, [self](std::optional<ArenaPVPManager::Teams> teams) {
        if (!teams) return;
        // Stored before the screen is tested, so the draw is kept even if no screen is left to
        // show it.
        ArenaPVPManager::SetDrawnTeams(ArenaPVPTeamsSerializable{*teams});
        if (self) {
          self->drawing_ = false;
          self->SetupTeams(*teams);
        }
      });
    } else {
      SetupTeams(stored->teams);
    }
  } else {
    Show(m_offlineObject, true);
  }
  Show(m_blockInput, false);
  opponentRoutine_ = {};
}

void NGArenaPVPUI::SetupTeams(const std::vector<ArenaPVPTeam>& teams) {
  if (m_teamsGrid) m_teamsGrid->gameObject()->SetActive(true);
  // A ladder whose bands leave gaps draws fewer teams: the cards without one are hidden.
  for (size_t i = 0; i < m_cards.size(); ++i) m_cards[i].SetTeam(i < teams.size() ? &teams[i] : nullptr);
  // After the cards are set, since the refit hooked to this grid counts its active children.
  if (m_teamsGrid) m_teamsGrid->Reposition();
  Engine::Debug::Log("Ladder opponents shown: " + std::to_string(teams.size()) + " teams", kLogContext);
}

bool NGArenaPVPUI::drawing() const { return drawing_ || Shown(m_blockInput); }

// Updates: the daily reward, then the rank counted from the last shown one

void NGArenaPVPUI::CheckUpdates() {
  if (!gameObject()->activeInHierarchy()) return;
  if (updateRoutine_) StopCoroutine(updateRoutine_);
  updateRoutine_ = StartCoroutine(UpdateRoutine());
}

// Plays the pending news in order: wait for the opponents' input block, show the reward until its
// popup is closed, then count the rank. ShowRewardPopup toggles, hence the check that it is not
// already open.
Engine::Routine NGArenaPVPUI::UpdateRoutine() {
  while (Shown(m_blockInput)) co_await Engine::NextFrame{};
  if (ArenaPVPManager::lastGemReward >= 1 || ArenaPVPManager::lastGoldReward >= 1) {
    if (!Shown(m_rewardObject)) ShowRewardPopup();
    std::string amounts;
    if (ArenaPVPManager::lastGemReward >= 1) amounts += std::to_string(ArenaPVPManager::lastGemReward) + "@   ";
    if (ArenaPVPManager::lastGoldReward >= 1) amounts += std::to_string(ArenaPVPManager::lastGoldReward) + "# ";
    if (Engine::UILabel* label = Dynamic(kRewardAmounts)) label->SetText(MenuText::Shaped(amounts));
    // Zeroed once written to the label, so the next opening does not announce the same reward.
    ArenaPVPManager::lastGemReward = ArenaPVPManager::lastGoldReward = 0;
  }
  while (Shown(m_rewardObject)) co_await Engine::NextFrame{};
  // Read after the reward popup closes; equal ranks end the run without a rank popup.
  const int from = ArenaPVPManager::myLastRank(), to = ArenaPVPManager::myRank();
  if (from == to) {
    updateRoutine_ = {};
    co_return;
  }
  if (!Shown(m_rankUpdateObject)) Show(m_rankUpdateObject, true);
  ShowRank(from);
  co_await Engine::WaitForSecondsRealtime{kRankPopupWait};
  Show(m_rankFX, true);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Play(AudioManager::LoadClip(m_rankFXSound));
  float progress = 0;
  // Stops at 84 percent, about 1.76 seconds in, and the call after the loop jumps to the end. From
  // rank 50 to 40 the count shows 42 at 0.84, then 40; unscaled time keeps it running when game
  // time is paused.
  while (progress < kRankCountEnd) {
    progress = std::clamp(progress + Engine::Time::unscaledDeltaTime() / kRankCountSeconds, 0.0f, 1.0f);
    ShowRank(from + static_cast<int>(static_cast<float>(to - from) * progress));
    co_await Engine::NextFrame{};
  }
  ShowRank(to);
  // Recorded only after the count, so a run stopped earlier starts again from the old rank next
  // time.
  ArenaPVPManager::SetMyLastRank(to);
  co_await Engine::WaitForSecondsRealtime{kRankPopupHold};
  ShowRankUpdate();
  updateRoutine_ = {};
}

void NGArenaPVPUI::ShowRank(int rank) const {
  if (Engine::UILabel* label = Dynamic(kRankPopup)) label->SetText(MyRankingText(rank));
}

// Popups and buttons

bool NGArenaPVPUI::Toggle(const Engine::Ref<Engine::GameObject>& popup) {
  if (!popup) return false;
  popup->SetActive(!popup->activeSelf());
  return popup->activeSelf();
}

void NGArenaPVPUI::AskMoreTriesPopup() {
  if (!Toggle(m_moreTriesPopup) || !m_triesPurchaseBtn) return;
  const int perDay = Constants::arenaPVPConfig ? Constants::arenaPVPConfig->rechargesAmount : 0;
  // A daily limit below 1 means no limit; otherwise at least one recharge must be left.
  m_triesPurchaseBtn->SetIsEnabled(perDay < 1 || ArenaPVPManager::arenaRecharges() > 0);
}

void NGArenaPVPUI::PurhcaseMoreTries() {
  if (ArenaPVPManager::PurchaseArenaPlayTickets()) RefreshLabels();
}

void NGArenaPVPUI::ShowRewardPopup() {
  // The same call opens and closes the popup; on closing, the labels are refreshed.
  if (!Toggle(m_rewardObject)) RefreshLabels();
}

void NGArenaPVPUI::ShowRankUpdate() {
  Toggle(m_rankUpdateObject);
  Show(m_rankFX, false);
}

void NGArenaPVPUI::ShowRules() { Toggle(m_rulesObject); }

bool NGArenaPVPUI::rulesInScreen() const { return Shown(m_rulesObject); }

// Null when fewer than two cards are wired.
Engine::UIButton* NGArenaPVPUI::middleOpponentBtn() const { return m_cards.size() > 1 ? m_cards[1].attackBtn() : nullptr; }

void NGArenaPVPUI::OnSlotClick(Engine::GameObject* /*go*/) {
  if (!SetUpMatch::canTouchSpriteGUI()) return;
  SetUpMatch* setUp = SetUpMatch::instance();
  if (!setUp) return;
  setUp->ChangeToPanelHeroes();
  if (NGSetupMatch* hub = NGSetupMatch::instance(); hub && hub->charSelectionUI) hub->charSelectionUI->fromArenaPVP = true;
}

Engine::UILabel* NGArenaPVPUI::Dynamic(size_t index) const {
  return index < m_dynamicLabels.size() ? m_dynamicLabels[index].get() : nullptr;
}

}  // namespace ArenaPVP
