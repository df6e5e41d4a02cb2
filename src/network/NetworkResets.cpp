#include "network/NetworkResets.h"

#include "network/MultiPlayerStoreManager.h"
#include "network/NetHealthBar.h"
#include "network/NetInputController.h"
#include "network/NetSceneInitializer.h"
#include "network/NetSkillEffect.h"
#include "network/Network.h"
#include "network/PostMatchMP.h"

namespace {

const auto kStart = Engine::ProcessResets::StartValues()
                        .Keep(NetHealthBar::deactiveBar)
                        .Keep(NetSkillEffect::global_effect_index)
                        .Keep(NetInputController::instance)
                        .Keep(NetSceneInitializer::instance)
                        .Keep(PostMatchMP::instance)
                        .Keep(MultiPlayerStoreManager::instance);

}  // namespace

void RegisterNetworkResets(Engine::ProcessResets& resets) {
  resets.Register("Network.Role", [] { Network::OverrideRole(std::nullopt); })
      .Register("Network.Statics", [] { kStart.Restore(); });
}
