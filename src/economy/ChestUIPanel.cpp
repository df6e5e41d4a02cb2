// The detail panel of the chest screen, its labels and the drop-rate text.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "config/Constants.h"
#include "config/HeroSelectionTemplate.h"
#include "core/GameTimer.h"
#include "economy/ChestUI.h"
#include "economy/DropRateText.h"
#include "economy/LootChest.h"
#include "economy/LootDropTableData.h"
#include "economy/LootTableContent.h"
#include "economy/NGChest.h"
#include "localization/Strings.h"
#include "localization/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UILabel.h"
#include "services/AdsManager.h"

namespace {

// Turns the state of the shown chest into visible parts and texts. UpdateChestUI picks the state
// and SetUIState first hides every part, then shows those the state needs. Its layout depends on
// which content m_curChest holds: a loot table gives the timed or priced view, a drop table the
// golden chest offer. SetUIState is more than drawing, because the Unlocked state opens the chest
// on the spot. UpdateLabels writes the captions that do not depend on the chest.
bool Premium() { return Constants::VERSION == Constants::VERSIONS::PREMIUM; }

// One decimal when the value is not whole, none otherwise.
std::string Amount(double value) {
  char text[32];
  // The tolerance absorbs the rounding of the divisions in TimeText, so whole values print as "4"
  // and not "4.0".
  if (std::fabs(value - std::round(value)) < 1e-9) std::snprintf(text, sizeof text, "%.0f", value);
  else std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string ChestUI::TimeText(int seconds) {
  if (seconds < 60) return std::to_string(seconds) + "s";
  // One decimal is kept, rounded: 100 s is 1.67 minutes and reads "1.7m".
  if (seconds < 3600) return Amount(seconds / 60.0) + "m";
  return Amount(seconds / 3600.0) + "h";
}

std::string ChestUI::Countdown(double seconds) {
  // Rounded up, so 0.2 s left still shows 00:00:01 and zeros appear only when the time is over;
  // negative spans count as 0.
  const auto whole = static_cast<long long>(std::max(0.0, std::ceil(seconds)));
  char text[16];
  // The remainders keep each field to two digits, which bounds the text to the buffer. 90000 s, or
  // 25 hours, reads 01:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
  return text;
}

void ChestUI::UpdateChestUI() {
  if (!m_curChest) {
    Hide();
    return;
  }
  // A chest without a slot has no timer to ask about, so it is treated as Unlockable.
  SetUIState(m_curSlot ? SlotState(*m_curSlot, &*m_curChest) : ChestUIState::Unlockable);
}

void ChestUI::UpdateLabels() {
  SetLabel(2, Strings::MENU_OPEN_NOW.str());
  for (size_t i = 10; i <= 12; ++i) SetLabel(i, Strings::POPUP_CHEST_SLOTS.str());
  SetLabel(13, Strings::MENU_WATCH_VIDEO_TO_UNLOCK_CHEST.str());
  if (m_newContentsLabels.size() > 6 && m_newContentsLabels[6]) m_newContentsLabels[6]->SetText(Strings::MENU_DROP_RATE_INFO.str());
  if (m_newContentsLabels.size() > 10 && m_newContentsLabels[10]) m_newContentsLabels[10]->SetText(Strings::INGAME_STORE.str());
}

void ChestUI::SetUIState(ChestUIState state) {
  m_lastUIState = state;
  if (!m_curChest) return;
  const Loot::LootChest* chest = m_curChest->chest;
  if (m_chestAnimator2 && chest) m_chestAnimator2->SetChestSprite(chest->spriteId);
  if (chest && Strings::CHEST_NAMES) {
    // A name without a translation is shown as it is stored in the chest.
    const auto name = Strings::CHEST_NAMES->find(chest->name);
    SetLabel(5, name != Strings::CHEST_NAMES->end() ? name->second.str() : chest->name);
  }
  // Each case below only switches parts on, so whatever the previous state showed must go first.
  for (size_t part = 0; part < 8; ++part) ShowPart(part, false);
  SetLabel(0, "");
  if (const Loot::LootTableContent* content = m_curChest->lootTableContent) {
    if (m_oldContentsGrid) m_oldContentsGrid->SetActive(true);
    if (m_newContentsGrid) m_newContentsGrid->SetActive(false);
    SetLabel(6, m_curChest->chestStats.name);
    const auto& gold = content->goldRange;
    const auto& gems = content->gemRange;
    // Mirrors the roll in OpenChest, where PREMIUM pays crystals as gold: gems {2, 4} add 100 to
    // the lower and 200 to the upper bound, and the crystal line stays empty.
    const bool withGems = Premium() && gems.size() == 2;
    SetContentLine(7, gold.size() >= 2 ? std::to_string(gold[0] * Constants::PREMIUM_REWARD_MULTIPLIER + (withGems ? gems[0] * 50 : 0)) +
                                       " - " +
                                       std::to_string(gold[1] * Constants::PREMIUM_REWARD_MULTIPLIER + (withGems ? gems[1] * 50 : 0))
                                 : "");
    SetContentLine(8, gems.size() >= 2 && !Premium() ? std::to_string(gems[0]) + " - " + std::to_string(gems[1]) : "");
    SetContentLine(9, content->dropTotalAmount() > 0 ? std::to_string(content->dropTotalAmount()) : "");
    const int seconds = chest ? chest->openSecconds : 0;
    const bool forced = chest && chest->canBeForced && !Premium();
    // Stays 0 unless the chest is timed, may be forced and sits in a slot; most cases below use a
    // price of 0 to hide the button.
    const int price = seconds > 0 && forced && m_curSlot ? OpenNowPrice() : 0;
    const auto priceLine = [&] {
      const bool affordable = Profile::instance() && Profile::instance()->CheckCurrency(false, price);
      // The price is in crystals: its glyph follows it ("@", drawn as the crystal by the menu font).
      SetLabel(3, (affordable ? "" : "[FF0000]") + std::to_string(price) + " @");
    };
    switch (state) {
      case ChestUIState::Unlockable:
        if (seconds > 0) {
          // The timed unlock costs nothing: no crystal glyph before its time.
          SetLabel(1, Strings::MENU_UNLOCK.str() + " " + TimeText(seconds));
          // The timed unlock runs on a slot's timer, so it is offered only for a chest in a slot.
          ShowPart(0, m_curSlot.has_value());
        }
        if (forced && price > 0) {
          priceLine();
          ShowPart(1, true);
        }
        break;
      case ChestUIState::Unlocked:
        onChestSlotReady.Invoke();
        // Not forced, so OpenChest still checks the timer itself. The return leaves all parts
        // hidden while the reveal takes over.
        OpenChest(1, false);
        return;
      case ChestUIState::Waiting: {
        SetLabel(0, "@ " + Countdown(m_curSlot ? getRemainingTime(*m_curSlot) : 0.0));
        ShowPart(3, true);
        if (forced) {
          const int skips = m_curSlot ? getUnlockSkipTimes(*m_curSlot) : 0;
          // Skips by video end at the limit: with a limit of 3 and 1 used, the label offers 2
          // more.
          const bool skip = !AdsManager::noAdsButton && skips < Constants::VIDEO_SKIP_AMOUNT_LIMIT;
          ShowPart(2, skip);
          if (skip)
            SetLabel(4, FormatText(Strings::MENU_SKIP_MINUTES.str(), {std::to_string(Constants::VIDEO_SKIP_MINUTES)}) + "\n" +
                            Strings::MENU_VIDEOS_AVAILABLE.str() + ": [F5AF00]" +
                            std::to_string(Constants::VIDEO_SKIP_AMOUNT_LIMIT - skips));
          if (seconds > 0) priceLine();
          ShowPart(1, price > 0);
        }
        break;
      }
      case ChestUIState::OtherUnlocking:
        SetLabel(0, "[F5AF00]" + Strings::MENU_ANOTHER_UNLOCK.str());
        ShowPart(3, true);
        if (forced) {
          if (seconds > 0) priceLine();
          ShowPart(1, price > 0);
        }
        ShowPart(4, true);
        break;
      case ChestUIState::Offline:
        SetLabel(0, "[696969]OFFLINE");
        ShowPart(3, true);
        if (forced) {
          if (seconds > 0) priceLine();
          ShowPart(1, true);
        }
        break;
      case ChestUIState::None:
        break;
    }
    return;
  }
  // Reached only without a loot table, as the branch above returns.
  if (const Loot::LootDropTableContent* table = m_curChest->lootDropTableContent) {
    if (m_oldContentsGrid) m_oldContentsGrid->SetActive(false);
    if (m_newContentsGrid) m_newContentsGrid->SetActive(true);
    for (size_t part = 5; part <= 7; ++part) ShowPart(part, true);
    // Read as whole numbers in the caption; fractions are cut off.
    const auto [low, high] = table->amountsRange();
    SetLabel(0, FormatText(Strings::MENU_GOLDEN_CHEST_CONTENT.str(),
                           {std::to_string(static_cast<int>(low)), std::to_string(static_cast<int>(high)),
                            std::to_string(table->maxUniqueDrops)}));
    SetLabel(6, Strings::MENU_EVOLVE_YOUR_TEAM.str());
    const RemoteConfig::GoldenChestConfig config = Constants::goldenChestConfig.value_or(RemoteConfig::GoldenChestConfig{});
    // The order is the label index. Entry 4 is the price of the whole set before the discount, and
    // entry 5 rounds because a float times 100 can land just under the whole percentage.
    const std::string texts[] = {std::to_string(config.price),
                                 std::to_string(config.discountedPrice()),
                                 "",
                                 Strings::MENU_OPEN.str() + " X" + std::to_string(config.multiplier),
                                 std::to_string(config.price * config.multiplier),
                                 std::to_string(static_cast<int>(std::nearbyint(config.discount * 100.0f))) + "% " +
                                     Strings::MENU_DISCOUNT.str()};
    // Fills indices 0 to 5; 6 and 10 are written by UpdateLabels and 7 to 9 by ShowDropRateInfo.
    for (size_t i = 0; i < std::size(texts); ++i)
      if (i < m_newContentsLabels.size() && m_newContentsLabels[i]) m_newContentsLabels[i]->SetText(texts[i]);
  }
}

void ChestUI::ShowDropRateInfo() {
  if (!m_dropRatePopup) return;
  // One command both opens and closes the popup: the new state is the opposite of the current one.
  const bool shown = !m_dropRatePopup->activeSelf();
  m_dropRatePopup->SetActive(shown);
  // The text is built only on opening, and only for a chest with a drop table.
  if (!shown || !m_curChest || !m_curChest->lootDropTableContent) return;
  const std::string text = Loot::DropRateText(*m_curChest->lootDropTableContent, Strings::MENU_CARD.str());
  const std::string texts[] = {Strings::MENU_DROP_RATE_INFO.str(), text, Strings::POPUP_OK.str()};
  for (size_t i = 0; i < 3; ++i)
    if (7 + i < m_newContentsLabels.size() && m_newContentsLabels[7 + i]) m_newContentsLabels[7 + i]->SetText(texts[i]);
}
