// The match HUD at the window sizes it adapts to: no control or caption of it lies on the minimap,
// and every button is whole on the screen; the auto toggle's caption in the player's language.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../flow/MatchFixture.h"
#include "ButtonSweep.h"
#include "config/MapInfoLoader.h"
#include "control/CoinFXController.h"
#include "control/NGHealthBar.h"
#include "control/InputController.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "items/InGameStoreManager.h"
#include "localization/Language.h"
#include "localization/LanguageLoader.h"
#include "localization/Strings.h"
#include "menus/Options.h"
#include "platform/engine/Layers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "units/HealthManager.h"

namespace {

struct ScreenRect {
  float x0, y0, x1, y1;
  bool Overlaps(const ScreenRect& o) const { return x1 > o.x0 && x0 < o.x1 && y1 > o.y0 && y0 < o.y1; }
  bool Inside(float width, float height) const { return x0 >= 0 && y0 >= 0 && x1 <= width && y1 <= height; }
};

ScreenRect RectOf(const Engine::UIWidget& widget) {
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const Engine::Vector3& c : widget.worldCorners())
    r = {std::min(r.x0, c.x), std::min(r.y0, c.y), std::max(r.x1, c.x), std::max(r.y1, c.y)};
  return r;
}

class MatchHudLayoutTest : public MatchFixture {
 protected:
  static void SetScreen(int width, int height) { UseScreenSize(width, height); }
  // The widgets of the HUD a player reads or presses; the bars and numbers that follow units over
  // the field are not the HUD's own.
  static bool HudWidget(const Engine::UIWidget& widget) {
    const Engine::GameObject* object = widget.gameObject();
    if (!widget.isActiveAndEnabled() || !object->activeInHierarchy() || widget.finalAlpha() <= 0.001f) return false;
    for (const Engine::Transform* up = object->transform(); up; up = up->parent())
      if (up->gameObject()->name() == "CoinFXController") return false;
    return widget.raycastTarget || dynamic_cast<const Engine::UILabel*>(&widget) != nullptr;
  }
};

TEST_F(MatchHudLayoutTest, NothingLiesOnTheMinimapAndEveryButtonIsWhole) {
  LanguageLoader::RunTable(Language::ENGLISH, false);
  UseStage(3);
  ASSERT_TRUE(StartMatch());
  Frames(10);
  Engine::GameObject* minimapObject = Engine::GameObject::Find("MinimapCamera");
  ASSERT_NE(minimapObject, nullptr);
  const Engine::Camera* minimap = minimapObject->GetComponent<Engine::Camera>();
  std::string faults;
  int cornerButtons = 0;
  for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}, {800, 480}}) {
    SetScreen(width, height);
    Frames(2);
    const auto size = std::to_string(width) + "x" + std::to_string(height) + ": ";
    const ScreenRect map{minimap->rect.x * width, minimap->rect.y * height, (minimap->rect.x + minimap->rect.width) * width,
                         (minimap->rect.y + minimap->rect.height) * height};
    const ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The clock and the scores keep to the top edge whatever the screen's shape.
    const Engine::GameObject* clock = Engine::GameObject::Find("UI Root/MatchHUD/Timer");
    ASSERT_NE(clock, nullptr);
    const float belowTop = static_cast<float>(height) - clock->transform()->position().y;
    if (belowTop > 0.08f * static_cast<float>(height))
      faults += size + "the clock stands " + std::to_string(static_cast<int>(belowTop)) + " pixels below the top\n";
    for (Engine::UIWidget* widget : Engine::UISystem::SortedWidgets()) {
      const ScreenRect at = RectOf(*widget);
      // Panels parked off the screen (the pause's hero page) are not on show.
      if (!HudWidget(*widget) || !at.Overlaps(screen)) continue;
      if (widget->gameObject()->name() == "BtnStore" || widget->gameObject()->name() == "PauseButton") ++cornerButtons;
      if (at.Overlaps(map)) faults += size + ObjectPath(*widget->gameObject()) + " lies on the minimap\n";
      if (widget->raycastTarget && !at.Inside(static_cast<float>(width), static_cast<float>(height)))
        faults += size + ObjectPath(*widget->gameObject()) + " is cut by the screen's edge\n";
    }
  }
  EXPECT_EQ(cornerButtons, 10) << "the pause and store buttons at each size";
  EXPECT_EQ(faults, "");
}

