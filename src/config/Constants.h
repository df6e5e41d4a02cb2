#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ArenaPVPConfig.h"
#include "config/DailyRewardConfig.h"
#include "config/GlobalSpeedBuffConfig.h"
#include "config/GoldenChestConfig.h"
#include "config/HelpIndonesiaConfig.h"
#include "config/LevelUnlockHeroConfig.h"
#include "core/SceneNames.h"
#include "localization/Language.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Vector.h"
#include "platform/engine/Routine.h"

// The game's configuration: edition and feature switches, tuning and economy numbers, name
// tables and the records built from remote configuration. Every value is the compiled default
// the process starts with; remote-keyed values are replaced when the remote configuration is
// applied.
struct Constants {
  enum class VERSIONS { FREEMIUM = 0, PREMIUM = 1, HAMROW = 2 };
  // The purchase channel of the build; it picks the store catalogue with the edition.
  enum class IAP_VERSIONS { DEFAULT = 0, OSTRELA = 1, HAMROW = 2 };
  enum class FREE_CHEST_TYPE { Normal = 0, Video = 1, VideoInitial = 2, VideoToOpen = 3 };
  enum class GameModes : int { NONE = 0, CAMPAINING = 1, ARENA = 2, SKILLZ_MP = 4, ARENA_PVP = 8 };
  // The text languages are the texts' own enumeration, under the name the game's code uses.
  using LANGUAGES = Language;

  // The edition this build is made for; the defaults that depend on it follow it.
  static constexpr VERSIONS kBuildEdition = VERSIONS::FREEMIUM;
  static constexpr bool kPremiumBuild = kBuildEdition == VERSIONS::PREMIUM;

  // Edition, scenes and version
  static constexpr const char* LEVEL_MENU = kMenuSceneName;
  static constexpr const char* LEVEL_INITIAL_SCENE = "InitialScene";
  inline static VERSIONS VERSION = kBuildEdition;
  inline static IAP_VERSIONS IAP_VERSION = IAP_VERSIONS::DEFAULT;
  static constexpr bool VERSION_BR = false;
  inline static bool MULTIPLAYER_ON = false;
  inline static bool MULTIPLAYER_BETA = false;
  static constexpr const char* MULTIPLAYER_VERSION = "0";
  inline static int VERSION_NUMBER = 34;
  inline static std::string GAME_REVISION = "\n\n\nRevision 5072 - 30/01/2017 \n\n\n";
  inline static std::string STAGES_VERSION;
  inline static std::string savedVersion;
  inline static std::string currentVersion;
  inline static bool UIProgressBarDEBUG = false;
  static constexpr bool EVENT_CHRISTMAS = false;
  static constexpr bool NO_ACTIONS_BUTTON = true;
  static constexpr bool MULTILANGUAGE_ON = true;
  static constexpr bool CHEATS_ON = false;
  inline static LANGUAGES LANGUAGE = LANGUAGES::ENGLISH;
  inline static std::vector<std::string> ipAdress;

  // Feature switches
  inline static bool CARDS_SYSTEM = true;
  inline static bool USE_MULTI_HEROES = true;
  inline static bool USE_SAGA_MAP = true;
  inline static GameModes GAME_MODES = static_cast<GameModes>(1 | 2);
  inline static bool SELECTABLE_STAGES = false;
  inline static int ARENA_UNLOCK_IN_STAGE = 0;
  inline static bool DEFAULT_JOYSTICK_CONTROL = true;
  inline static bool USE_FREEWEEK = false;
  inline static bool CHEST_NO_SKINS = true;
  inline static bool SKIN_BUFF = true;
  inline static bool ZEMBRALCROSSPROMOTION = true;
  inline static bool USEPLAYSERVICES = true;
  inline static bool USEPLAYEVENTS = true;
  inline static std::string ADMEDIATION_TYPE = "heyzap";

