#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SpriteText.h"

// Gives the labels beside it one of three fonts by screen height, whatever the language, once on its
// second run after the frame's updates, then removes itself. The fonts are names of the font table.
class FontResolutionManager : public Engine::Behaviour {
 public:
  void Reflect(Engine::Reflector& reflector) override;
  void LateUpdate() override;

  std::vector<Engine::Ref<Engine::SpriteText>> Label;
  std::string standardFontMaterial, standardFontAsset;  // below 320 lines
  std::string wvgaFontMaterial, wvgaFontAsset;          // 320 to 479 lines
  std::string hDFontMaterial, hDFontAsset;              // 480 lines and more
  int delay = 0;

 private:
  void LogPlace() const;
  void Treat(Engine::SpriteText& label, int screenHeight);
};
