/*
 * Draws a RenderFrame with OpenGL and shows it in the window. Render swaps in the frame presented
 * before, readies the targets, picks the scene's scale and runs DrawCamera for the shown cameras.
 * DrawCamera builds queue_, uploads instances and dynamic vertices for it, then draws opaque
 * meshes, sky, transparent items and quads. Present copies an off-screen frame to the window and
 * flushes, leaving the swap to ShowPendingFrame. The draw methods share queue_, the ranges
 * recorded by the uploads, drawSize_ and the current GL state, so their order in DrawCamera
 * matters. All of it needs the window's GL context to be current.
 */
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/TextureFactory.h"

namespace Engine {

namespace {

uint32_t NextContextId() {
  static uint32_t next = 0;  // kept by design: a context's number is never given twice
  return ++next;
}

struct PixelBox {
  int x = 0, y = 0, width = 0, height = 0;
};

PixelBox ToPixels(const Rect& rect) {
  const int x0 = static_cast<int>(std::lround(rect.xMin())), y0 = static_cast<int>(std::lround(rect.yMin()));
  const int x1 = static_cast<int>(std::lround(rect.xMax())), y1 = static_cast<int>(std::lround(rect.yMax()));
  return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// A part of the camera's viewport (0..1), widened to whole pixels and one more, for rounding.
void ScissorToViewport(const PixelBox& box, const Rect& part) {
  // With a viewport 800 wide, a part from 0.25 to 0.5 covers pixels 200 to 400 and is widened to
  // 199 to 401.
  const int x0 = static_cast<int>(std::floor(part.xMin() * static_cast<float>(box.width))) - 1;
  const int y0 = static_cast<int>(std::floor(part.yMin() * static_cast<float>(box.height))) - 1;
  const int x1 = static_cast<int>(std::ceil(part.xMax() * static_cast<float>(box.width))) + 1;
  const int y1 = static_cast<int>(std::ceil(part.yMax() * static_cast<float>(box.height))) + 1;
  // The lower edges are clamped before the sizes are taken from them; a part starting at 0 gives
  // -1 here, and without the clamp the scissor would reach into a neighbouring viewport.
  const int left = std::max(x0, 0), bottom = std::max(y0, 0);
  glScissor(box.x + left, box.y + bottom, std::max(std::min(x1, box.width) - left, 0),
            std::max(std::min(y1, box.height) - bottom, 0));
}

// Draws once over the viewport `box`, or once in each of the parts, scissored to it.
template <typename Draw>
void DrawInParts(const PixelBox& box, const SheetOcclusion::ViewParts& parts, Draw draw) {
  if (parts.whole) {
    draw();
    return;
  }
  // When the view is not whole and there are no parts, nothing is drawn. Parts that overlap run
  // the same draw twice on the shared pixels, so this suits opaque draws and not blended ones.
  for (int k = 0; k < parts.count; ++k) {
    ScissorToViewport(box, parts.boxes[k]);
    draw();
  }
  // Later draws of the same camera count on the scissor covering its whole viewport again.
  glScissor(box.x, box.y, box.width, box.height);
}

// Rectangles that do not meet give a size of 0, never a negative one; DrawQuads skips a run with
// such a scissor.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The UV part of a 4 x 4 texture transform as the shaders' 3 x 3 affine matrix (column-major).
std::array<float, 9> UvMatrix(const Matrix4x4& m) {
  // The offset sits in the fourth column of the 4 x 4 matrix and moves to the third here, where
  // the 1 in (u, v, 1) picks it up.
  return {m(0, 0), m(1, 0), 0, m(0, 1), m(1, 1), 0, m(0, 3), m(1, 3), 1};
}

void SetUniform(int location, Color color) { glUniform4f(location, color.r, color.g, color.b, color.a); }
void SetUniform(int location, Vector3 v) { glUniform3f(location, v.x, v.y, v.z); }
void SetUniform(int location, const Matrix4x4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.data()); }
void SetUvUniform(int location, const Matrix4x4& transform) {
  const std::array<float, 9> uv = UvMatrix(transform);
  glUniformMatrix3fv(location, 1, GL_FALSE, uv.data());
}

Vector3 Rgb(Color color, float intensity) {
  return {color.r * intensity, color.g * intensity, color.b * intensity};
}

}  // namespace

// Returns null when set-up fails, after logging the reason and copying it to `error` if that is
// given. The half-built renderer is destroyed on the way out, which frees what Initialise had
// already made.
std::unique_ptr<GlRenderer> GlRenderer::Create(Window& window, const GlRendererSettings& settings,
                                               std::string* error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(window, settings, NextContextId()));
  std::string reason;
  if (!renderer->Initialise(&reason)) {
    Debug::LogError("no GL renderer: " + reason, "GlRenderer");
    if (error != nullptr) *error = reason;
    return nullptr;
  }
  return renderer;
}

GlRenderer::GlRenderer(Window& window, const GlRendererSettings& settings, uint32_t context)
    : window_(window), settings_(settings), resources_(context) {}

