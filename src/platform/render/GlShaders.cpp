#include "platform/render/GlShaders.h"

#include <iterator>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/GlApi.h"

namespace Engine {

namespace {

// The light a surface of normal n takes: hemispheric ambient and wrapped diffuse, and a rim where
// it turns away from the viewer, so that shapes read against the ground.
constexpr const char* kFaceLight = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uRim;
vec3 FaceLight(vec3 n) {
  float wrapped = max((dot(n, -uLightDirection) + 0.15) / 1.15, 0.0);
  float hemisphere = 0.7 + 0.3 * n.y;
  return uAmbient * hemisphere + uLightColor * wrapped;
}
// Half the rim's strength: the rim adds half in the light's colour and half in the surface's.
float HalfRim(vec3 n, vec3 view) {
  float edge = 1.0 - max(dot(n, view), 0.0);
  return 0.5 * edge * edge * edge * uRim;
}
)";

// The light is worked out per corner and interpolated: the fragments of a face only take their
// colour from the texture. A faceted mesh's corners share one normal per triangle, so each face is
// lit flat. TWO_SIDED: materials that draw both faces also light the back one.
//
// The fragment stages read no uniforms: the software rasteriser fetches a uniform lane by lane in a
// fragment shader, eight loads for every component of every eight pixels, which cost more than the
// texture. The material's colour and the light's are folded into what the corners pass on (exact:
// both are constant over a draw, and interpolation is linear), and a constant goes as a flat input.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aLightmapScaleOffset;
uniform mat4 uViewProjection;
uniform mat3 uUvTransform;
uniform vec3 uCameraPosition;
uniform vec4 uColor;
out vec2 vUv;
flat out float vAlpha;
#ifdef LIGHTMAP
out vec2 vLightmapUv;
#endif
#ifdef LIT
// The surface's colour is texture * vTint (* the light map's, light-mapped) + vRimTint + vGlow.
out vec3 vTint;
out vec3 vGlow;
#ifdef LIGHTMAP
out vec3 vRimTint;
#endif
#ifdef TWO_SIDED
out vec3 vBackTint;
out vec3 vBackGlow;
#ifdef LIGHTMAP
out vec3 vBackRimTint;
#endif
#endif
#else
flat out vec3 vTint;
#endif
#ifdef LIT
// The corner's light as what multiplies the texture and what adds to it.
void Shade(vec3 n, vec3 view, out vec3 tint, out vec3 rimTint, out vec3 glow) {
  float rim = HalfRim(n, view);
#ifdef LIGHTMAP
  tint = uColor.rgb * FaceLight(n);
  rimTint = uColor.rgb * rim;
#else
  tint = uColor.rgb * (FaceLight(n) + rim);
  rimTint = vec3(0.0);
#endif
  glow = rim * uLightColor;
}
#endif
void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vAlpha = uColor.a;
#ifdef LIT
  // Exact for translate-rotate-scale matrices and far cheaper than an inverse per vertex.
  mat3 linear = mat3(model);
  vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
  vec3 n = normalize(linear * (aNormal / max(squaredScale, vec3(1e-12))));
  vec3 view = normalize(uCameraPosition - world.xyz);
  vec3 rimTint;
  Shade(n, view, vTint, rimTint, vGlow);
#ifdef LIGHTMAP
  vRimTint = rimTint;
#endif
#ifdef TWO_SIDED
  vec3 backRimTint;
  Shade(-n, view, vBackTint, backRimTint, vBackGlow);
#ifdef LIGHTMAP
  vBackRimTint = backRimTint;
#endif
#endif
#else
  vTint = uColor.rgb;
#endif
  vUv = (uUvTransform * vec3(aUv, 1.0)).xy;
#ifdef LIGHTMAP
  vLightmapUv = aUv * aLightmapScaleOffset.xy + aLightmapScaleOffset.zw;
#endif
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kVersion = "#version 330 core\n";

// Each variant is its own program: the software rasteriser runs both sides of a branch on a uniform.
constexpr const char* kMeshFragment = R"(
in vec2 vUv;
flat in float vAlpha;
#ifdef LIGHTMAP
in vec2 vLightmapUv;
uniform sampler2D uLightmap;
#endif
#ifdef LIT
in vec3 vTint;
in vec3 vGlow;
#ifdef LIGHTMAP
in vec3 vRimTint;
#endif
#ifdef TWO_SIDED
in vec3 vBackTint;
in vec3 vBackGlow;
#ifdef LIGHTMAP
in vec3 vBackRimTint;
#endif
#endif
#else
flat in vec3 vTint;
#endif
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uMainTex, vUv);
#if defined(LIT) && defined(TWO_SIDED)
  vec3 tint = gl_FrontFacing ? vTint : vBackTint;
  vec3 glow = gl_FrontFacing ? vGlow : vBackGlow;
