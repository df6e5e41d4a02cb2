/*
 * Checks the role override that network tests depend on. With no override the answers are client
 * and not server; a ScopedNetworkRole changes them until its scope closes, and a process reset
 * clears an override set without a guard. Each test ends by asking for the shipped answers again,
 * so a role that lingers fails here.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "GameResets.h"
#include "ScopedNetworkRole.h"
#include "network/Network.h"

namespace {

void ExpectShippedAnswers() {
  EXPECT_FALSE(Network::isServer());
  EXPECT_TRUE(Network::isClient());
}

TEST(NetworkRoleTest, TheShippedGameIsAClientAndNeverTheServer) { ExpectShippedAnswers(); }

TEST(NetworkRoleTest, TheGuardSetsARoleForItsScopeOnly) {
  {
    ScopedNetworkRole server(NetworkRole::Server);
    EXPECT_TRUE(Network::isServer());
    EXPECT_FALSE(Network::isClient());
  }
  ExpectShippedAnswers();
  {
    ScopedNetworkRole neither(NetworkRole::Neither);
    EXPECT_FALSE(Network::isServer());
    EXPECT_FALSE(Network::isClient());
  }
  ExpectShippedAnswers();
}

// A separate function, because EXPECT_FATAL_FAILURE cannot use the caller's locals. ASSERT_TRUE
// returns from here at once, leaving the restoring to the guard's destructor.
void FailInsideServerScope() {
  ScopedNetworkRole server(NetworkRole::Server);
  ASSERT_TRUE(false) << "the test stops here";
}

TEST(NetworkRoleTest, AFailingTestLeavesNoRoleBehind) {
  EXPECT_FATAL_FAILURE(FailInsideServerScope(), "the test stops here");
  ExpectShippedAnswers();
}

// A role left set by a test that never ended its guard's scope must not reach the next process.
TEST(NetworkRoleTest, TheProcessResetPutsTheShippedAnswersBack) {
  Network::OverrideRole(NetworkRole::Server);
  Brightmarch::ResetProcess();
  ExpectShippedAnswers();
}

}  // namespace
