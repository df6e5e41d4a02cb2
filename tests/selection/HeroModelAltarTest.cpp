/*
 * Checks which hero model and skin the altar shows, and when its camera draws them. Requests go in
 * through SetModel and SetSkin; the tests read the outcome from the active model instances and the
 * enabled renderers, not from pixels. The camera depends on what is happening on screen as well as
 * on the request, so frames or seconds pass after a change before its state is read. An altar that
 * is still inactive keeps a request until it is activated and builds its models.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SelectionFixture.h"
#include "core/UIPopup.h"
#include "platform/animation/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "selection/HeroModelAltar.h"
#include "selection/HeroModelSkin.h"

namespace {

class HeroModelAltarTest : public SelectionFixture {
 protected:
  // Looks at each instance's own active flag and skips empty entries. Callers compare the whole
  // list, so a second model left on beside the expected one fails the test too.
  static std::vector<int> ActiveModels(const HeroModelAltar& altar) {
    std::vector<int> active;
    for (const auto& [id, model] : altar.m_modelInstances)
      if (model && model->gameObject()->activeSelf()) active.push_back(id);
    return active;
  }
  // Which skins of a model are worn: their own parts (the renderers no other skin lists) are on, and
  // every renderer they share with other skins is on with the skin's texture.
  static std::vector<int> SkinsOn(const HeroModelSkin& model) {
    std::vector<int> on;
    for (size_t k = 0; k < model.m_skins.size(); ++k) {
      // The start values differ on purpose: a skin without shared renderers passes the shared
      // test, but at least one part of its own must be on. A skin made only of shared parts is
      // therefore not reported.
      bool ownOn = false, sharedWorn = true;
      for (const auto& renderer : model.m_skins[k].renderers) {
        if (!renderer) continue;
        bool shared = false;
        // A renderer is shared when another skin lists the same object; the skin's own list is
        // left out by other != k.
        for (size_t other = 0; other < model.m_skins.size(); ++other)
          for (const auto& theirs : model.m_skins[other].renderers)
            shared = shared || (other != k && theirs.get() == renderer.get());
        // For an own part, being enabled is proof enough. A shared part is on for several skins,
        // so only its texture tells which of them is worn.
        if (!shared) ownOn = ownOn || renderer->enabled();
        else sharedWorn = sharedWorn && renderer->enabled() && renderer->sharedMaterial()->mainTexture() == model.m_skins[k].texture;
      }
      if (ownOn && sharedWorn) on.push_back(static_cast<int>(k));
    }
    return on;
  }
};

TEST_F(HeroModelAltarTest, EachHeroIsBuiltOnceFromItsUnitAndOnlyTheShownOneWearsItsSkin) {
  Own("Mind-Eater", 5);
  Open();
  ShowHeroCard(4);
  HeroModelAltar& altar = *panel_->m_altar;
  // All the models are built when the altar is, although one hero is shown; later SetModel calls
  // only switch between them.
  ASSERT_EQ(altar.m_modelInstances.size(), 15u);
  HeroModelSkin& orc = *altar.modelOf(0);
  EXPECT_EQ(orc.m_skins.size(), 4u) << "the four skins of the unit";
  EXPECT_EQ(SkinsOn(orc), std::vector<int>{0}) << "built wearing its basic skin";
  ASSERT_NE(orc.GetComponent<Engine::Animation>(), nullptr) << "the unit's clips, to stand idle";
  EXPECT_EQ(orc.gameObject()->layer(), Engine::LayerMask::NameToLayer(HeroModelAltar::kLayerName));
  // Hero 0's model is inactive while hero 4 is shown, so the search has to include inactive
  // objects (true) to mean anything.
  EXPECT_EQ(orc.GetComponentInChildren<Engine::Collider>(true), nullptr) << "none of the unit's play";

  altar.SetModel(3, 2);
  EXPECT_EQ(ActiveModels(altar), std::vector<int>{3});
  EXPECT_EQ(SkinsOn(*altar.modelOf(3)), std::vector<int>{2});
  // SetSkin dresses the hero already shown; the active model stays the same.
  altar.SetSkin(0);
  EXPECT_EQ(SkinsOn(*altar.modelOf(3)), std::vector<int>{0});
  // Hero 3 already wears skin 0 here, so this shows that index 9 is neither kept nor used to reach
  // past the skin list.
  altar.SetModel(3, 9);
  EXPECT_EQ(SkinsOn(*altar.modelOf(3)), std::vector<int>{0}) << "past the list: skin 0";
  altar.SetModel(5, 1);
  EXPECT_EQ(ActiveModels(altar), std::vector<int>{5});
  EXPECT_EQ(SkinsOn(*altar.modelOf(5)), std::vector<int>{1});
  // With kNone the skin argument has no model to go to, and the model shown before is switched
  // off.
  altar.SetModel(HeroModelAltar::kNone, 3);
  EXPECT_TRUE(ActiveModels(altar).empty());
}

TEST_F(HeroModelAltarTest, TheCameraDrawsIntoTheFrameWhileAHeroIsShownAndTheFrameIsOnScreen) {
  Own("Mind-Eater", 5);
  Open();
  ShowHeroCard(4);
  HeroModelAltar& altar = *panel_->m_altar;
  Engine::Camera* camera = altar.camera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(camera->enabled());
  EXPECT_GT(camera->depth, 100) << "over the GUI";
  const auto corners = altar.frame->worldCorners();
  const Engine::Vector2Int screen = Engine::Camera::screenSize();
  const Engine::Rect rect = camera->rect;
  // The camera's rect is a share of the screen, so multiplying by the screen size gives pixels.
  // Corners 0 and 2 are opposite corners of the frame and their mean is its centre; one pixel is
  // allowed for rounding.
  EXPECT_NEAR((rect.x + rect.width / 2) * screen.x, (corners[0].x + corners[2].x) / 2, 1);
  EXPECT_NEAR((rect.y + rect.height / 2) * screen.y, (corners[0].y + corners[2].y) / 2, 1);
  EXPECT_NEAR(rect.width * screen.x, corners[2].x - corners[0].x, 1);

  altar.SetModel(HeroModelAltar::kNone);
  Frames(1);
  EXPECT_FALSE(camera->enabled()) << "no hero, nothing drawn";
  altar.SetModel(4);
  Frames(1);
  EXPECT_TRUE(camera->enabled());
  altar.frame->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_FALSE(camera->enabled()) << "a hidden frame hides the model";
  altar.frame->gameObject()->SetActive(true);
  Frames(1);
  ASSERT_TRUE(camera->enabled());
  Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
  ASSERT_NE(popup, nullptr);
  popup->Message("A message", "OK", nullptr, "");
  // Half a second lets the popup come fully up, and the same wait after Hide lets it go, before
  // the camera is read.
  Seconds(0.5f);
  EXPECT_FALSE(camera->enabled()) << "a popup covers the model";
  popup->Hide();
  Seconds(0.5f);
  ASSERT_TRUE(camera->enabled());

  Click("HeroSkins");
  Seconds(0.5f);
  EXPECT_FALSE(camera->enabled()) << "the skin panel covers the hero card";
  Engine::GameObject* skinCard = Engine::GameObject::Find("FocusSkin2");
  ASSERT_NE(skinCard, nullptr);
  // Each altar has its own camera: the hero card's is off under the skin panel while the one
  // inside this skin card is on.
  const HeroModelAltar* skinAltar = skinCard->GetComponentInChildren<HeroModelAltar>();
  ASSERT_NE(skinAltar, nullptr);
  EXPECT_TRUE(skinAltar->camera()->enabled()) << "a skin card's own altar shows";
}

// What lies over the hero card and takes its touches: a shade meant to be seen through leaves the
// model showing; an invisible touch blocker stands for a panel over it and hides it, as anything
// opaque does.
TEST_F(HeroModelAltarTest, ASeeThroughShadeLeavesTheModelShowingAndABlockerOrAnOpaqueLayerHidesIt) {
  Own("Mind-Eater", 5);
  Open();
  ShowHeroCard(4);
  HeroModelAltar& altar = *panel_->m_altar;
  ASSERT_TRUE(altar.camera()->enabled());
  Engine::GameObject* overlay = Engine::GameObject::Create("Overlay", Engine::GameObject::Find("UI Root")->transform());
  overlay->SetLayer(Engine::UISystem::kGuiLayer);
  // The test layers share a panel of their own at depth 90. The hiding cases rely on it lying over
  // the hero card.
  overlay->AddComponent<Engine::UIPanel>()->depth = 90;
  struct Layer {
    float alpha;
    bool takesTouches;
  };
  const auto addLayer = [overlay](const Layer& layer, int depth) {
    Engine::GameObject* object = Engine::GameObject::Create("Layer", overlay->transform());
    object->SetLayer(Engine::UISystem::kGuiLayer);
    auto* sprite = object->AddComponent<Engine::UISprite>();
    sprite->SetAtlasName("Common");
    sprite->SetSpriteName("white");
    // Large enough to cover the frame wherever it sits on the screen. The white sprite is tinted
    // black, so alpha alone decides how much shows through.
    sprite->SetDimensions(4000, 4000);
    sprite->SetDepth(depth);
    sprite->SetColor({0, 0, 0, layer.alpha});
    sprite->raycastTarget = layer.takesTouches;
    return object;
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;  // bottom first
    bool shown;
  };
  // Alpha alone doesn't settle it: 0.25 leaves the model showing, yet both 0.01 and 0.6 hide it.
  // In the stacked cases the shade on top is passed over and the layer beneath decides. A layer
  // that takes no touches is ignored even at alpha 1.
  const std::vector<Case> cases = {
      {"a 25 % shade", {{0.25f, true}}, true},
      {"an invisible blocker", {{0.0f, true}}, false},
      {"a nearly invisible blocker", {{0.01f, true}}, false},
      {"a 60 % dim", {{0.6f, true}}, false},
      {"a 25 % shade over an opaque panel", {{1.0f, true}, {0.25f, true}}, false},
      {"a 25 % shade over an invisible blocker", {{0.0f, true}, {0.25f, true}}, false},
      {"a drawing that takes no touch", {{1.0f, false}}, true},
  };
  for (const Case& c : cases) {
    std::vector<Engine::GameObject*> made;
    // The index becomes the depth, so the first layer lies lowest: with {1.0, 0.25} the opaque
    // panel gets depth 0 and the shade depth 1.
    for (size_t i = 0; i < c.layers.size(); ++i) made.push_back(addLayer(c.layers[i], static_cast<int>(i)));
    Frames(1);
    EXPECT_EQ(altar.camera()->enabled(), c.shown) << c.what;
    for (Engine::GameObject* object : made) Engine::Object::Destroy(object);
    // The destroyed layers need to be gone and the camera on again before the next case; otherwise
    // a case that expects a hidden model could pass because of the previous one's layers.
    Frames(2);
    ASSERT_TRUE(altar.camera()->enabled()) << "after " << c.what;
  }
}

TEST_F(HeroModelAltarTest, ARequestBeforeTheBuildIsShownOnceBuiltAndTheStageGoesWithTheAltar) {
  Open();
  Engine::GameObject* object = Engine::GameObject::Create("LateAltar");
  // Made inactive before the component is added, so the altar isn't built yet and both SetModel
  // calls find no models.
  object->SetActive(false);
  HeroModelAltar* altar = object->AddComponent<HeroModelAltar>();
  altar->SetModel(3, 2);
  altar->SetModel(6, 1);
  EXPECT_TRUE(altar->m_modelInstances.empty());
  // Activation builds the models at once; no frame passes before the checks.
  object->SetActive(true);
  // The request for hero 6 doesn't replace the one for hero 3. Of the kept request only the hero
  // counts: its skin 2 isn't worn, as the next check shows.
  EXPECT_EQ(ActiveModels(*altar), std::vector<int>{3}) << "the first request, kept";
  EXPECT_EQ(altar->shownSkin(), 0) << "with the altar's last skin: none yet";
  // The stage is a separate object named after the altar's object, so destroying the altar has to
  // remove it as well. The test's own object name keeps Find from meeting another altar's stage.
  ASSERT_NE(Engine::GameObject::Find("AltarStage LateAltar"), nullptr);
  Engine::Object::Destroy(object);
  Frames(1);
  EXPECT_EQ(Engine::GameObject::Find("AltarStage LateAltar"), nullptr);

  // The hero card's order: the hero with the last skin, then that hero's saved skin.
  Engine::GameObject* card = Engine::GameObject::Create("CardAltar");
  card->SetActive(false);
  HeroModelAltar* second = card->AddComponent<HeroModelAltar>();
  second->SetModel(3, second->m_lastSkin);
  // A skin set by SetSkin before the build does survive it, unlike one passed to SetModel, so the
  // card shows the saved skin 2.
  second->SetSkin(2);
  card->SetActive(true);
  EXPECT_EQ(ActiveModels(*second), std::vector<int>{3});
  EXPECT_EQ(second->shownSkin(), 2);
}

}  // namespace
