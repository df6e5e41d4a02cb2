// Draws the older sprite controls' scene with its cards filled and writes it to
// legacy-controls/legacy-controls.png; chosen pixels show the cards, their pictures and buttons.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "config/MapsAttributesController.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "economy/NGIAPCard.h"
#include "menus/GradualTextUpdate.h"
#include "menus/ItemTemplate.h"
#include "menus/MapSelectionTemplate.h"
#include "menus/OlderHeroCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Image.h"
#include "platform/ui/UISystem.h"
#include "support/HiddenWindow.h"
#include "support/ScreenCapture.h"
#include "units/Skill.h"

namespace {

using namespace Engine;

// Loads a scene of its own instead of entering the menu. FillCards then gives its controls made-up
// data, and the test compares pixels of one drawing.
class LegacyControlsScreenshotTest : public MenuFixture {
 protected:
  static void SetUpTestSuite() { TestSupport::HiddenWindow::Open(); }
  void SetUp() override {
    MenuFixture::SetUp();
    renderer_ = TestSupport::HiddenWindow::renderer();
    ASSERT_NE(renderer_, nullptr) << TestSupport::HiddenWindow::error();
    // The purse is stored before the scene loads, so that controls reading it at their start find
    // these amounts.
    Profile::instance()->Save(SaveKey::GOLD, 300, true);
    Profile::instance()->Save(SaveKey::CRYSTALS, 40, true);
    SceneManager::LoadScene("LegacyControlsTest");
    // Lets the loaded scene start before its root is looked up; On() builds its paths from that
    // root.
    Frames(2);
    ASSERT_NE(GameObject::Find("LegacyControlsTest"), nullptr);
  }
  // Gives null when the object or the component is missing. FillCards uses the results directly,
  // so the names and types it passes must match the scene.
  template <typename T>
  static T* On(const std::string& name) {
    GameObject* object = GameObject::Find("LegacyControlsTest/" + name);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Gives each control its data through its own setter, then runs frames so that the changes reach
  // the screen before the drawing.
  void FillCards() {
    stage_.id = 1;
    stage_.stageName = "The First Stage";
    stage_.objective1 = "Destroy the enemy base";
    stage_.objective2 = "Keep your towers";
    On<MapSelectionTemplate>("MapCard")->SetMap(stage_);
    Skill item;
    item.sName = "Potion";
    item.ItemAutoID = 1;
    // The prices are lists; this item has a single entry in each.
    item.itemGold = {120};
    item.itemCrystal = {6};
    On<SpriteMenus::ItemTemplate>("ItemCard")->SetItem(item, true);
    auto hero = std::make_shared<HeroStats>();
    hero->sName = "Mind-Eater";
    hero->gold = 600;
    On<OlderHeroCard>("HeroCard")->SetHero(hero);
    On<NGIAPCard>("IAPCard")->Init(5, 250, "A pouch of gold", "gold114");
    On<GradualTextUpdate>("Counter")->SetValues(0, 1500);
    auto* list = On<SpriteMenus::ItemInformation>("ItemList");
    // The pack takes its template from the list, so the item card is entered there, under its own
    // name, before the list is handed over.
    list->templateDict["ItemCard"] = Engine::Ref<SpriteMenus::ItemTemplate>(On<SpriteMenus::ItemTemplate>("ItemCard"));
    On<SpriteMenus::ItemPackage>("PackCard")->InitializePack(*list, 0);
    // The counter climbs from 0 to 1500 bit by bit, so it needs frames to move. No check depends
    // on the number it has reached.
    Frames(30);
  }
  // Layout comes first, as the drawing uses the widgets' places for this screen size. The folder
  // is made below BRIGHTMARCH_BIN_DIR or, when that is not set, below the current folder.
  Image DrawAndSave(const std::string& file) {
    UISystem::UpdateLayout(renderer_->screenSize());
    const Image image = TestSupport::DrawGui(*renderer_);
    const char* dir = std::getenv("BRIGHTMARCH_BIN_DIR");
    const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "legacy-controls";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(renderer_->SaveScreenshot((folder / file).string()));
    return image;
  }
  // A pixel given from the screen's centre, y up.
  static Color32 At(const Image& image, int x, int y) { return image.At(image.width / 2 + x, image.height / 2 + y); }
  // The sum of the three colour differences must pass 60: a shift of 15 per channel gives 45 and
  // counts as the same colour.
  static bool Differs(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60; }

  // A member, unlike the item in FillCards, so the stage given to the map card lives until the
  // test is over.
  MapsAttributesController stage_;
  // Borrowed from the hidden window, which the whole suite shares.
  GlRenderer* renderer_ = nullptr;
};

TEST_F(LegacyControlsScreenshotTest, TheCardsTheirPicturesAndTheirButtonsAreDrawn) {
  FillCards();
  const Image image = DrawAndSave("legacy-controls.png");
  // A point below the cards, which gives the colour of the empty scene.
  const Color32 background = At(image, 0, -225);
  // The three cards stand side by side, centred on these x values. The button is compared with a
  // point 60 higher on the same card, so the card's own face cannot pass for it.
  for (const int x : {-430, 0, 430}) {
    EXPECT_TRUE(Differs(At(image, x, 250), background)) << "the card at " << x;
    EXPECT_TRUE(Differs(At(image, x + 40, -40), At(image, x + 40, 20))) << "the state button of the card at " << x;
  }
  // The picture is compared with a point at the same height beside it, so the card alone does not
  // satisfy the check.
  EXPECT_TRUE(Differs(At(image, 0, 200), At(image, -160, 200))) << "the item's picture";
  EXPECT_TRUE(Differs(At(image, 430, 180), At(image, 300, 180))) << "the hero's portrait";
}

}  // namespace