// Each structure's bar hangs just over its model, as the heroes' and minions' bars do: the Nexus's
// hung so far above it that at the start of the tutorial it stood at the screen's top edge, half
// under the skip button.
TEST_F(MatchHudLayoutTest, EachStructuresHealthBarHangsJustOverItsModel) {
  LanguageLoader::RunTable(Language::ENGLISH, false);
  UseStage(-1);
  MapInfoLoader::isArenaMatch = true;  // as the start-up loads the tutorial
  ASSERT_TRUE(StartMatch());
  Frames(2);
  for (const char* name : {"NexusBlue", "NexusRed", "BlueTower", "RedTower"}) {
    Engine::GameObject* unit = Engine::GameObject::Find(name);
    ASSERT_NE(unit, nullptr) << name;
    const HealthManager* health = unit->GetComponent<HealthManager>();
    const auto* bar = health ? dynamic_cast<const NGHealthBar*>(health->healthBarNG.get()) : nullptr;
    ASSERT_NE(bar, nullptr) << name;
    const Engine::Transform* graphics = unit->transform()->Find("Graphics");
    ASSERT_NE(graphics, nullptr) << name;
    float top = -1e9f;
    for (Engine::MeshRenderer* part : graphics->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>())
      top = std::max(top, part->bounds().max().y);
    const float gap = unit->transform()->position().y + bar->offSetY - top;
    EXPECT_GE(gap, 0.1f) << name << ": the bar cuts into the model";
    EXPECT_LE(gap, 0.6f) << name << ": the bar hangs " << gap << " above the model";
  }
}

}  // namespace

