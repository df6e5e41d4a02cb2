#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "config/Profile.h"
#include "config/DateTimeLogic.h"
#include "config/RemoteTableSteps.h"
#include "config/SaveKey.h"
#include "core/DateTimeServerU.h"
#include "core/UIPopup.h"
#include "economy/NGStore.h"
#include "economy/NGStoreTabPanel.h"
#include "config/LiveProfile.h"
#include "menus/MenuFixture.h"
#include "menus/NGSetupMatch.h"
#include "menus/Options.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/net/Http.h"
#include "platform/ui/UILabel.h"
#include "support/LocalHttpServer.h"

// A tab panel that counts what the store tells it.
class CountingPanel : public NGStoreTabPanel {
 public:
  void Init(NGStore* store, NGStoreTabItem::Data* data) override {
    NGStoreTabPanel::Init(store, data);
    ++inits;
  }
  void OnDisplayed(bool value) override { ++(value ? shown : hidden); }
  int inits = 0, shown = 0, hidden = 0;
};

// The real menu with its store, on a fresh save and the compiled deal table; the store is built
// the first time it opens, so a test may change its tab list or catalogue before that. A fixture
// that sets `serverDate_` first enters the menu on a clock synchronised to a server on this machine
// answering that date.
class StoreFixture : public MenuFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
    MenuFixture::SetUp();
    server_.On("/date", [this](const auto&) {
      return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", serverDate_}}, ""};
    });
    RemoteTableSteps::ApplyDailyCardDeals();
    if (!serverDate_.empty()) SyncTo(serverDate_);
    EnterMenu();
    ASSERT_NE(hub().shopUI.get(), nullptr);
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  // Synchronises the clock to the server answering `httpDate` ("Sun, 27 Dec 2026 15:30:20 GMT").
  void SyncTo(const std::string& httpDate) {
    serverDate_ = httpDate;
    Vantiry::DateTimeServerU::SyncTime({server_.Url("/date")});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Vantiry::DateTimeServerU::syncing() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(DateTimeLogic::instance().synced());
  }

  NGStore& store() const { return *hub().shopUI; }
  Options& options() const { return *setUp().options; }
  Profile& profile() const { return LiveProfile(); }
  void Open(int tab) {
    options().ShowStoreTab(tab);
    Frames(2);
  }
  void Close() {
    options().BackFromStore();
    Frames(2);
  }
  // A counting panel under the store, for entry `index` of its list.
  CountingPanel* CountOn(size_t index) {
    Engine::GameObject* object = Engine::GameObject::Create("Counting" + std::to_string(index));
    object->transform()->SetParent(store().transform());
    object->SetActive(false);
    auto* panel = object->AddComponent<CountingPanel>();
    if (store().m_tabData.size() <= index) store().m_tabData.resize(index + 1);
    store().m_tabData[index].targetTab = panel;
    return panel;
  }
  // The catalogue the store reads when it is built.
  void UseCatalogue(const std::string& xml) {
    store().textItemsFile = std::make_shared<const Engine::TextAsset>(Engine::TextAsset{"Test/catalogue", "catalogue", xml});
  }
  static NGStoreTabPanel* CurrentPanel() {
    NGStoreTabItem* current = NGStoreTabItem::current();
    return current && current->data() ? current->data()->targetTab.get() : nullptr;
  }
  static std::string PopupText() {
    Vantiry::UIPopup* popup = Vantiry::UIPopup::instance();
    if (!popup || !Vantiry::UIPopup::inScreen()) return "";
    const auto& element = popup->popupElements().at(static_cast<int>(Vantiry::UIPopup::type()));
    return element.labels.empty() || !element.labels[0] ? "" : element.labels[0]->text();
  }
  void SetCrystals(int amount) { profile().Save(SaveKey::CRYSTALS, amount, true); }
  int Crystals() const { return profile().RestoreInt(SaveKey::CRYSTALS); }
  int Gold() const { return profile().RestoreInt(SaveKey::GOLD); }
  int Cards(uint16_t id) const {
    const auto card = profile().GetCard(id);
    return card ? card->quantity : 0;
  }

  TestSupport::LocalHttpServer server_;
  std::string serverDate_;
};
