/*
 * Exercises whole pieces of UI from the outside: a scene file with a working button, atlases that
 * are generated, missing or malformed, and the list, panel manager and text components. Most tests
 * build objects under a fresh root and then read back positions, sizes or active flags. The
 * failure cases capture the log as well, because a bad atlas must leave a message and not stop the
 * program.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "UiTestSupport.h"
#include "platform/base/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/AtlasGenerator.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanelManager.h"
#include "platform/ui/UIScrollList.h"
#include "platform/ui/UIScrollView.h"

using namespace Engine;
using UiTest::UiFixture;

namespace {

// The target of the scene's button: a click shows up as a higher count, reached by component and
// method name through the registry.
class ClickCounter : public Behaviour {
 public:
  void Count() { ++count; }
  int count = 0;
};

void RegisterCounter() {
  auto& registry = ComponentRegistry::instance();
  registry.Register<ClickCounter>("ClickCounter").Method("Count", &ClickCounter::Count);
}

}  // namespace

TEST_F(UiFixture, SceneFileBuildsAPanelWhoseButtonCallsItsTarget) {
  // Registration comes before the load, so that the names are known when the scene is built.
  RegisterCounter();
  SceneManager::LoadScene("UITestPanel");
  Frames(1);
  Screen(1280, 720);
  auto* title = GameObject::Find("UI Root/Title")->GetComponent<UILabel>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "[FFD24A]Choose[-] a hero");
  EXPECT_NEAR(title->transform()->position().y, 720 - 60, 0.01f) << "anchored below the top edge";
  auto* grid = GameObject::Find("UI Root/Portraits")->GetComponent<UIGrid>();
  EXPECT_EQ(grid->GetChildList()[4]->localPosition(), Vector3(0, -100, 0));

  UICamera::ProcessTouch(0, TouchPhase::Began, {640, 180});
  UICamera::ProcessTouch(0, TouchPhase::Ended, {640, 180});
  EXPECT_EQ(GameObject::Find("Counter")->GetComponent<ClickCounter>()->count, 1);
  RenderFrame frame;
  UISystem::AppendToFrame(frame, {1280, 720});
  EXPECT_GE(frame.quads.size(), 9u + 5u + 1u) << "window, title glyphs, button and portraits all draw";
}

TEST_F(UiFixture, MissingAtlasIsReportedOnceAndDrawsNothing) {
  GameObject* root = MakeRoot();
  UISprite* sprite = MakeSprite("Broken", root, {}, 50, 50);
  // Capturing starts before the name is set, so a report made on assignment or on drawing is
  // counted. Two draws into the same frame show that the message is not repeated.
  LogCapture log;
  sprite->SetAtlasName("NoSuchAtlas");
  RenderFrame frame;
  UISystem::AppendToFrame(frame, {1280, 720});
  UISystem::AppendToFrame(frame, {1280, 720});
  EXPECT_TRUE(frame.quads.empty());
  EXPECT_EQ(log.Count("NoSuchAtlas"), 1);
}

TEST_F(UiFixture, GeneratedAtlasesHoldTheSpriteNamesTheGameUses) {
  const struct {
    const char* atlas;
    std::vector<std::string> sprites;
  } expected[] = {
      {"Heroes", {"portrait000", "portrait007", "portrait014", "skin01", "skin10", "skinBg00", "nature", "empty"}},
      {"Skills", {"skill1", "skill4", "skill1b", "skill4b"}},
      {"Items", {"itemIcon_07", "itemIcon_07_grey", "itemIcon01", "itemIcon05grey", "itemIconTemp01", "item07"}},
      {"Chests", {"chest_00_base", "chest_03_top", "chest_05_glow"}},
      {"Common", {"big_selected_frame", "button_frame", "skin_frame", "HealthBarBlue", "HealthBarRed",
                  "activation_box_on", "activation_box_off", "lock_char", "explanation_point"}},
      {"Icons", {"gold", "crystal", "cyrstal", "gold114", "crystal114"}},
  };
  // The test registers none of these atlases, so Find has to supply them by name. Names are
  // matched as spelled: "crystal" and "cyrstal" are separate entries and both must resolve.
  for (const auto& entry : expected) {
    const std::shared_ptr<UIAtlas> atlas = UIAtlas::Find(entry.atlas);
    ASSERT_NE(atlas, nullptr) << entry.atlas;
    EXPECT_LE(atlas->width(), 1024);
    EXPECT_LE(atlas->height(), 1024);
    for (const std::string& name : entry.sprites) EXPECT_NE(atlas->GetSprite(name), nullptr) << entry.atlas << ": " << name;
  }
}

TEST_F(UiFixture, BrokenAtlasFileFallsBackWithAReason) {
  const std::string folder = UiTest::OutputDir() + "/ui-bad-atlas";
  std::filesystem::create_directories(folder);
  // Valid JSON with a number as the image, so the load gets past parsing and fails on the content.
  // The temporary stream closes at the end of this statement, before Load reads the file.
  std::ofstream(folder + "/Bad.json") << "{\"image\": 3}";
  LogCapture log;
  EXPECT_EQ(UIAtlas::Load(folder + "/Bad.json", "Bad"), nullptr);
  EXPECT_TRUE(log.Contains("Bad.json"));
  EXPECT_TRUE(log.Contains("not an atlas"));
}

TEST_F(UiFixture, ScrollListKeepsItsItemsInOrder) {
  GameObject* root = MakeRoot();
  GameObject* listObject = GameObject::Create("List", root->transform());
  auto* list = listObject->AddComponent<UIScrollList>();
  list->itemSpacing = 60;
  list->SetViewableArea(300, 200);
  for (int i = 0; i < 6; ++i) list->AddItem(MakeSprite("Item" + std::to_string(i), root, {}, 280, 56)->gameObject());
  // The view is 200 high around y = 360, so its top is at 460. Item n is centred at 460 - 30 -
  // 60n: "First" at 430 and "Item0" at 370, which moves up to 430 once "First" is removed.
  list->InsertItem(MakeSprite("First", root, {}, 280, 56)->gameObject(), 0);
  ASSERT_EQ(list->Count(), 7);
  EXPECT_EQ(list->GetItem(0)->name(), "First");
  // Items run down from the view's top edge.
  EXPECT_NEAR(list->GetItem(0)->transform()->position().y, 360 + 100 - 30, 0.01f);
  EXPECT_NEAR(list->GetItem(1)->transform()->position().y, 360 + 100 - 90, 0.01f);
  list->RemoveItem(0);
  EXPECT_EQ(list->GetItem(0)->name(), "Item0");
  EXPECT_NEAR(list->GetItem(0)->transform()->position().y, 360 + 100 - 30, 0.01f);
  // Index 5 is the last of the six items left. A 56-high item in a 60-high slot leaves 2 units
  // below it, which the tolerance covers.
  list->ScrollToItem(5);
  const Bounds content = list->scrollView()->bounds();
  const Vector4 clip = listObject->GetComponent<UIPanel>()->finalClipRegion();
  EXPECT_NEAR(content.min().y, clip.y - clip.w / 2, 2.0f) << "the last item sits at the bottom of the view";
}

TEST_F(UiFixture, PanelManagerShowsOnePanelAtATime) {
  GameObject* root = MakeRoot();
  GameObject* managerObject = GameObject::Create("Panels", root->transform());
  auto* manager = managerObject->AddComponent<UIPanelManager>();
  GameObject* menu = GameObject::Create("Menu", managerObject->transform());
  GameObject* store = GameObject::Create("Store", managerObject->transform());
  manager->initialPanel = menu;
  // The manager applies initialPanel in its first frame, which also hides the store.
  Frames(1);
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_FALSE(store->activeSelf());
  EXPECT_TRUE(manager->BringIn("Store"));
  Frames(30);  // half a second on the headless clock
  EXPECT_EQ(manager->CurrentPanel(), store);
  EXPECT_TRUE(store->activeSelf());
  EXPECT_FALSE(menu->activeSelf());
  // The test gives the store no UIPanel of its own, yet one must be there by now, faded in
  // completely.
  EXPECT_FLOAT_EQ(store->GetComponent<UIPanel>()->alpha(), 1);
  EXPECT_FALSE(manager->BringIn("Nowhere"));
  manager->Dismiss();
  Frames(30);
  EXPECT_FALSE(store->activeSelf());
}

TEST_F(UiFixture, SpriteTextWrapsAtItsMaximumWidth) {
  GameObject* root = MakeRoot();
  GameObject* object = GameObject::Create("Text", root->transform());
  auto* text = object->AddComponent<SpriteText>();
  text->SetText("A line long enough to wrap twice in a small box");
  text->SetMaxWidth(150);
  // Called for its effect, not its result: it lays the text out, which brings width and height up
  // to date for the checks below. A maximum of 0 later lifts the limit, and the text runs on past
  // 300.
  text->printedSize();
  EXPECT_EQ(text->width(), 150);
  EXPECT_GT(text->height(), 2 * text->fontSize());
  text->SetMaxWidth(0);
  EXPECT_GT(text->printedSize().x, 300);
}