  // Economy and tuning
  inline static int HERO_PRICE_CRYSTAL = 400;
  inline static int HERO_UNLOCK_CARD_AMOUNT = 40;
  inline static int PRESTREAK = 5;
  inline static int WIN_STREAK_TIER_1 = 4;
  inline static int WIN_STREAK_TIER_2 = 5;
  inline static int LOSE_STREAK_TIER_1 = 1;
  inline static int LOSE_STREAK_TIER_2 = 2;
  inline static float RENT_SKIN_PRICE_RATIO = 0;
  inline static int PREMATCH_AMOUNT = 0;
  inline static FREE_CHEST_TYPE FREECHEST_TYPE = FREE_CHEST_TYPE::Normal;
  inline static int FREE_CHEST_SPAN = kPremiumBuild ? 7200 : 28800;  // seconds
  inline static bool FREECHEST_CONFIRM_VIDEO = false;
  inline static std::optional<int> FREECHEST_BASE_GOLD;
  inline static int BASIC_CHEST_OPEN_SECONDS = 14400;
  inline static int BASIC_CHEST_OPEN_SECONDS_PREMIUM = 600;
  inline static uint8_t VIDEO_SKIP_AMOUNT_LIMIT = 4;
  inline static int PREMIUM_REWARD_MULTIPLIER = 1;
  inline static std::map<int8_t, uint16_t> ARENA_UNLOCK_TROPHIES;
  inline static int ARENA_UNLOCK_DIFF = 50;
  inline static int ARENA_TROPHIES_WIN_MIN = 30;
  inline static int ARENA_TROPHIES_WIN_MAX = 35;
  inline static int ARENA_TROPHIES_LOSE_MIN = -30;
  inline static int ARENA_TROPHIES_LOSE_MAX = -25;
  inline static int INITIAL_GOLD = kPremiumBuild ? 15000 : 1000;
  static constexpr int INITIAL_CRYSTAL = 20;
  inline static int GOLD_PER_MINION = 2;
  inline static int badgePerHero = 1;
  inline static int badgePerTower = 2;
  inline static int badgePerSource = 10;
  static constexpr int gemsPerHour = 6;

  static constexpr int VIDEO_SKIP_MINUTES = 30;
  static constexpr int BADGES_TO_CHEST = 300;
  static constexpr int INITIAL_ORBS = 300;
  static constexpr int SKIN_CARDS_AMOUNT = 200;
  static constexpr int SKIN_CARDS_COST = 5000;
  static constexpr uint8_t PlayTimesToAds = 3;

  // Unit and item bounds
  static constexpr int MIN_HP = 70;
  static constexpr int MAX_HP = 510;
  static constexpr int MIN_MOVEMENT = 75;
  static constexpr int MAX_MOVEMENT = 160;
  static constexpr int MIN_DAMAGE = 7;
  static constexpr int MAX_DAMAGE = 52;
  static constexpr int MIN_ARMOR = 0;
  static constexpr int MAX_ARMOR = 22;
  static constexpr float MIN_RANGE = 2.5f;
  static constexpr float MAX_RANGE = 12.0f;
  static constexpr int MAX_HP_LEVEL1 = 120;
  static constexpr int MAX_MOVEMENT_LEVEL1 = 130;
  static constexpr int MAX_DAMAGE_LEVEL1 = 14;
  static constexpr int MAX_ARMOR_LEVEL1 = 4;
  static constexpr float MAX_RANGE_LEVEL1 = 10.0f;
  static constexpr int MAX_LEVEL = 40;
  static constexpr int MAX_SKILL_LEVEL = 8;
  static constexpr int MAX_SKILL_ULTIMATE_LEVEL = 6;
  static constexpr int MAX_ITEM_SLOTS = 3;
  static constexpr int MAX_ITEM_INGAME_QUANTITY = 0;

  // Achievement targets
  static constexpr int ACHIEVEMENT_MINIONS_1_QUANTITY = 20;
  static constexpr int ACHIEVEMENT_MINIONS_2_QUANTITY = 300;
  static constexpr int ACHIEVEMENT_MINIONS_3_QUANTITY = 2000;
  static constexpr int ACHIEVEMENT_MINIONS_4_QUANTITY = 10000;
  static constexpr int ACHIEVEMENT_HEROES_1_QUANTITY = 1;
  static constexpr int ACHIEVEMENT_HEROES_2_QUANTITY = 8;
  static constexpr int ACHIEVEMENT_HEROES_3_QUANTITY = 42;
  static constexpr int ACHIEVEMENT_HEROES_4_QUANTITY = 300;
  static constexpr int ACHIEVEMENT_TOWERS_1_QUANTITY = 3;
  static constexpr int ACHIEVEMENT_TOWERS_2_QUANTITY = 20;
  static constexpr int ACHIEVEMENT_TOWERS_3_QUANTITY = 100;
  static constexpr int ACHIEVEMENT_TOWERS_4_QUANTITY = 500;
  static constexpr int ACHIEVEMENT_GOLD_1_QUANTITY = 5000;
  static constexpr int ACHIEVEMENT_GOLD_2_QUANTITY = 25000;

  // Local notification ids
  static constexpr int NOTIFICATION_ID_FREECHEST = 0;
  static constexpr int NOTIFICATION_ID_OPENCHEST_0 = 1;
  static constexpr int NOTIFICATION_ID_CHESTREMINDER = 2;
  static constexpr int NOTIFICATION_ID_BADGECHESTREMINDER = 3;
  static constexpr int NOTIFICATION_ID_OPENCHEST_1 = 4;
  static constexpr int NOTIFICATION_ID_OPENCHEST_2 = 5;
  static constexpr int NOTIFICATION_ID_CARDS_NOTIFICATION_1 = 9;
  static constexpr int NOTIFICATION_ID_CARDS_NOTIFICATION_2 = 10;
  static constexpr int NOTIFICATION_ID_CARDS_NOTIFICATION_3 = 11;
  static constexpr int NOTIFICATION_ID_CARDS_NOTIFICATION_4 = 12;

