#pragma once

#include <map>
#include <string>

#include "platform/engine/Behaviour.h"

// The legacy analytics collector: screens fill its map and name events, and none of it leaves
// the device (SendData sends nothing). Kept across scenes once started.
class Analytics : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void Start() override;

  void AddData(const std::string& key, const std::string& parameter);
  void ClearData();
  void SendData(const std::string& eventName);

  // The per-store keys of the retired service: read by nothing, so none is configured.
  std::string applicationKeyAndroid;
  std::string applicationKeySamsung;
  std::string applicationKeyAmazon;
  std::string applicationKeyiOS;
  std::map<std::string, std::string> DataToSend;
  bool disabled = false;
};

// Does nothing when created or on any frame; scene data names it.
class AnalyticsStarter : public Engine::Behaviour {};