namespace {

// A match with the buff tip up (its ring and text box) and floating numbers over the hero player.
class MatchFrontPanelTest : public MatchHudLayoutTest {
 protected:
  void StartWithTipAndNumbers() {
    LanguageLoader::RunTable(Language::ENGLISH, false);
    UseStage(3);
    ASSERT_TRUE(StartMatch());
    ASSERT_TRUE(FramesUntil([] {
      const Engine::GameObject* ring = Engine::GameObject::Find("UI Root/TutorialPanel/TutorialHighlight");
      return ring && ring->activeInHierarchy();
    }, 900)) << "the buff tip";
    SetScreen(1280, 720);
    CoinFXController* numbers = CoinFXController::instance();
    ASSERT_NE(numbers, nullptr);
    const Engine::Vector3 hero = InputController::instance()->hero->transform()->position();
    numbers->ActivateDamageFX(hero, 9, 1);
    numbers->ActivateFX(hero, 4);
    Frames(3);
  }
};

// The pause, the in-match store and the results screen are in front: nothing of the match's HUD,
// numbers, tips or text box is drawn over them.
TEST_F(MatchFrontPanelTest, ThePausePageTheStoreAndTheResultsDrawOverTheMatch) {
  StartWithTipAndNumbers();
  Engine::GameObject::Find("UI Root/Pause")->GetComponent<Options>()->Pause();
  Frames(2);
  EXPECT_EQ(DrawnOverFront({"UI Root/PauseCharacter"}), std::vector<std::string>{});
  Engine::GameObject::Find("UI Root/Pause")->GetComponent<Options>()->Pause();
  Frames(2);

  InGameStoreManager::instance()->OpenStore();
  Frames(2);
  EXPECT_EQ(DrawnOverFront({"InGameStoreManager/StorePanel"}), std::vector<std::string>{});
  InGameStoreManager::instance()->CloseStore();
  Frames(2);

  Scene().OnDestroyNexus(Engine::LayerMask::NameToLayer("RedStructures"));
  ASSERT_TRUE(FramesUntil([] { return PostMatch::inScreen; }, 900));
  Frames(30);
  EXPECT_EQ(DrawnOverFront({"UI Root/PostMatch"}), std::vector<std::string>{});
  for (const char* control : {"PauseButton", "BtnStore", "Portrait0"})
    EXPECT_EQ(Engine::GameObject::Find(control), nullptr) << control << " is on show beside the results";
  // The objective rows name the stage's own sub-missions; a row the stage has none for is not shown.
  const auto caption = [](const char* row) -> MapInfoLoader::OptionalText {
    const Engine::GameObject* name =
        Engine::GameObject::Find(std::string("UI Root/PostMatch/Window/Rewards/") + row + "/Name");
    if (!name) return std::nullopt;
    return name->GetComponent<Engine::UILabel>()->text();
  };
  const auto shown = [](const MapInfoLoader::OptionalText& objective) -> MapInfoLoader::OptionalText {
    if (!objective || objective->empty()) return std::nullopt;
    return objective;
  };
  ASSERT_TRUE(shown(MapInfoLoader::secondaryDescription1)) << "the stage has a sub-mission";
  EXPECT_EQ(caption("RowObjective1"), shown(MapInfoLoader::secondaryDescription1));
  EXPECT_EQ(caption("RowObjective2"), shown(MapInfoLoader::secondaryDescription2));
  EXPECT_NE(caption("RowObjective1"), caption("RowObjective2"));
}

// The auto toggle read "AUTO" in every language: its caption comes from the text table, whole on the
// button and clear of its tick box.
class AutoToggleCaptionTest : public MatchFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(AutoToggleCaptionTest, TheToggleSaysAutoInThePlayersLanguage) {
  LanguageLoader::SwitchLanguage(GetParam());
  UseStage(3);
  ASSERT_TRUE(StartMatch());
  Frames(2);
  const Engine::GameObject* toggle = Engine::GameObject::Find("AutoModeBtn");
  ASSERT_NE(toggle, nullptr);
  const Engine::Transform* caption = toggle->transform()->Find("Label");
  const Engine::Transform* box = toggle->transform()->Find("Box");
  ASSERT_TRUE(caption && box);
  auto& label = *caption->GetComponent<Engine::UILabel>();
  EXPECT_EQ(label.text(), Strings::HUD_AUTO.str());
  // The languages in a script of their own say it in that script.
  const bool latin = GetParam() == Language::ENGLISH || GetParam() == Language::PTBR || GetParam() == Language::SPANISH ||
                     GetParam() == Language::FRENCH || GetParam() == Language::GERMAN;
  EXPECT_EQ(label.text() == "AUTO", latin) << label.text();
  EXPECT_EQ(LabelsOutside(ObjectPath(*toggle), 4), std::vector<std::string>{});
  const ScreenRect text = RectOf(label), tick = RectOf(*box->GetComponent<Engine::UIWidget>());
  const float middle = (text.x0 + text.x1) / 2, half = label.printedSize().x * label.transform()->lossyScale().x / 2;
  EXPECT_GE(middle - half, tick.x1) << "\"" << label.text() << "\" runs onto the tick box";
}

INSTANTIATE_TEST_SUITE_P(Languages, AutoToggleCaptionTest,
                         ::testing::Values(Language::ENGLISH, Language::PTBR, Language::SPANISH, Language::FRENCH,
                                           Language::GERMAN, Language::RUSSIAN, Language::CHINESE, Language::JAPANESE,
                                           Language::KOREAN, Language::PERSIAN),
                         [](const auto& info) { return std::string(InfoOf(info.param).name); });

}  // namespace