  // Screen
  static constexpr int HEIGHT_HVGA = 320;
  static constexpr int HEIGHT_WVGA = 480;
  static constexpr int HEIGHT_DOUBLE_HVGA = 600;
  static constexpr int HEIGHT_XGA = 800;
  static constexpr int HEIGHT_XXGA = 1080;
  static constexpr int INTERFACE_RESOLUTION_WIDTH = 960;
  static constexpr int INTERFACE_RESOLUTION_HEIGHT = 640;

  // Atlas rectangles (x, y, width, height in pixels) and colours of the older sprite menus
  static constexpr Engine::Rect UV_HERO_ICON{0, 74, 74, 74};
  static constexpr std::array<Engine::Rect, 4> UV_SKILL_ICONS = {
      Engine::Rect{75, 70, 70, 70}, Engine::Rect{0, 144.5f, 70, 70}, Engine::Rect{139.5f, 144.5f, 70, 70},
      Engine::Rect{70, 214, 70, 70}};
  static constexpr std::array<Engine::Rect, 4> UV_SKILL_ICONS_SEPIA = {
      Engine::Rect{144.5f, 70, 70, 70}, Engine::Rect{70, 144.5f, 70, 70}, Engine::Rect{0, 214, 70, 70},
      Engine::Rect{139.5f, 214, 70, 70}};
  static constexpr Engine::Vector2 UV_HERO_CARD_PIXELS{0, 512};
  static constexpr Engine::Vector2 UV_HERO_CARD_DIMENSIONS{132, 256};
  static constexpr Engine::Vector2 UV_ITEM_EMPTY{300, 349};
  static constexpr Engine::Vector2 UV_ITEM_EMPTY_DIMENSIONS{75, 75};
  static constexpr Engine::Color SYNERGY_DANGER_COLOR{1, 0, 0, 1};
  static constexpr Engine::Color SYNERGY_NEUTRAL_COLOR{1, 0.92156863f, 0.015686275f, 1};
  static constexpr Engine::Color SYNERGY_BUFF_COLOR{0, 1, 0, 1};

  // Name tables
  static constexpr std::array<std::string_view, 15> heroNames = {
      "01Orc",           "02Paladin", "03Soultaker", "04SandQueen",    "05MindEater",
      "06Phoenix",       "07PillBug", "08RedStorm",  "09GhostEmperor", "10DarkElf",
      "11ElectricDemon", "12Giant",   "13Barbarian", "14R77",          "15Alice"};
  static constexpr std::array<std::string_view, 10> bossNames = {
      "51ImprovedOrc",       "52ImprovedPaladin", "53ImprovedSoultaker", "54ImprovedSandQueen",
      "55ImprovedMindEater", "56ImprovedPhoenix", "57ImprovedPillBug",   "58ImprovedRedStorm",
      "59ImprovedEmperor",   "60ImprovedCountess"};
  // Item id -> resource name of the item's skill template under "ItemsV2/" (no item 3).
  static const std::map<int, std::string_view>& ITEM_NAMES();
  static std::optional<std::string_view> ItemName(int itemId);
  // Skin id -> (stat name, bonus text) in display order.
  using SkinStatList = std::vector<std::pair<std::string_view, std::string_view>>;
  static const std::map<std::string_view, SkinStatList>& skinStats();

  // Small records
  struct HeroPricesConfig {
    int price = 0;
    std::optional<int> unlockCardsAmount;  // absent: the global amount
    std::vector<int> skinPrices;
    std::string ToString() const;
  };
  struct HeroCardsDeal {
    uint8_t autoID = 0;
    int price = 0;
    int amount = 0;
    HeroCardsDeal() = default;
    HeroCardsDeal(uint8_t autoID_, int price_, int amount_)
        : autoID(autoID_), price(price_), amount(amount_) {}
  };
  struct RewardedVideoCard {
    int amount = 0;
    int intervalMinute = 0;
    int skipTime = 0;
  };
  struct RewardedVideoItem {
    int amount = 0;
    int intervalMinute = 0;
    int skipTime = 0;
  };
  struct FeedbackConfig {
    static constexpr const char* kRemoteKey = "feedbackConfig";
    static constexpr const char* kDefaultText = "1,30|2,4,6,8";
    static constexpr const char* kAnsweredKey = "feedbackAnswered";  // direct store key

