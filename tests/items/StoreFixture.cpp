/*
 * Adds the in-match store to the item fixture, built from its own entry in the match scene so that
 * tests meet the real layout. SetUp replaces the menu and hint services with callbacks that count
 * calls and keep messages. BuildStore must run before Row or Buy, since it sets store_. Purse and
 * stock helpers work directly on the profile's save.
 */
#include "StoreFixture.h"

#include <fstream>
#include <sstream>

#include "config/Profile.h"
#include "config/SaveKey.h"
#include "items/InGameStoreManager.h"
#include "items/ItemTemplateInGame.h"
#include "items/InGameStoreHooks.h"
#include "units/TutorialHintServices.h"
#include "platform/base/Json.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/World.h"

namespace {

constexpr const char* kScene = "/scenes/InitialScene.json";

Engine::Json StoreObjects() {
  std::ifstream in(ShippedContentDir() + kScene);
  std::stringstream text;
  text << in.rdbuf();
  const Engine::Json scene = Engine::Json::parse(text.str());
  Engine::Json objects = Engine::Json::array();
  for (const Engine::Json& object : scene.at("objects")) {
    const std::string name = object.value("name", "");
    // Every entry with the store's name is kept, which lets BuildStore reject a scene with
    // duplicates as well as one with none.
    if (name == InGameStoreManager::kObjectName) objects.push_back(object);
  }
  return objects;
}

}  // namespace

void StoreFixture::SetUp() {
  ItemsFixture::SetUp();
  // The callbacks write to this fixture's members, so each SetUp installs a new set bound to the
  // test about to run.
  InGameStoreHooks::Install(InGameStoreMenuServices{[this] { ++hudHidden_; }, [this] { ++hudShown_; },
                                                    [this](const std::string& text) { messages_.push_back(text); },
                                                    [this] { ++paused_; }});
  // The hint flag is read at each call, so a test can change changeHeroHint_ after SetUp and still
  // affect the answer.
  TutorialHints::Install(TutorialHintServices{[this] { return changeHeroHint_; }, [this] { ++shopOpened_; }, {}});
}

void StoreFixture::BuildStore() {
  const Engine::Json objects = StoreObjects();
  ASSERT_EQ(objects.size(), 1u) << "the match scene lacks the store";
  std::vector<Engine::GameObject*> roots;
  {
    // The inner scope ends the batch before the roots are refreshed below.
    Engine::ActivationBatch batch;
    Engine::ObjectBuilder builder(kScene);
    roots = builder.Build(objects, Engine::SceneRegistry::EnsureActive(), nullptr);
    // Build errors are recorded without stopping, so one run reports them all.
    for (const std::string& error : builder.errors()) ADD_FAILURE() << error;
  }
  // Awake and OnEnable, as a scene load runs them once its objects are built.
  for (Engine::GameObject* root : roots) Engine::World::instance().RefreshActivation(root);
  Frames(2);
  store_ = InGameStoreManager::instance();
  ASSERT_NE(store_, nullptr);
}

void StoreFixture::SetPurse(int gold, int crystals) {
  Profile::instance()->Save(SaveKey::GOLD, gold, true);
  Profile::instance()->Save(SaveKey::CRYSTALS, crystals, true);
}

int StoreFixture::Gold() { return Saved(SaveKey::GOLD); }
int StoreFixture::Stock(const std::string& name) { return Saved(SaveKey::ITEMV2_QUANTITY_PREFIX + name); }

void StoreFixture::SetStock(const std::string& name, int stock) {
  Profile::instance()->Save(SaveKey::ITEMV2_QUANTITY_PREFIX + name, stock, true);
}

ItemTemplateInGame* StoreFixture::Row(int id) const {
  // Using find keeps a query for an absent id from adding an empty row to the dictionary.
  const auto found = store_->inGameStoreItemsDictionary.find(id);
  return found != store_->inGameStoreItemsDictionary.end() ? found->second.get() : nullptr;
}

void StoreFixture::Buy(int id) {
  ItemTemplateInGame* row = Row(id);
  // A missing row ends only this helper: the test is marked as failed, but its body continues
  // after the call.
  ASSERT_NE(row, nullptr) << "no row for item " << id;
  row->BuyProduct();
}