#ifdef LIGHTMAP
  vec3 rimTint = gl_FrontFacing ? vRimTint : vBackRimTint;
#endif
#else
  vec3 tint = vTint;
#ifdef LIT
  vec3 glow = vGlow;
#ifdef LIGHTMAP
  vec3 rimTint = vRimTint;
#endif
#endif
#endif
#ifdef LIGHTMAP
  tint = tint * texture(uLightmap, vLightmapUv).rgb + rimTint;
#endif
  vec3 color = texel.rgb * tint;
#ifdef LIT
  color += glow;
#endif
  fragColor = vec4(color, texel.a * vAlpha);
}
)";

constexpr const char* kMeshDefines[] = {"", "#define LIT\n", "#define LIT\n#define TWO_SIDED\n",
                                        "#define LIT\n#define LIGHTMAP\n",
                                        "#define LIT\n#define LIGHTMAP\n#define TWO_SIDED\n"};
static_assert(std::size(kMeshDefines) == GlShaders::kMeshVariants);

constexpr const char* kDynamicVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat3 uUvTransform;
uniform vec4 uColor;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = (uUvTransform * vec3(aUv, 1.0)).xy;
  vColor = aColor * uColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kDynamicFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
out vec4 fragColor;
void main() { fragColor = texture(uMainTex, vUv) * vColor; }
)";

// One triangle over the whole viewport on the far plane, drawn after the opaque items so that only
// uncovered pixels pay for it; the colour follows the height of the view direction. The points
// under a pixel on the near and far planes are linear across the screen, so the corners work them
// out and the fragments only divide.
constexpr const char* kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 vFar;
out vec4 vNear;
flat out vec3 vTop;
flat out vec3 vHorizon;
flat out vec3 vGround;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
  vNear = uInverseViewProjection * vec4(p, -1.0, 1.0);
  vTop = uTop;
  vHorizon = uHorizon;
  vGround = uGround;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(
in vec4 vFar;
in vec4 vNear;
flat in vec3 vTop;
flat in vec3 vHorizon;
flat in vec3 vGround;
out vec4 fragColor;
void main() {
  vec3 direction = normalize(vFar.xyz / vFar.w - vNear.xyz / vNear.w);
  float h = direction.y;
  vec3 color = h > 0.0 ? mix(vHorizon, vTop, pow(h, 0.55))
                       : mix(vHorizon, vGround, clamp(-h * 4.0, 0.0, 1.0));
  fragColor = vec4(color, 1.0);
}
)";

