#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "localization/Language.h"
#include "support/LocalHttpServer.h"

// The menu as a returning player finds it, on one of two saves: a player of the first day (the
// tutorial and the first arena matches behind them, no stage won, nothing offered), or one of the
// second day (stage 1 won, the clock synchronised to a server on this machine, the daily reward
// ready, the free chest ready, one chest unlocking and one waiting). Screens() names what a player
// reaches from there, each opened by the calls its buttons make.
class Options;

class ScreensFixture : public MenuFixture {
 public:
  enum class Save { FirstDay, SecondDay };

 protected:

  struct Screen {
    std::string name;
    std::function<void(ScreensFixture&)> open;
    // The panel in front, which must take every touch and draw over everything else; empty when
    // the screen is the set-up's own.
    std::vector<std::string> front;
    // Only a second-day save has it (a chest in a slot, the daily rewards).
    bool secondDayOnly = false;
  };

  void SetUp() override;
  void BeforeFrame() override;

  // Prepares the save and enters the menu, once per test.
  void EnterWith(Save save);
  // The main menu with nothing in front: the store, the options, popups and panels closed.
  void Home();
  // From the main menu, as a player taps there: the campaign, then its first stage's hero screen.
  void OpenHeroScreenFromCampaign();
  static const std::vector<Screen>& Screens();
  // The options screen's switch, as its language list does it, and the menu's entry after.
  void SwitchLanguage(Language language);

  Options& options() const;

 private:
  void SecondDaySave();

  TestSupport::LocalHttpServer server_;
};
