#pragma once

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "LootFixture.h"
#include "core/DateTimeServerU.h"
#include "core/GameTimer.h"
#include "core/GameTimerManager.h"
#include "economy/ChestUI.h"
#include "flow/StartupTimers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/Http.h"
#include "support/LocalHttpServer.h"

// The HTTP date of the device clock moved by `offset`: a time server's answer.
inline std::string HttpDate(std::chrono::seconds offset) {
  const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now() + offset);
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &utc);
  return text;
}

// The loot fixture with the start-up's chest timers, a clock synchronised to a server on this
// machine, and a chest screen without widgets (its logic alone).
class ChestFixture : public LootFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
    LootFixture::SetUp();
    server_.On("/date", [this](const auto&) {
      return TestSupport::LocalHttpServer::Reply{200, "OK", {{"Date", serverDate_}}, ""};
    });
    Engine::Object::DontDestroyOnLoad(
        Engine::GameObject::Create("Timers")->AddComponent<Vantiry::Game::GameTimerManager>()->gameObject());
    StartupTimers::CreateChestTimers();
    StartupTimers::CreateCardTimers();
    if (syncAtStart_) {
      Sync();
      ASSERT_TRUE(Vantiry::DateTimeServerU::synced());
    }
    if (!createScreen_) return;
    screen_ = Engine::GameObject::Create("ChestUI")->AddComponent<ChestUI>();
    Engine::GameObject* popup = Engine::GameObject::Create("Popup");
    popup->transform()->SetParent(screen_->transform());
    popup->SetActive(false);
    screen_->m_popup = popup;
    Frames(1);
  }
  void BeforeFrame() override { Engine::Http::Poll(); }

  void Sync() {
    Vantiry::DateTimeServerU::SyncTime({server_.Url("/date")});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Vantiry::DateTimeServerU::syncing() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static Vantiry::Game::GameTimer& SlotTimer(int slot) { return *ChestUI::slotTimer(slot); }
  // The timer manager's update runs on real time; the tests run it when they need it.
  static void UpdateTimers() {
    for (int slot = 0; slot < ChestUI::SLOTS_AMOUNT; ++slot)
      SlotTimer(slot).OnUpdate(Vantiry::Game::GameTimerManager::instance()->dateTimeFeeder());
  }
  // Puts a chest of `id` into the first free slot and shows it.
  uint8_t AddAndShow(uint8_t id) {
    const int8_t slot = profile_->AddChest(id, static_cast<int>(Loot::LootTag::Arena_01), "");
    EXPECT_GE(slot, 0);
    screen_->Show(static_cast<uint8_t>(slot));
    return static_cast<uint8_t>(slot);
  }

  TestSupport::LocalHttpServer server_;
  std::string serverDate_ = "Sat, 26 Dec 2026 09:00:00 GMT";
  ChestUI* screen_ = nullptr;
  bool syncAtStart_ = true;
  bool createScreen_ = true;  // false: the scene under test brings its own
};
