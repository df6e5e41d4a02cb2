#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/rendering/MaterialDescription.h"

namespace Engine {
class Reflector;
}
class AttributesController;

// The per-skin materials a Phoenix skill dresses the hero in, and the worn skin's own one.
struct PhoenixSkinMaterial {
  // Reads a template's list of material descriptions into `materials`.
  static void Reflect(Engine::Reflector& r, const char* name, std::vector<Engine::MaterialDescription>& descriptions,
                      std::vector<Engine::MaterialPtr>& materials);
  // The worn skin's normal material; null without skins.
  static Engine::MaterialPtr Standard(const AttributesController* hero);
  // The entry of `perSkin` for the worn skin (the last one for a later skin).
  static Engine::MaterialPtr ForWornSkin(const AttributesController* hero, const std::vector<Engine::MaterialPtr>& perSkin);
  static void Wear(AttributesController* hero, const Engine::MaterialPtr& material);
};
