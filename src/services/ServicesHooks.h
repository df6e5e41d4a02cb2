#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Hook.h"

// What the outside-service facades ask of the subsystems built above them, one group per
// subsystem that answers. Each provider installs its whole group in one call; until then every
// call of the group does nothing and answers zero, false or empty.

// The player's profile.
struct ServicesProfile {
  // A profile integer (under the profile's prefix), 0 when absent.
  Engine::Hook<int(const std::string& key)> getInt{};
  // Stores a profile integer, replacing any value, and saves the profile.
  Engine::Hook<void(const std::string& key, int value)> saveInt{};
  Engine::Hook<int()> prematchCount{};
  // Adds crystals, reported as earned when asked.
  Engine::Hook<void(int amount, bool report)> addCrystals{};
};

// The game's configuration: switches, edition values and what start-up learnt of the device.
struct ServicesConfig {
  Engine::Hook<bool()> usePlayServices{};
  Engine::Hook<bool()> usePlayEvents{};
  Engine::Hook<bool()> cardsSystem{};
  Engine::Hook<int()> prematchAmount{};
  Engine::Hook<int()> heroPriceCrystal{};
  Engine::Hook<std::string()> currentVersion{};
  // The version that ran last, "fresh" on a first installation.
  Engine::Hook<std::string()> savedVersion{};
  Engine::Hook<std::vector<std::string>()> ipAddresses{};
};

class ServicesHooks {
 public:
  static void Install(ServicesProfile services) { profile_ = std::move(services); }
  static void Install(ServicesConfig services) { config_ = std::move(services); }

  static const ServicesProfile& profile() { return profile_; }
  static const ServicesConfig& config() { return config_; }

  static void Clear() {
    profile_ = {};
    config_ = {};
  }

 private:
  static inline ServicesProfile profile_;
  static inline ServicesConfig config_;
};
