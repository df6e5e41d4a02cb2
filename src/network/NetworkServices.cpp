/*
 * Connects the loading flow to the networked overlay through two hooks, one that brings it in for
 * a level and one that destroys its game object. Both look the overlay up when called and return
 * false if there is none.
 */
#include "network/NetworkServices.h"

#include "flow/FlowHooks.h"
#include "network/KeepOnSceneMultiplayer.h"
#include "platform/engine/GameObject.h"

namespace {

void InstallLoadingServices() {
  FlowHooks::Install(NetworkedLoadingServices{
      [](const std::string& level) {
        KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
        if (!overlay) return false;
        overlay->BringIn(level);
        return true;
      },
      [] {
        KeepOnSceneMultiplayer* overlay = KeepOnSceneMultiplayer::instance.get();
        if (!overlay) return false;
        Engine::Object::Destroy(overlay->gameObject());
        return true;
      }});
}

}  // namespace

void InstallNetworkServices() { InstallLoadingServices(); }
