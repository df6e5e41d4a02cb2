/*
 * Keeps a renderer's materials, its place in the list of enabled renderers and its visibility in
 * step. Descriptions read by Reflect turn into materials only when first needed; from then on
 * materials_ and ownCopy_ run in parallel, so whatever changes the length of one must change the
 * other. Enabling and disabling wake the followers and join or leave the live list, and the watch
 * list too once visibility has been asked for.
 */
#include "platform/rendering/RenderComponent.h"

#include <algorithm>
#include <map>

#include "platform/engine/GameObject.h"
#include "platform/engine/LiveList.h"
#include "platform/rendering/SceneFrameBuilder.h"
#include "platform/engine/Reflector.h"

namespace Engine {

const std::vector<RenderComponent*>& RenderComponent::all() { return LiveList<RenderComponent>::items(); }

// Runs once per load: resolved_ holds it off until Reflect reads again, so materials set in code
// are not overwritten by the descriptions.
void RenderComponent::ResolveMaterials() {
  if (resolved_) return;
  resolved_ = true;
  materials_.clear();
  for (const MaterialDescription& description : descriptions_)
    materials_.push_back(MaterialLibrary::Get(description));
  ownCopy_.assign(materials_.size(), false);
}

MaterialPtr RenderComponent::sharedMaterial() {
  ResolveMaterials();
  return materials_.empty() ? nullptr : materials_.front();
}

void RenderComponent::SetSharedMaterial(MaterialPtr material) {
  ResolveMaterials();
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    ownCopy_.push_back(false);
  } else {
    materials_.front() = std::move(material);
    ownCopy_.front() = false;
  }
}

const std::vector<MaterialPtr>& RenderComponent::sharedMaterials() {
  ResolveMaterials();
  return materials_;
}

void RenderComponent::SetSharedMaterials(std::vector<MaterialPtr> materials) {
  // Set before anything asks for materials, or the first getter would replace this list with the
  // described one.
  resolved_ = true;
  materials_ = std::move(materials);
  ownCopy_.assign(materials_.size(), false);
}

Material* RenderComponent::material() {
  // Goes through materials(), so every non-null entry gets its own copy, not just the first.
  const auto all = materials();
  return all.empty() ? nullptr : all.front();
}

const MaterialPtr& RenderComponent::defaultMaterial() {
  static const MaterialPtr material = Material::Create("Default-Material");
  return material;
}

std::vector<Material*> RenderComponent::materials() {
  ResolveMaterials();
  // The default joins the list as a shared entry, so the loop below copies it and a caller's
  // changes never reach the default itself.
  if (materials_.empty()) {
    materials_.push_back(defaultMaterial());
    ownCopy_.push_back(false);
  }
  std::vector<Material*> result;
  for (size_t i = 0; i < materials_.size(); ++i) {
    if (!materials_[i]) {
      result.push_back(nullptr);
      continue;
    }
    // A second call finds the flag set and returns the same pointers. They are owned by materials_
    // and last only while their entry does.
    if (!ownCopy_[i]) {
      materials_[i] = materials_[i]->Instantiate();
      ownCopy_[i] = true;
    }
    result.push_back(materials_[i].get());
  }
  return result;
}

bool RenderComponent::isVisible() {
  // While frames are skipped, visible_ is kept up only for watched renderers, so the first
  // question works the answer out on the spot. A disabled renderer just sets watched_; OnEnable
  // then puts it on the list.
  if (SceneFrameBuilder::visibilityDeferred() && !watched_) {
    watched_ = true;
    visible_ = SceneFrameBuilder::SeenNow(*this);
    const std::vector<RenderComponent*>& enabled = all();
    if (std::find(enabled.begin(), enabled.end(), this) != enabled.end()) SceneFrameBuilder::Watch(*this);
  }
  return visible_;
}

int RenderComponent::layer() const { return gameObject()->layer(); }

void RenderComponent::WakeOnSwitch(Behaviour& follower) {
  std::erase_if(followers_, [](const Ref<Behaviour>& f) { return !f; });
  if (std::find(followers_.begin(), followers_.end(), &follower) == followers_.end()) followers_.emplace_back(&follower);
}

void RenderComponent::WakeFollowers() {
  for (const Ref<Behaviour>& follower : followers_)
    if (Behaviour* behaviour = follower.get()) behaviour->Wake();
}

void RenderComponent::OnEnable() {
  WakeFollowers();
  LiveList<RenderComponent>::Add(this);
  sight_.known = false;
  if (watched_) SceneFrameBuilder::Watch(*this);
}

void RenderComponent::OnDisable() {
  WakeFollowers();
  LiveList<RenderComponent>::Remove(this);
  // watched_ itself stays set, so that enabling again resumes the watch.
  if (watched_) SceneFrameBuilder::Unwatch(*this);
  visible_ = false;
  sight_.known = false;
}

namespace {

// Materials handed to renderers in code, by id, so that a copy of a live object draws with the same
// ones as the original; files have no way to name them. Kept by design: an id is never given twice,
// and an entry reads empty once its material is gone.
std::map<uint64_t, std::weak_ptr<Material>>& LiveMaterials() {
  static std::map<uint64_t, std::weak_ptr<Material>> materials;
  return materials;
}

}  // namespace

void RenderComponent::Reflect(Reflector& reflector) {
  if (reflector.reading()) {
    MaterialDescription single;
    reflector.Field("material", single);
    if (single.read) descriptions_.assign(1, single);
  }
  reflector.Field("materials", descriptions_);
  std::vector<uint64_t> ids;
  if (reflector.writing() && resolved_) {
    auto& live = LiveMaterials();
    std::erase_if(live, [](const auto& entry) { return entry.second.expired(); });
    for (const MaterialPtr& material : materials_) {
      // A null slot is written as 0 to hold its place: materials 7, none, 9 give 7, 0, 9.
      ids.push_back(material ? material->id() : 0);
      if (material) live[material->id()] = material;
    }
  }
  reflector.Field("liveMaterials", ids);
  if (!reflector.reading()) return;
  // Makes the next use resolve the descriptions just read, unless live ids follow:
  // SetSharedMaterials then marks the list resolved, with no entry counted as an own copy.
  resolved_ = false;
  if (ids.empty()) return;
  std::vector<MaterialPtr> found;
  for (const uint64_t id : ids) {
    auto entry = LiveMaterials().find(id);
    found.push_back(entry != LiveMaterials().end() ? entry->second.lock() : nullptr);
  }
  SetSharedMaterials(std::move(found));
}

}  // namespace Engine
