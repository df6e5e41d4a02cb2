#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/RenderFrame.h"
#include "platform/render/SheetOcclusion.h"

namespace Engine {

// What one camera draws, in order: opaque meshes grouped into batches of the same material, mesh
// and light map, front to back within their queue (batches by their nearest instance, and the
// instances of each); then meshes, lines and particles of the transparent queues back to front;
// then GUI quads in the order given. Items outside the culling mask or the view (lines and particle
// systems by a sphere round them) are left out. Pure CPU work, shared by every renderer.
class RenderQueue {
 public:
  struct Range {
    uint32_t first = 0;
    uint32_t count = 0;
  };
  enum class Kind { Mesh, Line, Particles };
  struct TransparentDraw {
    Kind kind;
    Range range;  // meshes: into transparentMeshOrder; lines, particles: the item index, count 1
  };

  std::vector<uint32_t> opaqueMeshOrder;  // mesh item indices
  std::vector<Range> opaqueBatches;       // into opaqueMeshOrder, in drawing order
  std::vector<uint32_t> transparentMeshOrder;
  std::vector<TransparentDraw> transparent;
  std::vector<uint32_t> quads;  // quad item indices
  uint32_t culled = 0;
  // The parts of the camera's viewport the sky can show in, outside every opaque flat sheet (a
  // ground) facing the camera before the far plane: none where one fills the view. Items wholly
  // behind a ground are left out where it fills the view (counted in `culled`), or drawn only
  // outside its outline on screen. Drawn over the whole view, the sky would pay for the depth test
  // of every pixel of it.
  SheetOcclusion::ViewParts skyParts;
  // By opaque batch: the parts of the camera's viewport it can show in.
  std::vector<SheetOcclusion::ViewParts> opaqueClips;

  void Build(const RenderFrame& frame, const RenderCamera& camera);
  // The mesh a queued item draws: its own, or its coarse stand-in where it shows small.
  const Mesh* drawnMesh(uint32_t item) const { return drawnMeshes_[item]; }

  // Camera indices in ascending depth; equal depths keep their order.
  static std::vector<uint32_t> CameraOrder(const std::vector<RenderCamera>& cameras);
  // The same, without the cameras a later one paints over entirely (one that clears to its sky or
  // colour over a rect holding theirs): nothing they would draw could show.
  static std::vector<uint32_t> ShownCameras(const std::vector<RenderCamera>& cameras);
  // Whether the item's bounds reach into the camera's view.
  static bool IsVisible(const MeshItem& item, const Matrix4x4& viewProjection);
  // Whether a sphere reaches into the view.
  static bool SphereInView(Vector3 centre, float radius, const Matrix4x4& viewProjection);
  // Whether the item, a flat sheet, holds the point where each corner ray of the view meets it,
  // before the far plane, its front towards the camera unless it draws both faces.
  static bool FillsView(const MeshItem& item, const RenderCamera& camera);

 private:
  struct Candidate {
    Kind kind;
    uint32_t index;
    int queue;
    float depth;
  };
  void Clear();
  void CollectMeshes(const RenderFrame& frame, const RenderCamera& camera,
                     std::vector<Candidate>& transparent);
  void CollectEffects(const RenderFrame& frame, const RenderCamera& camera,
                      std::vector<Candidate>& transparent);
  void BatchOpaque(const RenderFrame& frame);
  const Mesh* ChooseDetail(const MeshItem& item, const RenderCamera& camera, float centreDepth) const;
  void OrderTransparent(const RenderFrame& frame, std::vector<Candidate>& candidates);

  std::vector<Candidate> scratch_;
  std::vector<SheetOcclusion::ViewParts> opaqueClip_;  // by mesh item
  std::vector<const Mesh*> drawnMeshes_;               // by mesh item
  SheetOcclusion occlusion_;
  std::vector<float> opaqueDepth_;  // by mesh item: of its bounds' centre, along the view
};

}  // namespace Engine
