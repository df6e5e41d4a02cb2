/*
 * Keeps the player's progress in PlayerPrefs, with the chest slots and cards also held in memory.
 * Create loads both from their saved JSON; chest changes are stored at once, while card changes
 * wait for SaveCardData. Currencies, trophies, badges and most statistics go through the typed
 * Save methods, whose integer form adds or replaces and stores nothing below 0. Writes end in
 * Flush, which holds back the commit while a SaveScope is open. Saved JSON that cannot be read is
 * set aside under a second key and treated as empty.
 */
#include "config/Profile.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "config/SaveKey.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PrefsCommit.h"
#include "services/AnalyticsController.h"

using Engine::PlayerPrefs;

namespace {

constexpr const char* kLogContext = "Profile";

// A missing member is no error: the field keeps its default and the result is true. A value of the
// wrong kind or outside the range of T fails with a reason, so 300 read into a uint8_t is refused
// and does not wrap to 44. The kind is tested first because the numeric reads after it need a
// number.
template <typename T>
bool ReadMember(const Engine::Json& object, const char* member, T& field, std::string& reason) {
  const auto it = object.find(member);
  if (it == object.end()) return true;
  if (!it->is_number_integer() || it->template get<int64_t>() < std::numeric_limits<T>::min() ||
      it->template get<int64_t>() > std::numeric_limits<T>::max()) {
    reason = std::string("member \"") + member + "\" is out of range or not an integer";
    return false;
  }
  field = static_cast<T>(it->template get<int64_t>());
  return true;
}

int ClampToInt(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---- stored forms

std::string Profile::ChestInventory::ChestStats::ToJson() const {
  Engine::OrderedJson json;
  json["id"] = id;
  json["tag"] = tag;
  json["name"] = name;
  // Compact output. The replace handler substitutes bytes that are not valid UTF-8, where the
  // default handler would throw because of a bad name.
  return json.dump(-1, ' ', false, Engine::OrderedJson::error_handler_t::replace);
}

std::optional<Profile::ChestInventory::ChestStats> Profile::ChestInventory::ChestStats::FromJson(
    const std::string& text, std::string& reason) {
  const Engine::Json json = Engine::ParseJson(text, "saved chest slot");
  if (json.is_discarded() || !json.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  ChestStats chest;
  // The second read is skipped when the first fails, so `reason` describes the first bad member.
  if (!ReadMember(json, "id", chest.id, reason) || !ReadMember(json, "tag", chest.tag, reason))
    return std::nullopt;
  // The name may be absent, but if it is there it must be a text; otherwise the whole chest is
  // refused.
  if (const auto it = json.find("name"); it != json.end()) {
    if (!it->is_string()) {
      reason = "member \"name\" is not a text";
      return std::nullopt;
    }
    chest.name = it->get<std::string>();
  }
  return chest;
}

std::string Profile::CardInventory::ToJson() const {
  Engine::OrderedJson list = Engine::OrderedJson::array();
  for (const CardStats& card : cards) {
    Engine::OrderedJson entry;
    entry["id"] = card.id;
    entry["quantity"] = card.quantity;
    list.push_back(std::move(entry));
  }
  Engine::OrderedJson json;
  json["cards"] = std::move(list);
  return json.dump();
}

std::optional<Profile::CardInventory> Profile::CardInventory::FromJson(const std::string& text,
                                                                       std::string& reason) {
  const Engine::Json json = Engine::ParseJson(text, "saved card inventory");
  if (json.is_discarded() || !json.is_object()) {
    reason = "not a JSON object";
    return std::nullopt;
  }
  CardInventory inventory;
  const auto cards = json.find("cards");
  // An object without "cards" is a valid empty inventory, not a damaged one.
  if (cards == json.end()) return inventory;
  if (!cards->is_array()) {
    reason = "member \"cards\" is not an array";
    return std::nullopt;
  }
  // One bad entry rejects the whole inventory, so the caller gets either the complete list or
  // none.
  for (const Engine::Json& entry : *cards) {
    if (!entry.is_object()) {
      reason = "a card is not an object";
      return std::nullopt;
    }
    CardStats card;
    if (!ReadMember(entry, "id", card.id, reason) || !ReadMember(entry, "quantity", card.quantity, reason))
      return std::nullopt;
    inventory.cards.push_back(card);
  }
  return inventory;
}

// ---- lifecycle

Profile& Profile::Create() {
  // A second call changes nothing and returns the live profile, including its unsaved cards.
  if (instance_) {
    Engine::Debug::LogWarning("a profile already exists; the live one is kept", kLogContext);
    return *instance_;
  }
  instance_.reset(new Profile());
  instance_->bInstance_ = true;
  // The name is set before the reads below, which build their keys through Prefixed.
  pName = kDefaultProfileName;
  instance_->ReadCardData();
  instance_->ReadChestData();
  // Writes each slot back, so a slot that could not be read is now stored as empty. This must
  // follow ReadChestData, which has already copied the damaged text to its own key.
  instance_->SaveChestData();
  return *instance_;
}

void Profile::Destroy() { instance_.reset(); }
// Null before Create and after Destroy, so callers check the result.
Profile* Profile::instance() { return instance_.get(); }

// ---- typed store

void Profile::Save(const std::string& key, int value, bool reset) {
  const std::string stored = Prefixed(key);
  // The sum is made in 64 bits so that it cannot overflow, then held between 0 and the largest
  // int. A stored 50 with -80 gives 0, and 2147483640 with 100 gives 2147483647. The floor applies
  // to a reset as well.
  const int64_t total = reset ? value : static_cast<int64_t>(PlayerPrefs::GetInt(stored)) + value;
  PlayerPrefs::SetInt(stored, ClampToInt(std::max<int64_t>(total, 0)));
  Flush();
}

void Profile::Save(const std::string& key, float value, bool reset) {
  const std::string stored = Prefixed(key);
  // Unlike the integer form, this one has no floor or ceiling.
  PlayerPrefs::SetFloat(stored, reset ? value : PlayerPrefs::GetFloat(stored) + value);
  Flush();
}

void Profile::Save(const std::string& key, const std::string& value, bool reset) {
  const std::string stored = Prefixed(key);
  // Without a reset the new text goes in front: "a" saved over a stored "b" gives "ab".
  PlayerPrefs::SetString(stored, reset ? value : value + PlayerPrefs::GetString(stored));
  Flush();
}

void Profile::Save() { Flush(); }

void Profile::Flush() {
  // The value is already set in PlayerPrefs at this point; an open scope holds back only the
  // commit, so several saves can share one.
  if (!SaveScope::open()) PlayerPrefs::Save();
}

Profile::SaveScope::SaveScope() {
  // A count and not a flag, so that scopes can nest.
  ++depth_;
  Engine::BeginPrefsCommit();
}

Profile::SaveScope::~SaveScope() {
  --depth_;
  Engine::EndPrefsCommit();
}

int Profile::RestoreInt(const std::string& key, int defaultValue) const {
  return PlayerPrefs::GetInt(Prefixed(key), defaultValue);
}
float Profile::RestoreFloat(const std::string& key) const { return PlayerPrefs::GetFloat(Prefixed(key)); }
std::string Profile::RestoreString(const std::string& key) const {
  return PlayerPrefs::GetString(Prefixed(key));
}
bool Profile::HasKey(const std::string& key) const { return PlayerPrefs::HasKey(Prefixed(key)); }
void Profile::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(Prefixed(key)); }
void Profile::ChangeProfile(const std::string& profileName) { pName = profileName; }

void Profile::DeleteSave() {
  // Removes the keys of all profile names and the unprefixed ones, not just those of the current
  // profile.
  PlayerPrefs::DeleteAll();
  Flush();
  // The profile outlives the scene change; without this its slots and cards would be written
  // back by the next save and the deleted progress would return.
  _chests = {};
  _cards.clear();
  // An unused free charge goes with the rest of the progress. The callback comes last, so it sees
  // the emptied state.
  m_freeNextCharge = false;
  saveDeleted_.onSaveDeleted();
}

// ---- currencies

void Profile::AddGold(int amount, bool eventSource) { AddCurrency(true, amount, eventSource); }
void Profile::AddCrystals(int amount, bool eventSource) { AddCurrency(false, amount, eventSource); }

void Profile::AddCurrency(bool isGold, int amount, bool eventSource) {
  // The balance is saved before the displays are refreshed, so a display that reads it gets the
  // new amount.
  Save(isGold ? SaveKey::GOLD : SaveKey::CRYSTALS, amount, false);
  if (eventSource) AnalyticsController::CurrencySource(isGold, amount);
  currencyDisplays_.refreshCurrencyDisplays();
}

bool Profile::CheckCurrency(bool isGold, int amount) const {
  // Amounts below 1 are refused whatever the balance; ChargeCurrency handles them separately.
  return amount >= 1 && RestoreInt(isGold ? SaveKey::GOLD : SaveKey::CRYSTALS) >= amount;
}

bool Profile::ChargeCurrency(bool isGold, int amount, bool eventSink, const std::string& itemName) {
  // A pending free charge covers one purchase of any price. It is used up here without checking
  // the balance, taking currency or reporting to analytics.
  if (m_freeNextCharge) {
    m_freeNextCharge = false;
    return true;
  }
  // A failed check means either a short balance or a price below 1, and the return value separates
  // them: price 0 succeeds with nothing taken, while price 100 with 40 held fails.
  if (!CheckCurrency(isGold, amount)) return amount < 1;
  // The amount is at least 1 and covered by the balance here, so the subtraction does not reach
  // the floor in Save.
  Save(isGold ? SaveKey::GOLD : SaveKey::CRYSTALS, -amount, false);
  if (eventSink) AnalyticsController::CurrencySink(isGold, amount, itemName);
  return true;
}

// A negative amount takes trophies away and stops at 0: 10 held with -25 leaves 0. AddBadges works
// the same way.
void Profile::AddTrophies(int amount) { Save(SaveKey::TROPHIES, amount, false); }
void Profile::SetTrophies(int amount) { Save(SaveKey::TROPHIES, amount, true); }
int Profile::GetTrophies() const { return RestoreInt(SaveKey::TROPHIES); }
bool Profile::CheckTrophies(int amount) const { return GetTrophies() >= amount; }
void Profile::AddBadges(int amount) { Save(SaveKey::BADGES, amount, false); }
void Profile::SetBadges(int amount) { Save(SaveKey::BADGES, amount, true); }
int Profile::GetBadges() const { return RestoreInt(SaveKey::BADGES); }

// ---- statistics and small values

void Profile::UpdateWLR(bool won) {
  // Both counts are read before either is saved, since the ratio needs the old values plus this
  // game. From 3 wins in 4 games, a win stores 4 / 5 = 0.8 and a loss 3 / 5 = 0.6. The first game
  // divides by 1, not 0.
  const int wins = RestoreInt("profileWins");
  const int games = RestoreInt("profileGames");
  if (won) {
    Save("profileWins", wins + 1, true);
    Save("profileGames", games + 1, true);
    Save("profileWLR", static_cast<float>(wins + 1) / static_cast<float>(games + 1), true);
    // Each result extends one streak and clears the other, so at most one of them is above 0
    // afterwards.
    SetWinStreak(winStreak() + 1);
    SetLoseStreak(0);
  } else {
    Save("profileGames", games + 1, true);
    Save("profileWLR", static_cast<float>(wins) / static_cast<float>(games + 1), true);
    SetLoseStreak(loseStreak() + 1);
    SetWinStreak(0);
  }
}

float Profile::WLR() const { return RestoreFloat("profileWLR"); }
int Profile::winStreak() const { return RestoreInt("winStreak"); }
void Profile::SetWinStreak(int value) { Save("winStreak", value, true); }
int Profile::loseStreak() const { return RestoreInt("loseStreak"); }
void Profile::SetLoseStreak(int value) { Save("loseStreak", value, true); }
int Profile::LastArenaTag() const { return RestoreInt("lastArenaTag"); }
// Only ever raises the stored tag: with 5 stored, 3 is ignored.
void Profile::SetLastArenaTag(int value) {
  if (value > LastArenaTag()) Save("lastArenaTag", value, true);
}
int Profile::prematchCount() const { return RestoreInt("prematchCount"); }
void Profile::SetPrematchCount(int value) { Save("prematchCount", value, true); }
// The key is used without Prefixed, so the value is shared by all profile names, as is the last
// campaign seen below.
int Profile::chestCycle() const { return PlayerPrefs::GetInt(kChestCycleKey); }
void Profile::SetChestCycle(int value) {
  PlayerPrefs::SetInt(kChestCycleKey, value);
  Flush();
}
// Reads as 1, not 0, until a value has been stored.
int Profile::lastCampainingSeen() const { return PlayerPrefs::GetInt(kLastCampaignKey, 1); }
void Profile::SetLastCampainingSeen(int value) {
  PlayerPrefs::SetInt(kLastCampaignKey, value);
  Flush();
}

// ---- chest slots

std::string Profile::ChestSlotKey(int slot) {
  // Pads the slot to two digits, so slot 3 ends in "03". Changing the format would orphan chests
  // that are already saved.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", slot);
  return std::string(kChestSlotKey) + digits;
}

std::optional<Profile::ChestInventory::ChestStats> Profile::GetChest(uint8_t slot) const {
  if (slot >= kChestSlots) return std::nullopt;
  return _chests[slot];
}

// Picks the lowest empty slot, or -1 when all are taken.
int8_t Profile::GetFreeChestSlot() const {
  for (int slot = 0; slot < kChestSlots; ++slot)
    if (!_chests[slot]) return static_cast<int8_t>(slot);
  return -1;
}

int8_t Profile::AddChest(uint8_t id, int tag, const std::string& name) {
  const int8_t slot = GetFreeChestSlot();
  // With no free slot nothing is changed or saved.
  if (slot < 0) return -1;
  _chests[slot] = ChestInventory::ChestStats(id, tag, name);
  SaveChestData();
  return slot;
}

bool Profile::ConsumeChest(uint8_t slot) {
  if (slot >= kChestSlots) {
    Engine::Debug::LogWarning("no chest slot " + std::to_string(slot), kLogContext);
    return false;
  }
  // Noted before the reset, since the result tells whether there was a chest to consume. An empty
  // slot gives false.
  const bool held = _chests[slot].has_value();
  _chests[slot].reset();
  SaveChestData();
  return held;
}

// Writes all the slots each time, the empty ones as an empty text, which ReadChestData takes to
// mean no chest.
void Profile::SaveChestData() {
  for (int slot = 0; slot < kChestSlots; ++slot)
    PlayerPrefs::SetString(Prefixed(ChestSlotKey(slot)),
                           _chests[slot] ? _chests[slot]->ToJson() : std::string());
  Flush();
}

void Profile::ReadChestData() {
  for (int slot = 0; slot < kChestSlots; ++slot) {
    const std::string key = Prefixed(ChestSlotKey(slot));
    const std::string text = PlayerPrefs::GetString(key, "");
    _chests[slot].reset();
    if (text.empty()) continue;
    std::string reason;
    // Slots are read independently: a damaged one is emptied and set aside while the others load
    // normally.
    _chests[slot] = ChestInventory::ChestStats::FromJson(text, reason);
    if (!_chests[slot]) KeepDamaged(key, text, reason);
  }
}

// ---- card inventory

std::optional<Profile::CardInventory::CardStats> Profile::GetCard(uint16_t id) const {
  // The result is a copy, so changing it does not touch the inventory; AddCard does that.
  const auto it =
      std::find_if(_cards.begin(), _cards.end(), [id](const auto& card) { return card.id == id; });
  if (it == _cards.end()) return std::nullopt;
  return *it;
}

bool Profile::AddCard(uint16_t id, int16_t quantity) {
  // Nothing changes for 0, so the listeners are not called.
  if (quantity == 0) return true;
  const auto it =
      std::find_if(_cards.begin(), _cards.end(), [id](const auto& card) { return card.id == id; });
  if (quantity > 0) {
    if (it == _cards.end()) {
      _cards.push_back({id, quantity});
    } else {
      // A count past the stored range stops at its top rather than wrapping to a negative count.
      const int sum = std::min<int>(it->quantity + quantity, std::numeric_limits<int16_t>::max());
      it->quantity = static_cast<int16_t>(sum);
    }
  } else {
    // A removal is all or nothing: taking 3 from a held 2 returns false and leaves the 2, with no
    // listener called.
    if (it == _cards.end() || it->quantity < -static_cast<int>(quantity)) return false;
    it->quantity = static_cast<int16_t>(it->quantity + quantity);
    // A card that reaches 0 leaves the list, so GetCard then finds nothing.
    if (it->quantity <= 0) _cards.erase(it);
  }
  // Runs over a copy of the map, so a listener may subscribe or unsubscribe during the call
  // without breaking the loop. One removed during the round is still called in it. The new count
  // is not stored yet; that takes SaveCardData.
  for (const auto& [subscription, listener] : std::map<int, CardListener>(cardListeners_)) listener(id);
  return true;
}

void Profile::SaveCardData() {
  CardInventory inventory;
  inventory.cards = _cards;
  PlayerPrefs::SetString(Prefixed(kCardsInventoryKey), inventory.ToJson());
  Flush();
}

void Profile::ReadCardData() {
  _cards.clear();
  const std::string key = Prefixed(kCardsInventoryKey);
  // Separates a profile that has never saved cards from a damaged one: the missing key would read
  // as an empty text, which is not a JSON object.
  if (!PlayerPrefs::HasKey(key)) return;
  const std::string text = PlayerPrefs::GetString(key);
  std::string reason;
  if (const auto inventory = CardInventory::FromJson(text, reason))
    _cards = inventory->cards;
  else
    KeepDamaged(key, text, reason);
}

int Profile::SubscribeCardAmountUpdate(CardListener listener) {
  // Numbers count upwards and are not handed out again, so an old number cannot remove a newer
  // listener.
  const int subscription = nextCardListener_++;
  cardListeners_[subscription] = std::move(listener);
  return subscription;
}

void Profile::UnsubscribeCardAmountUpdate(int subscription) { cardListeners_.erase(subscription); }

void Profile::KeepDamaged(const std::string& key, const std::string& text, const std::string& reason) {
  Engine::Debug::LogWarning(key + " is damaged (" + reason +
                                "); it reads as empty and the text is kept under " + key + kDamagedSuffix,
                            kLogContext);
  // Stores the raw text under a key of its own, so that later saves to the original key do not
  // destroy it. There is one copy per key, and a later damaged text replaces it.
  PlayerPrefs::SetString(key + kDamagedSuffix, text);
  Flush();
}
