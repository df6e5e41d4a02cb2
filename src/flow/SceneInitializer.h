#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/TeamRules.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Collider;
class GameObject;
class SceneLoadOperation;
class SpriteText;
class Template;
class Transform;
}  // namespace Engine
class AIStats;
class AttributesController;
class IndependentBuffApplier;
class Nexus;
class PostMatch;
class SmoothFollow;

// The one bootstrap of the match scene "InitialScene": turns the current-match record and the
// profile into a running match. At start it builds both teams and the minion pool and loads the
// map on top; once the map is there it finds the bases, sends the heroes to their spawn points,
// wakes every unit, starts items, tutorial, towers and the clock, and dismisses the loading screen.
// During the match it offers the banner, the registry of colliders that ignore each other, the
// match-wide speed buff and the player's level queries.
class SceneInitializer : public Engine::Behaviour {
 public:
  static constexpr float scaleModifier = 1.21f;
  static constexpr float kDismissDelay = 0.42f;
  static inline const Engine::Vector3 kBlueCreation{0, 0, -80};
  static inline const Engine::Vector3 kRedCreation{0, 0, -20};
  static inline const Engine::Vector3 kMinionPark{10000, -10000, 10000};

  static SceneInitializer* instance() { return instance_.get(); }

  void Reflect(Engine::Reflector& r) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Set-up.
  void InitializeScene();
  Engine::Routine LoadingLevel();
  void UpdateScene();
  void ConfigureTowers();
  void DismissLoading();

  // Services of the match.
  void AddIgnoreCollision(Engine::Collider* collider);
  void ApplyGlobalBuff(Engine::GameObject* unit);
  void ShowMessage(const std::string& text);
  void ShowMessage(const std::string& text, Engine::Color colour, float seconds, float scale);
  void HideMessage();
  void HideMessage(bool hideImmediately);
  void ClearSelections();
  void CleanScene();

  // The ends of the match (SceneInitializerEnd.cpp): a fallen base or the clock decides, the
  // camera flies to the fallen base, the objectives are saved and the results shown; quitting
  // saves the statistics and goes back to the menu.
  void OnTimeOver();
  void OnSurvive();
  bool OnSourceTimeOver();
  void OnDestroyNexus(int layer);
  void DestroyNexusAnimation(bool win, std::function<void()> onAnimationFinish);
  void UpdateCameraPosition(Engine::Vector3 newValue);
  // Runs once; byTrophies changes nothing.
  void OnMatchOver(bool victorious, bool byTrophies = false);
  void PopulateObjectives();
  void SetSecundaryObjectivesBonus();
  void SetGoldBonus() {}
  void QuitMatch();
  // Runs once.
  void QuitMatchLogic();
  // Secondary objective slot 0 or 1 met in this match's victory (never in a defeat).
  bool SecondaryObjectiveMet(int slot) const;
  // The match is decided and the camera flies to the fallen base, or it is over.
  bool ending() const { return ending_ || matchOver; }
  // The player left the results; the scene is on its way out.
  bool quitting() const { return quitting_; }

  // Team set-up.
  int GetPlayerHeroLevel() const;
  int GetPlayerHeroRange(int lower, int higher) const;
  void CheckAiHeroes();

  // The match's kind as the level rules read it.
  static TeamRules::MatchKind CurrentMatchKind();

  std::vector<uint8_t> HeroSlot;
  std::vector<Engine::Ref<Engine::GameObject>> Heroes01, Heroes02;
  Engine::Ref<Nexus> Nexus01, Nexus02;
  Engine::Ref<SmoothFollow> m_targetCamera;
  Engine::Ref<Engine::Transform> m_animatedEndGameCamera;
  int TotalMinionsPerTeam = 12;
  Engine::Ref<Engine::GameObject> hudCamera;
  Engine::Ref<AIStats> aiStats;
  Engine::Ref<IndependentBuffApplier> speedBuffApplier;
  std::vector<Engine::Color> xMap{Engine::Color{0.2f, 0.55f, 1.0f, 1}, Engine::Color{1.0f, 0.25f, 0.2f, 1}};
  int blueSideLayer = -1;
  bool matchOver = false;
  std::vector<Engine::Ref<Engine::Collider>> m_ignoreColliders;
  float totalHeroesLevel = 0;
  int minionsArenaLevel = 1;
  Engine::Ref<Engine::SpriteText> feedbackMessagesLabel;
  float messageAlpha = 0;
  bool hideMessage = false;
  Engine::Color messageColor{1, 1, 1, 1};
  std::shared_ptr<Engine::SceneLoadOperation> loadingOperation;
  float lastTimeSaved = 0;
  std::optional<Engine::Vector3> originalMessageScale;
  Engine::Ref<PostMatch> postMatch;
  int KillingSpree = 0;
  bool dominance = false, specificHero = false, intactNexus = false, intactTower = false, intactAllTowers = false;

 private:
  void RecordMatchEnd();
  using TemplatePtr = std::shared_ptr<const Engine::Template>;

  // Team set-up, in the order the start runs it.
  void BuildHeroSlots();
  void CollectBlueTemplates();
  void CreateHeroes();
  AttributesController* CreateHero(const TemplatePtr& hero, Engine::Vector3 at, bool blue, size_t index);
  void PrepareBlueHero(AttributesController& unit, size_t index);
  void SeedSkillLevels(AttributesController& unit) const;
  void TakeSavedSkillLevels(AttributesController& unit) const;
  void PrepareRedHero(AttributesController& unit, size_t index);
  void ReplaceSkills(AttributesController& unit, size_t index) const;
  void ChooseRedSkin(AttributesController& unit, size_t index) const;
  void SetTeamLevels();
  static void SpendByComputerCycle(AttributesController& unit);
  TemplatePtr LoadHeroTemplate(const std::string& name);
  std::string DrawHeroName(bool boss, const std::vector<std::string>& taken);

  // Minions and the map.
  bool CreateMinionPool();
  AttributesController* CreateMinion(const TemplatePtr& minion, bool red, size_t index);
  void SetMinionLevel(AttributesController& unit, bool red) const;
  void PrepareUnitObject(Engine::GameObject& object);
  void FindBases();
  void WakeHero(Engine::GameObject* hero, const std::string& spawnName);
  void StartByObjective();
  void InstallMatchServices();
  void LogMatchStart() const;
  // Reports what the set-up is missing and leaves for the menu.
  void Abort(const std::string& missing);
  // The clock's ends: input off, then the flight to the fallen base and the match's end.
  void EndByClock(bool win);
  bool SecondaryMet(int slotObjective) const;
  int FallenBaseLayer(int layer) const;

  static inline Engine::Ref<SceneInitializer> instance_;
  bool bInstance = false;
  bool aborted_ = false;
  int blueLaneDraw_ = 0, redLaneDraw_ = 0;
  int arenaProgression_ = 0, streak_ = 0;
  std::vector<TemplatePtr> blueTemplates_, redTemplates_;
  std::vector<std::string> redNames_;
  std::array<bool, 2> secondaryMet_{};
  bool ending_ = false;
  bool quitting_ = false;
};
