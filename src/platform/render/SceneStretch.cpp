#include "platform/render/SceneStretch.h"

#include "platform/render/GlApi.h"
#include "platform/render/GlShaders.h"

namespace Engine {

namespace {

// One triangle whose corners lie past the viewport's, so that it covers all of it. The scene's
// coordinates are interpolated from the corners: a fragment stage that reads a uniform fetches it
// lane by lane on the software rasteriser, which cost this pass, a pixel of the whole screen each,
// more than its texel.
constexpr const char* kStretchVertex = R"(
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
out vec2 vUv;
void main() {
  vec2 corner = kCorners[gl_VertexID];
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// The scene's texture filters to its nearest texel, one a pixel; clamped at its edges.
constexpr const char* kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

}  // namespace

SceneStretch::~SceneStretch() {
  if (program_ != 0) glDeleteProgram(program_);
  if (emptyArray_ != 0) glDeleteVertexArrays(1, &emptyArray_);
}

bool SceneStretch::Build(std::string* error) {
  program_ = GlShaders::Link(kStretchVertex, kStretchFragment, error);
  if (program_ == 0) return false;
  sceneLocation_ = glGetUniformLocation(program_, "uScene");
  glGenVertexArrays(1, &emptyArray_);
  return true;
}

void SceneStretch::Draw(unsigned sceneTexture, Vector2Int targetSize) const {
  glViewport(0, 0, targetSize.x, targetSize.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniform1i(sceneLocation_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);  // the texture is drawn into again next frame
}

}  // namespace Engine