    int cardReward = 0;
    int gemReward = 0;
    int lastHeroId = -1;
    bool lastWon = false;
    int lastStage = 0;
    std::vector<int> stageIds;

    // "cards,gems|stage,stage..."; empty, or not two parts: no record.
    static std::optional<FeedbackConfig> Build(std::string_view remote);
    bool canBeDisplayed() const;
  };
  struct ServerArguments {
    std::string Android, iOS, Mac, Tizen, Bazaar, Default;
    const std::string& Args() const { return Android; }
    std::string ToString() const;
  };

  // Slots filled by the remote configuration
  inline static std::map<int, HeroPricesConfig> heroPrices;
  inline static std::array<std::vector<HeroCardsDeal>, 7> heroDailyCardsDeal;  // Sunday first
  inline static std::optional<RewardedVideoCard> rewardedVideoCard;
  inline static std::optional<RewardedVideoItem> rewardedVideoItem;
  inline static std::optional<FeedbackConfig> feedbackConfig;
  inline static std::optional<RemoteConfig::DailyRewardConfig> dailyRewardConfig;
  inline static std::optional<RemoteConfig::HelpIndonesiaConfig> helpIndonesiaConfig;
  inline static std::optional<RemoteConfig::GlobalSpeedBuffConfig> globalSpeedBuffConfig;
  inline static std::optional<RemoteConfig::LevelUnlockHeroConfig> levelUnlockHeroConfig;
  inline static std::optional<RemoteConfig::GoldenChestConfig> goldenChestConfig;
  inline static std::optional<RemoteConfig::ArenaPVPConfig> arenaPVPConfig;
  inline static std::optional<std::string> dropTableDataJson;
  static constexpr const char* STAGES_REMOTE_CONFIG_ID = "stages3060";
  static constexpr const char* ARENAS_REMOTE_CONFIG_ID = "arenas3060";

  // State of the remote-configuration loader
  inline static std::string m_step;
  inline static bool remoteFetched = false;
  inline static bool remoteTaskFinished = false;
  inline static bool applyingConfigs = false;
  static const std::string& step() { return m_step; }
  static void SetStep(std::string label) { m_step = std::move(label); }

  // Remote configuration. Every key is read through GetRemoteString/GetRemoteLong: the value
  // activated in this run, else the copy an earlier run stored under kRemoteValuePrefix + key,
  // else the built-in default.
  static constexpr const char* kRemoteValuePrefix = "remoteValue";
  static constexpr const char* kRoutineTag = "default";
  static constexpr std::chrono::minutes kRemoteCacheExpiration{30};
  static const std::map<std::string, std::string>& remoteDefaults();
  static std::optional<std::string> GetRemoteString(const std::string& key);
  // Throws when the key's built-in default is not a 32-bit integer (a programming error).
  static int64_t GetRemoteLong(const std::string& key);
  // Hands the defaults to the service, fetches, activates, then runs ApplyConfigs(onLoaded).
  static void LoadRemoteConfig(std::function<void()> onLoaded);
  static Engine::Routine LoadRemoteConfigRoutine(std::function<void()> onLoaded);
  // Writes every remote key into the fields and records above, flushes the store and calls
  // onLoaded. A call while it runs returns at once.
  static void ApplyConfigs(std::function<void()> onLoaded);

  // Direct store keys of the properties below
  static constexpr const char* kDefaultCharacterKey = "defaultTutorialCharacterId";
  static constexpr const char* kSessionNumberKey = "SessionNumber";
  static constexpr uint8_t kDefaultTutorialHero = 9;

  static bool SHOW_REWARDED_POPUP();
  // The tutorial's hero: stored once (9 unless set first) and never replaced.
  static uint8_t defaultCharacterId();
  static void SetDefaultCharacterId(uint8_t heroId);
  static void OnSetDefaultHero();
  static constexpr float TIMER_TIME_MULTIPLIER = 1.0f;
  static int64_t SESSION_NUMBER();
  static void SetSESSION_NUMBER(int64_t number);
  // Crystals to skip a wait of `seconds`: ceil(seconds / 3600 * 6) in single precision.
  static int GetGemsPerHour(int seconds);

  // Reports a configuration error, labelled with the step in progress, to the log and analytics.
  static void LogException(const std::exception& error);
  static void LogException(std::string_view message);

  static bool HasGameMode(GameModes mode);
  static void AddGameMode(GameModes mode);
  static void RemoveGameMode(GameModes mode);
};

constexpr Constants::GameModes operator|(Constants::GameModes a, Constants::GameModes b) {
  return static_cast<Constants::GameModes>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Constants::GameModes operator&(Constants::GameModes a, Constants::GameModes b) {
  return static_cast<Constants::GameModes>(static_cast<int>(a) & static_cast<int>(b));
}
