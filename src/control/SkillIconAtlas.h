// The skill icons' shared atlas layout ("skill1".."skill4", plain or "b" for grey) shown over a
// hero's own icon picture: one layout serves every hero, each hero its own picture.
#pragma once
#include <memory>
#include <string>

namespace Engine {
class UIAtlas;
}

// The shared atlas when the picture is empty; the layout over the picture otherwise, or nothing when
// the picture lies outside the content or cannot be read (logged).
std::shared_ptr<Engine::UIAtlas> SkillIconAtlasOver(const std::string& picture);