// Also runs after an Initialise that stopped early, so names that are still 0 are passed over. The
// GL context must still be current for the deletions to reach it.
GlRenderer::~GlRenderer() {
  ReleaseTargets();
  shaders_.Release();
  for (unsigned* buffer : {&instanceBuffer_, &dynamicBuffer_})
    if (*buffer != 0) glDeleteBuffers(1, buffer);
  for (unsigned* array : {&dynamicArray_, &emptyArray_})
    if (*array != 0) glDeleteVertexArrays(1, array);
}

bool GlRenderer::Initialise(std::string* error) {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // Major and minor are joined into one number for the comparison: 3.2 gives 32 and is refused,
  // 4.1 gives 41 and passes.
  if (major * 10 + minor < 33) {
    *error = "OpenGL 3.3 is needed, the context has " + std::to_string(major) + "." + std::to_string(minor);
    return false;
  }
  if (!shaders_.Build(error)) return false;
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &dynamicBuffer_);
  glGenVertexArrays(1, &dynamicArray_);
  glGenVertexArrays(1, &emptyArray_);
  glBindVertexArray(dynamicArray_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer is bound
  // before the layout is described. BuildDynamicGeometry later refills the same buffer by name,
  // and the layout stays valid.
  glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  const GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE makes GL scale the bytes, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
  glBindVertexArray(0);
  glFrontFace(GL_CW);  // meshes wind clockwise, as in a left-handed world

  // These two materials stand in for lines and particles that bring none; EffectMaterial hands
  // them out.
  lineMaterial_ = Material::Create("Line", ShaderKind::Unlit, BlendMode::AlphaBlend);
  lineMaterial_->SetCullMode(CullMode::Off);
  particleTexture_ = TextureFactory::RadialGradient(Color::white(), Color(1, 1, 1, 0), 64, 0.8f);
  particleMaterial_ = Material::Create("Particle", ShaderKind::Particle, BlendMode::Additive);
  particleMaterial_->SetMainTexture(particleTexture_);

  std::string stretchError;
  // A failure here does not stop the renderer: Render asks stretch_.built() before it uses the
  // smaller scene target.
  if (!stretch_.Build(&stretchError))
    Debug::LogError("frames are drawn at full resolution only: " + stretchError, "GlRenderer");
  // Every program is linked: the driver may drop its compiler's built-in library (megabytes kept
  // for later compiles otherwise); a later compile, as of the light-mapped programs, builds it again.
  glReleaseShaderCompiler();

  // Making the targets now lets a failure show up in Create instead of in the first frame;
  // EnsureTargets reports it by leaving the size at 0.
  EnsureTargets(window_.drawableSize());
  if (targetSize_.x == 0) {
    *error = "the off-screen frame cannot be made";
    return false;
  }
  return true;
}

void GlRenderer::ReleaseTargets() {
  for (Target* target : {&multisampled_, &resolved_, &scene_}) ReleaseTarget(*target);
  // Size 0 marks the targets as absent, which makes the next EnsureTargets build them again. The
  // last frame went with them, so hasFrame_ falls too and Present and ReadLastFrame no longer look
  // for it.
  targetSize_ = sceneSize_ = {0, 0};
  hasFrame_ = false;
}

void GlRenderer::EnsureTargets(Vector2Int size) {
  // A window without area still gets a 1 x 1 target, which keeps size 0 free to mean that there
  // are no targets.
  size = {std::max(size.x, 1), std::max(size.y, 1)};
  if (size == targetSize_) return;
  ReleaseTargets();
  const int samples = std::max(settings_.msaaSamples, 0);
  // Without multisampling, resolved_ is drawn into directly and needs a depth buffer. With it,
  // drawing and depth testing happen in multisampled_, and resolved_ only receives the colours. A
  // renderer that draws to the window makes no resolved_ at all.
  bool complete = drawsToWindow() || MakeTarget(resolved_, size, 0, samples == 0);
  if (complete && samples > 0) complete = MakeTarget(multisampled_, size, samples, true);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Debug::LogError("the off-screen frame of " + std::to_string(size.x) + " x " + std::to_string(size.y) +
                        " is incomplete",
                    "GlRenderer");
    // Whatever was made is freed and the size stays 0, so Render returns before drawing and the
    // next frame tries again.
    ReleaseTargets();
    return;
  }
  targetSize_ = size;
}

// Keeps the smaller scene target while its size stays the same and rebuilds it otherwise. On false
// nothing is left allocated and Render falls back to full resolution for that frame.
bool GlRenderer::EnsureSceneTarget(Vector2Int size) {
  if (size == sceneSize_ && scene_.framebuffer != 0) return true;
  ReleaseTarget(scene_);
  sceneSize_ = {0, 0};
  const bool complete = MakeSceneTarget(scene_, size);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    ReleaseTarget(scene_);
    return false;
  }
  sceneSize_ = size;
  return true;
}

