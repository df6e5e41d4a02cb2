#include "control/SkillIconAtlas.h"

#include "platform/base/Application.h"
#include "platform/base/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/UIAtlas.h"

namespace {
constexpr const char* kSkillAtlas = "Skills";
}

// The picture is a file of the content folder, as the tap scheme's icons read it; one outside the
// content folder is refused.
std::shared_ptr<Engine::UIAtlas> SkillIconAtlasOver(const std::string& picture) {
  std::shared_ptr<Engine::UIAtlas> layout = Engine::UIAtlas::Find(kSkillAtlas);
  if (picture.empty() || !layout) return layout;
  if (!Engine::Resources::IsSafePath(picture)) {
    Engine::Debug::LogError("skill icon picture \"" + picture + "\" refused: outside the content", "SkillIcons");
    return nullptr;
  }
  std::shared_ptr<Engine::Texture> texture = Engine::Texture::LoadPng(Engine::Application::contentPath() + "/" + picture);
  if (!texture) return nullptr;
  auto atlas = std::make_shared<Engine::UIAtlas>(std::string(kSkillAtlas) + ":" + picture, texture);
  for (const std::string& name : layout->spriteNames()) atlas->SetSprite(*layout->GetSprite(name));
  return atlas;
}
