/*
 * Declares the panel that holds the chosen campaign stage and announces it to the saga map. The
 * choice travels through onCampainingSelected: the map listens to scroll to the stage, and the
 * stage icons listen to move their shine. A click on an icon comes back in through
 * SelectCampainingMap, so icons and panel know each other only by a stage id. The flag m_isArena
 * records which of the two faces is wanted.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/MapsAttributesController.h"
#include "core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "selection/AbsWidgetPanel.h"

class HeroModelAltar;
class NGArenaCard;
class NGMapBased;
class NGMenuTabItem;

namespace Engine {
class GameObject;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITweener;
}  // namespace Engine

// The stage panel of the set-up, with two faces: the arena cards (or, during the first matches,
// their progress), and the campaign stage with its enemies beside the saga map. The set-up
// controller sets the face and reads the campaign stage shown as its choice.
class NGArenaSelectionUI : public AbsWidgetPanel {
 public:
  using Stage = std::shared_ptr<MapsAttributesController>;

  // One enemy slot of the campaign face.
  struct EnemyIcon {
    Engine::Ref<Engine::GameObject> container;
    Engine::Ref<HeroModelAltar> icon;
    Engine::Ref<Engine::UILabel> label;
    Engine::Ref<Engine::GameObject> random;
    Engine::Ref<Engine::UISprite> role;
    void Reflect(Engine::Reflector& reflector);
    // Const because the slot's own references stay as they are; what changes lies in the objects
    // they point to.
    void Setup(int heroNumber, int level, int skin) const;
  };

  static constexpr float kVisibleWidth = 1920;
  static constexpr float kSpringStrength = 8;
  static constexpr int kRandomHero = 255;

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void Display(bool visible) override;

  // The stage icons call this with their own id, after checking that the stage before it has its
  // main objective done.
  void SelectCampainingMap(int id);
  void CampainingArrowButton(bool left);
  void CloseDetails();
  void UpdateCampainingUI();
  void SnapToIndex(float index);

  bool isArena() const { return m_isArena; }
  // Stores the flag and nothing more: the setter itself redraws no face.
  void SetIsArena(bool value) { m_isArena = value; }
  // Gives a reference to the panel's own pointer, which follows later choices; copy the shared
  // pointer to hold on to one stage.
  const Stage& campainingCurMap() const { return m_campainingCurMap; }
  const std::vector<Engine::Ref<NGArenaCard>>& cards() const { return cards_; }

  bool m_isArena = false;
  Engine::Ref<Engine::GameObject> m_arenasContainer;
  std::vector<Engine::Ref<Engine::UILabel>> m_labels;
  Engine::Ref<Engine::UIGrid> m_grid;
  Engine::Ref<Engine::UIScrollView> m_scroll;
  Engine::Ref<Engine::GameObject> m_prematch;
  Engine::Ref<Engine::UIProgressBar> m_prematchBar;
  Engine::Ref<Engine::GameObject> m_levelBasedContainer;
  Engine::Ref<Engine::UISprite> m_splashImage;
  std::vector<Engine::Ref<Engine::UILabel>> m_levelBasedLabels;
  std::vector<EnemyIcon> m_icons;
  std::vector<Engine::Ref<Engine::UITweener>> m_tweens;
  Engine::Ref<Engine::GameObject> m_fx, m_blockInput;
  std::string m_clip = "tone:660:0.3";
  std::vector<Engine::Ref<Engine::UIButton>> m_arrowButtons;
  Engine::Ref<NGMenuTabItem> m_campainingTab, m_arenaTab;
  Engine::Ref<NGMapBased> m_mapBasedContainer;
  Engine::Ref<Engine::GameObject> m_levelBasedSplashArea, m_bgFade, m_DetailsArea, m_bgDetails;
  Engine::Ref<Engine::GameObject> m_arenaCardTemplate;  // a hidden card in the scene
  float m_firstScrollElementX = 0;
  float m_scrollElementWidth = 0;
  Stage m_campainingCurMap;
  // Carries the stage id as int8_t, so ids must stay within 127. Listeners keep the handle that
  // Add returns and remove themselves with it when destroyed, since their callbacks capture them
  // by raw pointer.
  Vantiry::Event<int8_t> onCampainingSelected;
  bool m_firstDisplay = false;
  bool m_newShowed = false;

 private:
  void CreateCards();
  void ShowArenaFace();
  void ShowCampaignFace();
  void PlaceEnemySlots(size_t count);
  std::string DescriptionLine() const;
  Engine::Routine NewStageReveal();
  Engine::UILabel* Label(size_t index) const;
  Engine::UILabel* LevelLabel(size_t index) const;

  std::vector<Engine::Ref<NGArenaCard>> cards_;
};