// The sources are joined after the version line: the defines, the shared functions (the vertex
// stage's), then the body.
bool Compile(GLenum stage, const char* defines, const char* shared, const char* body, GLuint* shader,
             std::string* error) {
  *shader = glCreateShader(stage);
  const char* sources[] = {kVersion, defines, shared, body};
  glShaderSource(*shader, 4, sources, nullptr);
  glCompileShader(*shader);
  GLint ok = 0;
  glGetShaderiv(*shader, GL_COMPILE_STATUS, &ok);
  if (ok) return true;
  GLint length = 0;
  glGetShaderiv(*shader, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetShaderInfoLog(*shader, length, nullptr, log.data());
  if (error != nullptr) *error = std::string("shader does not compile: ") + log.data();
  glDeleteShader(*shader);
  *shader = 0;
  return false;
}

GLuint Link(const char* vertexSource, const char* fragmentSource, std::string* error, const char* defines = "",
            const char* shared = "") {
  GLuint vertex = 0, fragment = 0;
  if (!Compile(GL_VERTEX_SHADER, defines, shared, vertexSource, &vertex, error)) return 0;
  if (!Compile(GL_FRAGMENT_SHADER, defines, "", fragmentSource, &fragment, error)) {
    glDeleteShader(vertex);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  if (error != nullptr) *error = std::string("program does not link: ") + log.data();
  glDeleteProgram(program);
  return 0;
}


bool IsLightmapped(GlShaders::MeshVariant variant) {
  return variant == GlShaders::MeshVariant::LitLightmapped || variant == GlShaders::MeshVariant::LitLightmappedTwoSided;
}

bool LinkMesh(GlMeshProgram& mesh, size_t variant, std::string* error) {
  mesh.program = Link(kMeshVertex, kMeshFragment, error, kMeshDefines[variant], kFaceLight);
  if (mesh.program == 0) return false;
  auto at = [&mesh](const char* name) { return glGetUniformLocation(mesh.program, name); };
  mesh.viewProjection = at("uViewProjection");
  mesh.uvTransform = at("uUvTransform");
  mesh.color = at("uColor");
  mesh.lightDirection = at("uLightDirection");
  mesh.lightColor = at("uLightColor");
  mesh.ambient = at("uAmbient");
  mesh.cameraPosition = at("uCameraPosition");
  mesh.rim = at("uRim");
  mesh.mainTex = at("uMainTex");
  mesh.lightmap = at("uLightmap");
  return true;
}

}  // namespace

unsigned GlShaders::Link(const char* vertexSource, const char* fragmentSource, std::string* error) {
  return Engine::Link(vertexSource, fragmentSource, error);
}

bool GlShaders::Build(std::string* error) {
  bool built = true;
  for (size_t i = 0; i < kMeshVariants && built; ++i) {
    if (IsLightmapped(static_cast<MeshVariant>(i))) continue;
    built = LinkMesh(meshes[i], i, error);
  }
  dynamic.program = built ? Link(kDynamicVertex, kDynamicFragment, error) : 0;
  sky.program = dynamic.program != 0 ? Link(kSkyVertex, kSkyFragment, error) : 0;
  if (sky.program == 0) {
    Release();
    return false;
  }
  auto at = [](GLuint program, const char* name) { return glGetUniformLocation(program, name); };
  dynamic.viewProjection = at(dynamic.program, "uViewProjection");
  dynamic.uvTransform = at(dynamic.program, "uUvTransform");
  dynamic.color = at(dynamic.program, "uColor");
  dynamic.mainTex = at(dynamic.program, "uMainTex");
  sky.inverseViewProjection = at(sky.program, "uInverseViewProjection");
  sky.cameraPosition = at(sky.program, "uCameraPosition");
  sky.top = at(sky.program, "uTop");
  sky.horizon = at(sky.program, "uHorizon");
  sky.ground = at(sky.program, "uGround");
  return true;
}

void GlShaders::EnsureLightmapped() {
  if (lightmappedTried_) return;
  lightmappedTried_ = true;
  for (size_t i = 0; i < kMeshVariants; ++i) {
    if (!IsLightmapped(static_cast<MeshVariant>(i))) continue;
    std::string error;
    if (!LinkMesh(meshes[i], i, &error))
      Debug::LogError("light-mapped items draw without their light maps: " + error, "GlShaders");
  }
  glReleaseShaderCompiler();  // as after the first programs (GlRenderer::Initialise)
}

const GlMeshProgram& GlShaders::mesh(MeshVariant variant) const {
  const GlMeshProgram& wanted = meshes[static_cast<size_t>(variant)];
  if (wanted.program != 0 || !IsLightmapped(variant)) return wanted;
  return mesh(variant == MeshVariant::LitLightmapped ? MeshVariant::Lit : MeshVariant::LitTwoSided);
}

void GlShaders::Release() {
  for (GlMeshProgram& mesh : meshes) {
    if (mesh.program != 0) glDeleteProgram(mesh.program);
    mesh.program = 0;
  }
  for (unsigned* program : {&dynamic.program, &sky.program}) {
    if (*program != 0) glDeleteProgram(*program);
    *program = 0;
  }
  lightmappedTried_ = false;
}

}  // namespace Engine
