#include "platform/render/SceneStretch.h"

#include "platform/render/GlApi.h"
#include "platform/render/GlShaders.h"

namespace Engine {

namespace {

// One triangle whose corners lie past the viewport's, so that it covers all of it.
constexpr const char* kStretchVertex = R"(
const vec2 kCorners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
void main() { gl_Position = vec4(kCorners[gl_VertexID], 0.0, 1.0); }
)";

// uScale: the scene's pixels per screen pixel; uLast: the scene's last pixel, which the rounding
// never passes.
constexpr const char* kStretchFragment = R"(
uniform sampler2D uScene;
uniform vec2 uScale;
uniform ivec2 uLast;
out vec4 fragColor;
void main() { fragColor = texelFetch(uScene, min(ivec2(gl_FragCoord.xy * uScale), uLast), 0); }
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
  scaleLocation_ = glGetUniformLocation(program_, "uScale");
  lastLocation_ = glGetUniformLocation(program_, "uLast");
  glGenVertexArrays(1, &emptyArray_);
  return true;
}

void SceneStretch::Draw(unsigned sceneTexture, Vector2Int sceneSize, Vector2Int targetSize) const {
  glViewport(0, 0, targetSize.x, targetSize.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniform1i(sceneLocation_, 0);
  glUniform2f(scaleLocation_, static_cast<float>(sceneSize.x) / static_cast<float>(targetSize.x),
              static_cast<float>(sceneSize.y) / static_cast<float>(targetSize.y));
  glUniform2i(lastLocation_, sceneSize.x - 1, sceneSize.y - 1);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, sceneTexture);
  glBindVertexArray(emptyArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindTexture(GL_TEXTURE_2D, 0);  // the texture is drawn into again next frame
}

}  // namespace Engine
