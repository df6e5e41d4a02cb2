#pragma once

#include <string>

#include "support/GameFixture.h"

namespace CoreTest {

// The game (GameFixture) with a fresh preference store in a temporary folder. Frames poll HTTP
// before they run.
class CoreFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void BeforeFrame() override;

  std::string dataDir_;
};

// A fresh temporary folder.
std::string MakeTempDir();

}  // namespace CoreTest
