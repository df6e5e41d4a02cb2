/*
 * Checks how a base falls: DestroyNexus starts it, the intact model gives way to the ruin on the
 * next frame, and the destroyed-base callback receives a layer once kRuinSeconds have run. The
 * fixture installs match-flow callbacks through AiHooks, one answering from matchOver_ and one
 * appending to reports_, so a test steers the match with a flag and reads the outcome from a list.
 * The tests run a frame after MakeBase before they use the base.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ai/AiHooks.h"
#include "ai/Nexus.h"
#include "config/MapInfoLoader.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/GameFixture.h"

namespace {

class NexusTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    MatchFlowServices flow;
    flow.matchOver = [this] { return matchOver_; };
    flow.onDestroyNexus = [this](int layer) { reports_.push_back(layer); };
    AiHooks::Install(std::move(flow));
  }

  // A base with an intact model of two parts, a hidden ruin and three pivots.
  Nexus* MakeBase(const char* name, const char* layer) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetLayer(Engine::LayerMask::NameToLayer(layer));
    object->SetTag("Nexus");
    Engine::GameObject* intact = Engine::GameObject::Create("Static", object->transform());
    for (const char* part : {"Keep", "Spire"}) {
      Engine::GameObject::Create(part, intact->transform())->AddComponent<Engine::MeshRenderer>();
    }
    ruin_ = Engine::GameObject::Create("Ruin", object->transform());
    ruin_->AddComponent<Engine::MeshRenderer>()->SetEnabled(false);
    Engine::GameObject* pivots = Engine::GameObject::Create("Pivots", object->transform());
    for (const char* pivot : {"North", "East", "South"}) Engine::GameObject::Create(pivot, pivots->transform());
    // The children exist before the Nexus is added, and sourceStatic and sourceAnim are set before
    // its first frame. sourcePivots is left alone here, since the Nexus fills it itself from the
    // children of Pivots.
    auto* base = object->AddComponent<Nexus>();
    base->sourceStatic = intact;
    base->sourceAnim = ruin_;
    // intact_ and ruin_ follow the newest base, so RuinShown and IntactShown speak for that one
    // alone.
    intact_ = intact;
    return base;
  }

  bool RuinShown() const { return ruin_->GetComponent<Engine::MeshRenderer>()->enabled(); }
  bool IntactShown() const { return intact_->transform()->GetChild(0)->gameObject()->activeSelf(); }

  bool matchOver_ = false;
  std::vector<int> reports_;
  Engine::GameObject* intact_ = nullptr;
  Engine::GameObject* ruin_ = nullptr;
};

TEST_F(NexusTest, PivotsAreTheChildrenOfPivotsInOrder) {
  Nexus* base = MakeBase("NexusRed", "RedStructures");
  Frames(1);
  ASSERT_EQ(base->sourcePivots.size(), 3u);
  EXPECT_EQ(base->sourcePivots[0]->name(), "North");
  EXPECT_EQ(base->sourcePivots[2]->name(), "South");
}

TEST_F(NexusTest, AFallSwapsTheModelsNextFrameAndReportsItsLayerLater) {
  Engine::LogCapture log;
  Nexus* base = MakeBase("NexusRed", "RedStructures");
  Frames(1);
  base->DestroyNexus();
  EXPECT_TRUE(log.Contains("Nexus destroyed: NexusRed"));
  EXPECT_TRUE(IntactShown());
  EXPECT_TRUE(base->destroying());
  Frames(1);
  EXPECT_FALSE(IntactShown());
  EXPECT_TRUE(RuinShown());
  EXPECT_TRUE(reports_.empty());
  // Its death moved it to the dead layer: the report still names its side.
  base->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Morto"));
  base->DestroyNexusAnimation(0, [this] { reports_.push_back(-1); });  // ignored while one plays
  // The two waits bracket the delay: 0.1 s short of it nothing is reported, and 0.1 s past it the
  // report is in.
  Seconds(Nexus::kRuinSeconds - 0.1f);
  EXPECT_TRUE(reports_.empty());
  Seconds(0.2f);
  // Comparing the whole list also proves that the second call left no -1 behind and that the layer
  // was noted before the move to Morto.
  ASSERT_EQ(reports_, std::vector<int>{Engine::LayerMask::NameToLayer("RedStructures")});
  EXPECT_FALSE(base->destroying());
  EXPECT_EQ(log.Count("Nexus destroyed"), 1);
}

TEST_F(NexusTest, NothingFallsAfterTheMatchNorARedBaseInSurvival) {
  struct Case {
    MapInfoLoader::PrimaryObjective objective;
    bool matchOver;
    const char* layer;
    bool falls;
  } cases[] = {
      {MapInfoLoader::PrimaryObjective::source, true, "RedStructures", false},
      {MapInfoLoader::PrimaryObjective::survival, false, "RedStructures", false},
      {MapInfoLoader::PrimaryObjective::survival, false, "BlueStructures", true},
  };
  // The blue base in survival falls, so the third case shows that this objective spares the red
  // side only.
  for (const Case& c : cases) {
    MapInfoLoader::primaryObjective = c.objective;
    matchOver_ = c.matchOver;
    reports_.clear();
    Nexus* base = MakeBase("Base", c.layer);
    Frames(1);
    base->DestroyNexus();
    Seconds(Nexus::kRuinSeconds + 0.2f);
    EXPECT_EQ(!reports_.empty(), c.falls) << c.layer << " over " << c.matchOver;
    EXPECT_EQ(RuinShown(), c.falls) << c.layer;
  }
}

}  // namespace
