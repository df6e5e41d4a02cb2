#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace Engine {
class GuiPass;
}

// The lobby service's account-database demo panel. It is bound to no panel of the debug GUI: a
// client writing to the server's accounts would be unsafe once a transport existed, and its
// buttons only report what they would send.
class DatabaseGUI : public Engine::Behaviour {
 public:
  void Start() override { generateNewGUID(); }

  void generateNewGUID();
  void RefreshAccountList() {}
  void OnGUI_Database(Engine::GuiPass& gui);

  std::string internalAccountID;
  std::string accountID = "tester_1";
  int eloRating = 45;
  int selectedAccountType = 0;
  bool enableRefreshListButton = true;
  std::vector<std::string> accountTypeStrings{"Game Center", "Openfeint", "AT&T"};
  std::string displayHudMessage;
  std::vector<std::string> internalAccountIDs;
};
