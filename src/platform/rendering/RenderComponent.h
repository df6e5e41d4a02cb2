#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"
#include "platform/rendering/MaterialDescription.h"

namespace Engine {

// What every drawn component shares: the enabled flag, its materials and whether a camera saw it
// last frame. Files name the type "Renderer". Materials come from the file's "material" (one) or
// "materials" (a list); equal descriptions share one material. `material()` gives this renderer a
// copy of its own on first use, so a change to it touches nothing else; `sharedMaterial()` is the
// one the renderer draws with, changes to which every sharer sees.
class RenderComponent : public Behaviour {
 public:
  MaterialPtr sharedMaterial();
  void SetSharedMaterial(MaterialPtr material);
  const std::vector<MaterialPtr>& sharedMaterials();
  void SetSharedMaterials(std::vector<MaterialPtr> materials);
  // This renderer's own copy of its first material, made on first call (of the default material
  // when it has none).
  Material* material();
  std::vector<Material*> materials();
  void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }

  // Whether any camera drew it last frame: enabled, on a layer the camera sees, inside its view.
  // Where frames are not drawn, a renderer is followed from the first time it is asked about.
  bool isVisible();
  // World-space box around what it draws.
  virtual Bounds bounds() = 0;
  // A sphere around every point of the box bounds() is worked out from, found more cheaply than
  // the box: false where there is none.
  virtual bool reach(Vector3& centre, float& radius) {
    (void)centre, (void)radius;
    return false;
  }
  // All that bounds() and reach() are worked out from, compared bit for bit: while it holds, so
  // do they. False where no such key is known (the renderer is then judged afresh every time).
  struct ShapeKey {
    uint32_t moveStamp = 0;
    uint32_t hasShape = 0;
    Bounds local;
  };
  virtual bool shapeKey(ShapeKey& key) {
    (void)key;
    return false;
  }
  // reach() from the key shapeKey() just gave, for a renderer that finds it so more quickly.
  virtual bool reachOf(const ShapeKey& key, Vector3& centre, float& radius) {
    (void)key;
    return reach(centre, radius);
  }
  // Adds its items to the frame; the frame may point into this component until it is drawn.
  virtual void AppendTo(RenderFrame& frame) = 0;

  // `follower` is woken whenever this renderer is enabled or disabled (its object switched on or
  // off included), so that one which only reacts to that may stay idle between.
  void WakeOnSwitch(Behaviour& follower);

  static const std::vector<RenderComponent*>& all();
  // White and lit: what a renderer without materials draws with.
  static const MaterialPtr& defaultMaterial();

  void OnEnable() override;
  void OnDisable() override;
  void Reflect(Reflector& reflector) override;

 protected:
  RenderComponent() = default;
  int layer() const;

 private:
  friend class SceneFrameBuilder;
  void ResolveMaterials();
  void WakeFollowers();

  std::vector<MaterialDescription> descriptions_;
  std::vector<MaterialPtr> materials_;
  std::vector<bool> ownCopy_;
  bool resolved_ = false;
  bool visible_ = false;
  std::vector<Ref<Behaviour>> followers_;
  bool watched_ = false;  // asked about while frames are skipped: its visibility is kept up
  // The last answer of whether a camera sees it, and what it was worked out from: frames nobody
  // draws ask it of renderers that mostly stand still, under views that mostly hold.
  struct KeptSight {
    bool known = false;
    uint64_t views = 0;
    int layer = 0;
    ShapeKey key;
    bool hasReach = false;
    Vector3 centre;
    float radius = 0;
    bool seen = false;
  };
  KeptSight sight_;
};

}  // namespace Engine