// Unlike MakeTarget, this puts the colours in a texture, because ScaleSceneUp has to sample them;
// a renderbuffer cannot be sampled.
bool GlRenderer::MakeSceneTarget(Target& target, Vector2Int size) {
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glGenTextures(1, &target.colorTexture);
  glBindTexture(GL_TEXTURE_2D, target.colorTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The texture has a single level. Naming level 0 as the last one keeps it complete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colorTexture, 0);
  AttachDepth(target, size, 0);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool GlRenderer::MakeTarget(Target& target, Vector2Int size, int samples, bool withDepth) {
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glGenRenderbuffers(1, &target.color);
  glBindRenderbuffer(GL_RENDERBUFFER, target.color);
  // With 0 samples this call allocates ordinary single-sample storage, so one path serves both
  // kinds of target.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
  if (withDepth) AttachDepth(target, size, samples);
  return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Works on the framebuffer the caller has bound. The sample count must match that of the colour
// attachment, or the framebuffer is incomplete.
void GlRenderer::AttachDepth(Target& target, Vector2Int size, int samples) {
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
}

void GlRenderer::ReleaseTarget(Target& target) {
  if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
  for (unsigned* buffer : {&target.color, &target.depth})
    if (*buffer != 0) glDeleteRenderbuffers(1, buffer);
  if (target.colorTexture != 0) glDeleteTextures(1, &target.colorTexture);
  // Resetting the names to 0 makes a second release harmless and tells EnsureSceneTarget and
  // Render that the target is absent.
  target = Target();
}

void GlRenderer::Render(const RenderFrame& frame) {
  // The clock starts before the swap, so time spent waiting for the previous frame to finish
  // counts towards the time that steers the adaptive scale.
  renderBegan_ = std::chrono::steady_clock::now();
  // The swap must precede all drawing: when frames go straight to the window, the presented one is
  // still in the back buffer and would be drawn over.
  ShowPendingFrame();
  stats_ = RenderStats();
  resources_.ReleaseDead();
  if (!frame.lighting.lightmaps.empty()) shaders_.EnsureLightmapped();
  EnsureTargets(window_.drawableSize());
  if (targetSize_.x == 0) return;
  const std::vector<uint32_t> order = RenderQueue::ShownCameras(frame.cameras);
  // Below full resolution, the cameras of the 3D scene draw into the smaller target, which is then
  // stretched over the frame; the GUI's cameras draw on it at full resolution.
  const size_t sceneCameras = SceneCameras(frame, order);
  const float scale = WantedScale();
  // At scale 0.5 a frame of 1280 x 720 gets a scene of 640 x 360. The lower bound of 1 keeps tiny
  // windows from asking for an empty target.
  const Vector2Int sceneSize{std::max(1, static_cast<int>(std::lround(static_cast<float>(targetSize_.x) * scale))),
                             std::max(1, static_cast<int>(std::lround(static_cast<float>(targetSize_.y) * scale)))};
  // EnsureSceneTarget stands last so that the target is made only when all other conditions hold.
  // Multisampled frames are never scaled.
  const bool scaled = scale < 1 && sceneCameras > 0 && multisampled_.framebuffer == 0 && stretch_.built() &&
                      EnsureSceneTarget(sceneSize);
  drawnScale_ = scaled ? scale : 1;
  const unsigned full = multisampled_.framebuffer != 0 ? multisampled_.framebuffer : finalFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, scaled ? scene_.framebuffer : full);
  // drawSize_ is the size of the target bound right now. FillsTarget, the cameras' pixel
  // rectangles and DrawQuads depend on it, so it changes together with the framebuffer here and in
  // ScaleSceneUp.
  drawSize_ = scaled ? sceneSize_ : targetSize_;
  depthClearPending_ = false;
  if (!FillsTarget(frame, order)) {
    // glClear obeys both the scissor and the depth mask, so the scissor is lifted and depth
    // writing allowed to reach the entire target.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  for (size_t i = 0; i < order.size(); ++i) {
    // The switch to full resolution comes just before the first camera after the scene's. With
    // three cameras of which two draw the scene, it happens at i = 2; when all three do, the loop
    // never gets there and the call after it does the work.
    if (scaled && i == sceneCameras) ScaleSceneUp();
    // The camera is copied because its screen size is set to that of the current target, while the
    // frame itself stays constant.
    RenderCamera camera = frame.cameras[order[i]];
    camera.screenSize = drawSize_;
    DrawCamera(frame, camera);
  }
  if (scaled && sceneCameras == order.size()) ScaleSceneUp();

  // A blit is cut by the scissor too, so the last camera's must not remain in force.
  glDisable(GL_SCISSOR_TEST);
  if (multisampled_.framebuffer != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    // Resolving multisampled colours needs source and destination rectangles of the same size,
    // which both targets have from EnsureTargets.
    glBlitFramebuffer(0, 0, targetSize_.x, targetSize_.y, 0, 0, targetSize_.x, targetSize_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  hasFrame_ = true;
  renderEnded_ = std::chrono::steady_clock::now();
}

float GlRenderer::WantedScale() const {
  // A negative fixedScale_ means that none is set. A fixed one wins over the adaptive scale and is
  // held between 0.25 and 1, so 0.1 draws at 0.25.
  if (fixedScale_ >= 0) return std::clamp(fixedScale_, 0.25f, 1.0f);
  return settings_.adaptiveScale ? adaptive_.scale() : 1.0f;
}

// Counts the leading cameras of the order that must go into the smaller target, up to and
// including the last one that sees anything of the 3D scene. Scene, then GUI gives 1; scene, a
// camera that sees nothing, scene, GUI gives 3; GUI, then scene gives 0. A camera that sees both
// kinds counts as a scene camera.
size_t GlRenderer::SceneCameras(const RenderFrame& frame, const std::vector<uint32_t>& order) {
  const auto drawsScene = [&frame](const RenderCamera& camera) {
    const auto seen = [&camera](const auto& items) {
      return std::any_of(items.begin(), items.end(), [&camera](const auto& item) { return camera.Sees(item.layer); });
    };
    if (seen(frame.meshes) || seen(frame.lines) || seen(frame.particles)) return true;
    return std::any_of(frame.quads.begin(), frame.quads.end(),
                       [&camera](const QuadItem& quad) { return !quad.screenSpace && camera.Sees(quad.layer); });
  };
  const auto drawsGui = [&frame](const RenderCamera& camera) {
    return std::any_of(frame.quads.begin(), frame.quads.end(),
                       [&camera](const QuadItem& quad) { return quad.screenSpace && camera.Sees(quad.layer); });
  };
  size_t count = 0, firstGui = order.size();
  for (size_t i = 0; i < order.size(); ++i) {
    const RenderCamera& camera = frame.cameras[order[i]];
    if (drawsScene(camera)) count = i + 1;
    else if (firstGui == order.size() && drawsGui(camera)) firstGui = i;
  }
  // A scene drawn over a GUI (a menu's model preview over its panels) would take the GUI under it
  // down to the lower resolution: such a frame is drawn whole at full resolution.
  return firstGui < count ? 0 : count;
}

// Leaves the full-size framebuffer bound and drawSize_ switched to it, so the cameras that follow
// draw on top of the stretched scene. Render calls it at most once a frame.
void GlRenderer::ScaleSceneUp() {
  glBindFramebuffer(GL_FRAMEBUFFER, finalFramebuffer());
  stretch_.Draw(scene_.colorTexture, targetSize_);
  ++stats_.drawCalls;
  drawSize_ = targetSize_;
  depthClearPending_ = false;  // a clear asked for the scene's target is not the full one's
}

// Whether the first camera writes every pixel of the target, its sky or colour where nothing is
// drawn, so that clearing the target before it would be undone at once.
bool GlRenderer::FillsTarget(const RenderFrame& frame, const std::vector<uint32_t>& order) const {
  // With no camera to draw, the target still has to be cleared, or the previous picture would show
  // through.
  if (order.empty()) return false;
  RenderCamera first = frame.cameras[order.front()];
  if (first.clearFlags != CameraClearFlags::Skybox && first.clearFlags != CameraClearFlags::SolidColor)
    return false;
  // The pixel rectangle depends on the screen size, so Render must have set drawSize_ before
  // asking.
  first.screenSize = drawSize_;
  const PixelBox box = ToPixels(first.pixelRect());
  return box.x <= 0 && box.y <= 0 && box.x + box.width >= drawSize_.x && box.y + box.height >= drawSize_.y;
}

void GlRenderer::DrawCamera(const RenderFrame& frame, const RenderCamera& camera) {
  const PixelBox box = ToPixels(camera.pixelRect());
  if (box.width <= 0 || box.height <= 0) return;
  ++stats_.cameras;
  // The queue belongs to this one camera and is rebuilt for the next; the uploads and draws below
  // all read it by index.
  queue_.Build(frame, camera);
  stats_.culled += queue_.culled;

  glViewport(box.x, box.y, box.width, box.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.width, box.height);
  Clear(frame, camera);
  UploadInstances(frame);
  BuildDynamicGeometry(frame, camera);
  const SheetOcclusion::ViewParts& skyParts = queue_.skyParts;
  const bool drawsSky = camera.clearFlags == CameraClearFlags::Skybox && (skyParts.whole || skyParts.count > 0);
  // The clear waits until here because only now is it known whether anything uses depth. It has to
  // precede the opaque meshes, which test against it.
  if (!queue_.opaqueBatches.empty() || !queue_.transparent.empty() || drawsSky) ClearPendingDepth();

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  SetMeshUniforms(frame, camera);
  for (size_t i = 0; i < queue_.opaqueBatches.size(); ++i) {
    DrawInParts(box, queue_.opaqueClips[i], [&] {
      DrawMeshBatch(frame, queue_.opaqueMeshOrder, queue_.opaqueBatches[i], opaqueInstanceStart_[i]);
    });
  }
  // The sky comes after the opaque meshes with the depth test on, so it fills in only where they
  // left the background open.
  if (drawsSky) DrawInParts(box, skyParts, [&] { DrawSky(frame, camera); });

  // Transparent items are tested against the opaque depth but write none, so one of them cannot
  // hide another drawn after it.
  glDepthMask(GL_FALSE);
  const Matrix4x4 viewProjection = camera.viewProjectionMatrix();
  for (size_t i = 0; i < queue_.transparent.size(); ++i) {
    const RenderQueue::TransparentDraw& draw = queue_.transparent[i];
    if (draw.kind == RenderQueue::Kind::Mesh) {
      DrawMeshBatch(frame, queue_.transparentMeshOrder, draw.range, transparentInstanceStart_[i]);
      continue;
    }
    // Lines or particles of one material next to each other in the order lie one after the other in
    // the vertex buffer too: one draw, in the same order.
    const Material& material = EffectMaterial(frame, draw);
    // Ranges 0 to 6 and 6 to 18 merge into one draw of 18 vertices. This holds only because
    // BuildDynamicGeometry appends in the order of queue_.transparent; a mesh in between has
    // another kind and ends the merge.
    DynamicRange range = transparentDynamic_[i];
    while (i + 1 < queue_.transparent.size() && queue_.transparent[i + 1].kind == draw.kind &&
           &EffectMaterial(frame, queue_.transparent[i + 1]) == &material) {
      range.count += transparentDynamic_[++i].count;
    }
    DrawDynamic(material, range, viewProjection);
  }
  DrawQuads(frame, camera);
  // Depth writing goes back on, since a later depth clear would otherwise have no effect.
  glDepthMask(GL_TRUE);
}

// The depth is cleared only once something depth-tested draws: a GUI camera that draws quads alone
// leaves it, which spares the software rasteriser a pass over every pixel of its viewport.
void GlRenderer::Clear(const RenderFrame& frame, const RenderCamera& camera) {
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
      depthClearPending_ = true;
      break;  // the sky follows the opaque items
    case CameraClearFlags::SolidColor: {
      const Color c = camera.backgroundColor;
      glClearColor(c.r, c.g, c.b, c.a);
      // The scissor set by DrawCamera confines this clear to the camera's viewport; the viewport
      // alone would not, as glClear ignores it.
      glClear(GL_COLOR_BUFFER_BIT);
      depthClearPending_ = true;
      break;
    }
    case CameraClearFlags::Depth:
      depthClearPending_ = true;
      break;
    case CameraClearFlags::Nothing:
      break;
  }
}

void GlRenderer::ClearPendingDepth() {
  if (!depthClearPending_) return;
  // Depth clears are masked like depth writes, so writing is switched on first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  depthClearPending_ = false;
}

void GlRenderer::DrawSky(const RenderFrame& frame, const RenderCamera& camera) {
  const Lighting& lighting = frame.lighting;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(shaders_.sky.program);
  SetUniform(shaders_.sky.inverseViewProjection, camera.viewProjectionMatrix().inverse());
  SetUniform(shaders_.sky.cameraPosition, camera.eyePosition());
  SetUniform(shaders_.sky.top, Rgb(lighting.skyTopColor, 1));
  SetUniform(shaders_.sky.horizon, Rgb(lighting.skyHorizonColor, 1));
  // The ground is the horizon's colour darkened to 0.55 of its strength.
  SetUniform(shaders_.sky.ground, Rgb(lighting.skyHorizonColor, 0.55f));
  // No vertex attributes are needed for the three vertices, but a core profile context draws
  // nothing without a vertex array bound, hence the empty one.
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
}

// Packs the matrices and lightmap placements of all mesh batches of this camera into one buffer
// and notes where each batch starts. Opaque batches of 3 and 2 items start at 0 and 3, and a
// transparent mesh after them at 5. DrawMeshBatch turns such a start into a byte offset.
void GlRenderer::UploadInstances(const RenderFrame& frame) {
  instances_.clear();
  auto append = [&](const std::vector<uint32_t>& order, RenderQueue::Range range) {
    const uint32_t start = static_cast<uint32_t>(instances_.size());
    for (uint32_t k = range.first; k < range.first + range.count; ++k) {
      const MeshItem& item = frame.meshes[order[k]];
      Instance instance;
      std::memcpy(instance.model, item.model.data(), sizeof(instance.model));
      const Vector4& st = item.lightmapScaleOffset;
      instance.lightmapScaleOffset[0] = st.x;
      instance.lightmapScaleOffset[1] = st.y;
      instance.lightmapScaleOffset[2] = st.z;
      instance.lightmapScaleOffset[3] = st.w;
      instances_.push_back(instance);
    }
    return start;
  };
  opaqueInstanceStart_.clear();
  for (const RenderQueue::Range& batch : queue_.opaqueBatches)
    opaqueInstanceStart_.push_back(append(queue_.opaqueMeshOrder, batch));
  // One entry is kept for each transparent draw, whatever its kind, so that DrawCamera can use the
  // same index for both lists; entries of lines and particles stay 0 and are not read.
  transparentInstanceStart_.assign(queue_.transparent.size(), 0);
  for (size_t i = 0; i < queue_.transparent.size(); ++i)
    if (queue_.transparent[i].kind == RenderQueue::Kind::Mesh)
      transparentInstanceStart_[i] = append(queue_.transparentMeshOrder, queue_.transparent[i].range);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // New storage is given for each camera, so draws already issued for an earlier camera keep the
  // data they were issued with.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.empty() ? nullptr : instances_.data(), GL_STREAM_DRAW);
}

// Writes the lines, particles and quads of this camera into one vertex buffer, in the order they
// are drawn. That order is what lets DrawCamera and DrawQuads join neighbouring ranges into single
// draws.
void GlRenderer::BuildDynamicGeometry(const RenderFrame& frame, const RenderCamera& camera) {
  dynamicVertices_.clear();
  transparentDynamic_.assign(queue_.transparent.size(), DynamicRange());
  for (size_t i = 0; i < queue_.transparent.size(); ++i) {
    const RenderQueue::TransparentDraw& draw = queue_.transparent[i];
    const uint32_t first = static_cast<uint32_t>(dynamicVertices_.size());
    uint32_t count = 0;
    if (draw.kind == RenderQueue::Kind::Line) {
      count = DynamicGeometry::AppendLine(frame.lines[draw.range.first], camera, dynamicVertices_);
    } else if (draw.kind == RenderQueue::Kind::Particles) {
      count = DynamicGeometry::AppendParticles(frame.particles[draw.range.first], camera, dynamicVertices_);
    }
    // A mesh adds no vertices and gets an empty range, which keeps the list's indices in step with
    // queue_.transparent.
    transparentDynamic_[i] = {first, count};
  }
  quadRanges_.clear();
  for (const uint32_t index : queue_.quads) {
    const uint32_t first = static_cast<uint32_t>(dynamicVertices_.size());
    // `first` is read before AppendQuad runs, because the call makes the vector grow.
    quadRanges_.push_back({first, DynamicGeometry::AppendQuad(frame.quads[index], dynamicVertices_)});
  }
  glBindBuffer(GL_ARRAY_BUFFER, dynamicBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dynamicVertices_.size() * sizeof(DynamicVertex)),
               dynamicVertices_.empty() ? nullptr : dynamicVertices_.data(), GL_STREAM_DRAW);
}

void GlRenderer::SetMeshUniforms(const RenderFrame& frame, const RenderCamera& camera) {
  const Lighting& lighting = frame.lighting;
  // Uniform values belong to a program and not to the context, so each mesh program gets the
  // camera and light once per camera; DrawMeshBatch then sets only what depends on the material.
  for (const GlMeshProgram& p : shaders_.meshes) {
    // Number 0 marks a program that has not been built, such as a light-mapped one before
    // EnsureLightmapped has run.
    if (p.program == 0) continue;
    glUseProgram(p.program);
    SetUniform(p.viewProjection, camera.viewProjectionMatrix());
    SetUniform(p.lightDirection, lighting.lightDirection.normalized());
    SetUniform(p.lightColor, Rgb(lighting.lightColor, lighting.lightIntensity));
    SetUniform(p.ambient, Rgb(lighting.ambientColor, lighting.ambientIntensity));
    SetUniform(p.cameraPosition, camera.eyePosition());
    glUniform1f(p.rim, lighting.rimStrength);
    glUniform1i(p.mainTex, 0);
    // Sampler uniforms take texture unit numbers: DrawMeshBatch binds the main texture to unit 0
    // and the lightmap to unit 1.
    glUniform1i(p.lightmap, 1);
  }
}

// Draws a run of items with one instanced call. Mesh, material and lightmap are taken from the
// run's first item, so the queue must put only items that agree on them into one range; the matrix
// and lightmap placement come from the instance buffer.
void GlRenderer::DrawMeshBatch(const RenderFrame& frame, const std::vector<uint32_t>& order,
                               RenderQueue::Range range, uint32_t firstInstance) {
  const MeshItem& first = frame.meshes[order[range.first]];
  const Material& material = *first.material;
  const auto& lightmaps = frame.lighting.lightmaps;
  const bool lit = material.shader() == ShaderKind::Lit;
  // An index that is negative, past the end or pointing at a null lightmap falls back to the plain
  // lit program instead of failing.
  const bool lightmapped = lit && first.lightmapIndex >= 0 &&
                           static_cast<size_t>(first.lightmapIndex) < lightmaps.size() &&
                           lightmaps[first.lightmapIndex] != nullptr;
  using Variant = GlShaders::MeshVariant;
  const bool twoSided = material.cullMode() == CullMode::Off;
  const Variant variant = !lit        ? Variant::Unlit
                          : lightmapped ? (twoSided ? Variant::LitLightmappedTwoSided : Variant::LitLightmapped)
                                        : (twoSided ? Variant::LitTwoSided : Variant::Lit);
  const GlMeshProgram& p = shaders_.mesh(variant);
  glUseProgram(p.program);
  ApplyMaterialState(material);
  SetUniform(p.color, material.combinedColor());
  SetUvUniform(p.uvTransform, material.mainTextureTransform());
  resources_.BindTexture(material.mainTexture().get(), 0);
  if (lightmapped) resources_.BindTexture(lightmaps[first.lightmapIndex].get(), 1);

  const Mesh& mesh = *queue_.drawnMesh(order[range.first]);
  resources_.BindMesh(mesh);
  // The instance buffer is bound after BindMesh and before the pointers are set, because each
  // pointer call records the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const size_t base = static_cast<size_t>(firstInstance) * sizeof(Instance);
  // OpenGL 3.3 has no draw call with a first instance, so the attributes are aimed at the batch's
  // first instance before each draw. Five attributes of four floats lie at bytes 0, 16, 32, 48 and
  // 64 of an instance: the four matrix columns, then the lightmap scale and offset.
  for (unsigned i = 0; i < 5; ++i) {
    glVertexAttribPointer(GlResources::kInstanceAttributeFirst + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
  }
  const GLsizei indexCount = static_cast<GLsizei>(mesh.indices().size());
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(range.count));
  ++stats_.drawCalls;
  stats_.instances += range.count;
  stats_.triangles += static_cast<uint64_t>(mesh.triangleCount()) * range.count;
}

// Takes only lines and particles; a draw that is not a line is looked up among the particles.
// DrawCamera compares the results by address, so neighbouring lines without a material all get
// lineMaterial_ and merge.
const Material& GlRenderer::EffectMaterial(const RenderFrame& frame, const RenderQueue::TransparentDraw& draw) const {
  if (draw.kind == RenderQueue::Kind::Line) {
    const Material* material = frame.lines[draw.range.first].material;
    return material != nullptr ? *material : *lineMaterial_;
  }
  const Material* material = frame.particles[draw.range.first].material;
  return material != nullptr ? *material : *particleMaterial_;
}

void GlRenderer::DrawDynamic(const Material& material, DynamicRange range, const Matrix4x4& viewProjection) {
  // Nothing to draw is a normal case: a line with fewer than two points adds no vertices.
  if (range.count == 0) return;
  const GlDynamicProgram& p = shaders_.dynamic;
  glUseProgram(p.program);
  // The program is shared with DrawQuads, which sets its own projection, colour and UV transform,
  // so all of them are set again for each draw.
  SetUniform(p.viewProjection, viewProjection);
  SetUniform(p.color, material.combinedColor());
  SetUvUniform(p.uvTransform, material.mainTextureTransform());
  glUniform1i(p.mainTex, 0);
  ApplyBlend(material.blendMode());
  glDisable(GL_CULL_FACE);  // camera-facing by construction, whichever way they wind
  resources_.BindTexture(material.mainTexture().get(), 0);
  glBindVertexArray(dynamicArray_);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(range.first), static_cast<GLsizei>(range.count));
  ++stats_.drawCalls;
  stats_.triangles += range.count / 3;
}

