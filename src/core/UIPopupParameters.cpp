/*
 * Registers the popup's extra sprite, sound, card grid and card template with the reflector, each
 * under its member's name.
 */
#include "core/UIPopupParameters.h"

#include "platform/engine/Reflector.h"

namespace Vantiry {

void UIPopupParameters::Reflect(Engine::Reflector& reflector) {
  reflector.Field("heroSkinSprite", heroSkinSprite);
  reflector.Field("newHeroSound", newHeroSound);
  reflector.Field("arenaCardGrid", arenaCardGrid);
  reflector.Field("arenaCardTemplate", arenaCardTemplate);
}

}  // namespace Vantiry
