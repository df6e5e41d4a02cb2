#pragma once

#include <string>

#include "MenuFixture.h"
#include "support/LocalHttpServer.h"

// The menus' fixture with the built-in ladder and a server clock on 127.0.0.1 whose date a test
// sets: SetDay(n) puts the server at noon UTC of December n, 2026, and synchronises to it.
class LadderFixture : public MenuFixture {
 protected:
  void SetUp() override;
  void BeforeFrame() override;

  void SetDay(int day, int hour = 12);
  // Runs frames until the name lists are read and the opponents come back.
  void WaitForDraw(bool& drawn);

  TestSupport::LocalHttpServer server_;
  std::string date_;
};