// Draws the camera's quads in queue order with no depth test, joining neighbours that share
// texture, clip, blend and space. Only adjacent quads are joined, as moving one past another could
// change which lies on top.
void GlRenderer::DrawQuads(const RenderFrame& frame, const RenderCamera& camera) {
  if (queue_.quads.empty()) return;
  const GlDynamicProgram& p = shaders_.dynamic;
  glUseProgram(p.program);
  glUniform1i(p.mainTex, 0);
  // Tint and UVs are already in the vertices, so the program's own colour and transform are made
  // neutral.
  SetUniform(p.color, Color::white());
  SetUvUniform(p.uvTransform, Matrix4x4::identity());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(dynamicArray_);

  const Rect viewport = camera.pixelRect();
  const PixelBox cameraBox = ToPixels(viewport);
  // Screen-space quads and their clips are in the screen's pixels, whatever the target's size.
  const Matrix4x4 screenProjection =
      Matrix4x4::Ortho(0, static_cast<float>(targetSize_.x), 0, static_cast<float>(targetSize_.y), -1, 1);
  // Converts the full frame's pixels to those of the bound target. With a scene of 640 in a frame
  // of 1280 the factor is 0.5, and a clip from 200 with width 100 becomes one from 100 with width
  // 50.
  const float toDrawX = static_cast<float>(drawSize_.x) / static_cast<float>(std::max(targetSize_.x, 1));
  const float toDrawY = static_cast<float>(drawSize_.y) / static_cast<float>(std::max(targetSize_.y, 1));
  const auto inDrawPixels = [&](const Rect& clip) {
    return Rect(clip.x * toDrawX, clip.y * toDrawY, clip.width * toDrawX, clip.height * toDrawY);
  };
  const Matrix4x4 worldProjection = camera.viewProjectionMatrix();
  auto sameRun = [&](const QuadItem& a, const QuadItem& b) {
    return a.texture == b.texture && a.clip == b.clip && a.blend == b.blend && a.screenSpace == b.screenSpace;
  };
  size_t runStart = 0;
  // The index runs one past the end to draw the last run. For quads A, A, B: i = 1 extends the
  // run, i = 2 draws both A quads with 12 vertices, and i = 3 draws B with 6.
  for (size_t i = 1; i <= queue_.quads.size(); ++i) {
    const QuadItem& first = frame.quads[queue_.quads[runStart]];
    if (i < queue_.quads.size() && sameRun(first, frame.quads[queue_.quads[i]])) continue;
    // Viewport and converted clip are both in the bound target's pixels by now, so they can be
    // intersected directly.
    const PixelBox scissor = ToPixels(first.clip ? Intersect(viewport, inDrawPixels(*first.clip)) : viewport);
    if (scissor.width > 0 && scissor.height > 0) {
      if (first.screenSpace) {
        // A screen-space quad is placed relative to the whole screen, so the viewport opens to the
        // full target while the scissor still holds it inside the camera's rectangle.
        glViewport(0, 0, drawSize_.x, drawSize_.y);
      } else {
        glViewport(cameraBox.x, cameraBox.y, cameraBox.width, cameraBox.height);
      }
      glScissor(scissor.x, scissor.y, scissor.width, scissor.height);
      SetUniform(p.viewProjection, first.screenSpace ? screenProjection : worldProjection);
      ApplyBlend(first.blend);
      resources_.BindTexture(first.texture, 0);
      const uint32_t vertexFirst = quadRanges_[runStart].first;
      // The run's vertices lie together in the buffer, so its count is the end of its last quad
      // less the start of its first.
      const uint32_t vertexCount = quadRanges_[i - 1].first + quadRanges_[i - 1].count - vertexFirst;
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(vertexFirst), static_cast<GLsizei>(vertexCount));
      ++stats_.drawCalls;
      stats_.triangles += vertexCount / 3;
    }
    runStart = i;
  }
  glViewport(cameraBox.x, cameraBox.y, cameraBox.width, cameraBox.height);
  glScissor(cameraBox.x, cameraBox.y, cameraBox.width, cameraBox.height);
}

