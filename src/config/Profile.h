#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Hook.h"

// The menus: the set-up screen and the in-match store refresh their currency labels
// ("UpdateGold", "UpdateCash") after a currency changes.
struct CurrencyDisplayServices {
  Engine::Hook<void()> refreshCurrencyDisplays{};
};

// The match flow: after DeleteSave the game restarts at "SplashScene".
struct SaveDeletedServices {
  Engine::Hook<void()> onSaveDeleted{};
};

// The player's save over the preference store: typed values under the profile prefix, the
// currencies, statistics, three chest slots and the card inventory (both kept as JSON). Every
// write through Save, the chest slots and SaveCardData flushes the store at once, except inside
// a SaveScope.
class Profile {
 public:
  // One player action, one store commit: while a scope is open every save of the store waits (the
  // profile's, and those of others called meanwhile, such as the game services' counters), and the
  // outermost scope's end writes everything since in one transaction, the named timers' keys too.
  class SaveScope {
   public:
    SaveScope();
    ~SaveScope();
    SaveScope(const SaveScope&) = delete;
    SaveScope& operator=(const SaveScope&) = delete;
    static bool open() { return depth_ > 0; }

   private:
    static inline int depth_ = 0;  // kept by design: scopes live on the stack, so 0 whenever none is open
  };

  struct ChestInventory {
    struct ChestStats {
      uint8_t id = 0;   // chest definition id
      int32_t tag = 0;  // loot tag the chest opens under
      std::string name;
      ChestStats() = default;
      ChestStats(uint8_t id_, int32_t tag_, std::string name_) : id(id_), tag(tag_), name(std::move(name_)) {}
      bool operator==(const ChestStats& other) const { return id == other.id && tag == other.tag; }
      std::string ToJson() const;
      // Empty with the reason when the text is not a chest.
      static std::optional<ChestStats> FromJson(const std::string& text, std::string& reason);
    };
    std::array<std::optional<ChestStats>, 3> chests;
  };

  struct CardInventory {
    struct CardStats {
      uint16_t id = 0;  // absolute loot id: hero card = hero id, item 256 + id, skin 512 + id
      int16_t quantity = 0;
      bool operator==(const CardStats& other) const { return id == other.id; }
      explicit operator uint16_t() const { return id; }
    };
    std::vector<CardStats> cards;
    std::string ToJson() const;
    static std::optional<CardInventory> FromJson(const std::string& text, std::string& reason);
  };

  static constexpr int kChestSlots = 3;
  static constexpr const char* kDefaultProfileName = "Profile00";
  static constexpr const char* kChestSlotKey = "ChestSlot";
  static constexpr const char* kCardsInventoryKey = "CardsInventory";
  static constexpr const char* kChestCycleKey = "profileChestCycle";       // direct
  static constexpr const char* kLastCampaignKey = "lastCampainingPlayed";  // direct
  // A stored chest slot or inventory that does not parse is kept under its key + this suffix.
  static constexpr const char* kDamagedSuffix = "_damaged";

  // Creates the live profile (once; a second call returns the first), reads the cards and the
  // chest slots and writes the slots back.
  static Profile& Create();
  static void Destroy();
  static Profile* instance();
  bool bInstance() const { return bInstance_; }

  static inline std::string pName = kDefaultProfileName;

  static void Install(CurrencyDisplayServices services) { currencyDisplays_ = std::move(services); }
  static void Install(SaveDeletedServices services) { saveDeleted_ = std::move(services); }
  // Both service groups back to absent.
  static void ClearServices() {
    currencyDisplays_ = {};
    saveDeleted_ = {};
  }

  // Typed store
  void Save(const std::string& key, int value, bool reset);
  void Save(const std::string& key, float value, bool reset);
  void Save(const std::string& key, const std::string& value, bool reset);
  void Save(const std::string& key, const char* value, bool reset) { Save(key, std::string(value), reset); }
  void Save();
  int RestoreInt(const std::string& key, int defaultValue = 0) const;
  float RestoreFloat(const std::string& key) const;
  std::string RestoreString(const std::string& key) const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void ChangeProfile(const std::string& profileName);
  void DeleteSave();

  // Currencies
  void AddGold(int amount, bool eventSource);
  void AddCrystals(int amount, bool eventSource);
  bool CheckCurrency(bool isGold, int amount) const;
  bool ChargeCurrency(bool isGold, int amount, bool eventSink, const std::string& itemName);
  void FreeNextCharge() { m_freeNextCharge = true; }
  bool freeNextChargePending() const { return m_freeNextCharge; }
  void AddTrophies(int amount);
  void SetTrophies(int amount);
  int GetTrophies() const;
  bool CheckTrophies(int amount) const;
  void AddBadges(int amount);
  void SetBadges(int amount);
  int GetBadges() const;

  // Statistics and small values
  void UpdateWLR(bool won);
  float WLR() const;
  int winStreak() const;
  void SetWinStreak(int value);
  int loseStreak() const;
  void SetLoseStreak(int value);
  int LastArenaTag() const;
  void SetLastArenaTag(int value);  // only raises
  int prematchCount() const;
  void SetPrematchCount(int value);
  int chestCycle() const;
  void SetChestCycle(int value);
  int lastCampainingSeen() const;
  void SetLastCampainingSeen(int value);

  // Chest slots (0, 1, 2)
  std::optional<ChestInventory::ChestStats> GetChest(uint8_t slot) const;
  int8_t GetFreeChestSlot() const;
  int8_t AddChest(uint8_t id, int tag, const std::string& name);
  bool ConsumeChest(uint8_t slot);
  void SaveChestData();

  // Card inventory
  std::vector<CardInventory::CardStats> GetCards() const { return _cards; }
  std::optional<CardInventory::CardStats> GetCard(uint16_t id) const;
  bool AddCard(uint16_t id, int16_t quantity);
  void SaveCardData();
  using CardListener = std::function<void(uint16_t id)>;
  int SubscribeCardAmountUpdate(CardListener listener);
  void UnsubscribeCardAmountUpdate(int subscription);

  static std::string ChestSlotKey(int slot);  // "ChestSlot" + two digits, without the prefix

 private:
  Profile() = default;
  void AddCurrency(bool isGold, int amount, bool eventSource);
  void ReadCardData();
  void ReadChestData();
  void KeepDamaged(const std::string& key, const std::string& text, const std::string& reason);
  std::string Prefixed(const std::string& key) const { return pName + key; }
  // The store's Save, unless a SaveScope holds it back.
  static void Flush();

  static inline std::unique_ptr<Profile> instance_;
  static inline CurrencyDisplayServices currencyDisplays_;
  static inline SaveDeletedServices saveDeleted_;
  bool bInstance_ = false;
  bool m_freeNextCharge = false;
  std::array<std::optional<ChestInventory::ChestStats>, kChestSlots> _chests;
  std::vector<CardInventory::CardStats> _cards;
  std::map<int, CardListener> cardListeners_;
  int nextCardListener_ = 1;
};

template <>
struct std::hash<Profile::ChestInventory::ChestStats> {
  size_t operator()(const Profile::ChestInventory::ChestStats& chest) const noexcept {
    return std::hash<uint8_t>()(chest.id) + std::hash<int32_t>()(chest.tag);
  }
};

template <>
struct std::hash<Profile::CardInventory::CardStats> {
  size_t operator()(const Profile::CardInventory::CardStats& card) const noexcept {
    return std::hash<uint16_t>()(card.id);
  }
};