void GlRenderer::ApplyMaterialState(const Material& material) {
  ApplyBlend(material.blendMode());
  if (material.cullMode() == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

void GlRenderer::ApplyBlend(BlendMode blend) {
  switch (blend) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::AlphaBlend:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up properly: 0.5 drawn over an opaque 1
      // gives 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Light is added to the colours, weighted by the source's alpha, while the target's alpha is
      // left as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
}

// Finishes a frame without showing it yet. It may run before anything was rendered; the copy is
// then skipped, but the overlay is still called and a swap still becomes due.
void GlRenderer::Present() {
  const auto presentBegan = std::chrono::steady_clock::now();
  if (hasFrame_ && !drawsToWindow()) {
    const Vector2Int windowPixels = window_.drawableSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // The window may have been resized since Render, so the frame is stretched to its present
    // size; the next Render makes targets that fit.
    glBlitFramebuffer(0, 0, targetSize_.x, targetSize_.y, 0, 0, windowPixels.x, windowPixels.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  // The overlay comes after the copy, which would otherwise cover it. With an off-screen frame it
  // therefore goes to the window alone and does not appear in ReadLastFrame.
  if (overlay_) overlay_();
  // The rasteriser's threads draw the frame while the game works out the next one; the swap, which
  // waits for them, comes just before that one is drawn.
  glFlush();
  swapPending_ = true;
  if (hasFrame_ && settings_.adaptiveScale && fixedScale_ < 0) {
    using Ms = std::chrono::duration<double, std::milli>;
    // Adds the time in Render and the time in Present but not the game's work between them: 9 ms
    // and 2 ms are recorded as 11. With a fixed scale nothing is recorded, so those frames do not
    // sway the adaptive one.
    adaptive_.Record(Ms(renderEnded_ - renderBegan_).count() + Ms(std::chrono::steady_clock::now() - presentBegan).count());
  }
}

void GlRenderer::ShowPendingFrame() {
  // Without this test, a Render not preceded by a new Present would swap again and bring back an
  // old buffer.
  if (!swapPending_) return;
  window_.SwapBuffers();
  swapPending_ = false;
}

// Copies the last rendered frame into `image`, at the frame's size and not the window's, with the
// bottom row first as GL delivers it. Without a frame the image is emptied and the result is
// false. glReadPixels waits for the drawing to finish, so this costs time.
bool GlRenderer::ReadLastFrame(Image& image) {
  if (!hasFrame_ || (!drawsToWindow() && resolved_.framebuffer == 0)) {
    image = Image();
    return false;
  }
  image = Image(targetSize_.x, targetSize_.y);
  // A frame drawn straight into the window is there until it is shown.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, finalFramebuffer());
  if (drawsToWindow()) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, targetSize_.x, targetSize_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // Blending may leave other alpha values in the target, so each fourth byte, from index 3 on, is
  // set to full.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the frame is opaque
  return true;
}

}  // namespace Engine
