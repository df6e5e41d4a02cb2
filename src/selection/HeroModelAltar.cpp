#include "selection/HeroModelAltar.h"

#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "core/UIPopup.h"
#include "platform/base/Geometry.h"
#include "platform/base/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderComponent.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIWidget.h"
#include "selection/HeroModelBuilder.h"
#include "selection/HeroModelSkin.h"

namespace {

// Stages sit far below every scene and apart from each other, so that each altar's camera sees
// its own model only (its far plane ends well before the next stage).
constexpr float kStageDepth = -30000;
constexpr float kStageSpacing = 100;
constexpr float kCameraDepth = 200;  // over the GUI (100), under the screen fade (1000)
// Until a model is shown; then the view frames that model (see FrameModel).
const Engine::Vector3 kCameraPosition{0, 1.0f, -4.7f};
constexpr float kFieldOfView = 30;
// The share of the frame's height (or width) the shown model fills, whichever is tighter.
constexpr float kFill = 0.88f;
constexpr float kModelTurn = 160;  // degrees: facing the camera, a little to the side
constexpr float kTurnDegreesPerSecond = 24;  // a shown model turns slowly, to be seen all round

// Kept by design: an altar gives its slot back as it is destroyed.
std::vector<bool>& TakenSlots() {
  static std::vector<bool> taken;
  return taken;
}

int TakeSlot() {
  std::vector<bool>& taken = TakenSlots();
  const auto free = std::find(taken.begin(), taken.end(), false);
  if (free != taken.end()) {
    *free = true;
    return static_cast<int>(free - taken.begin());
  }
  taken.push_back(true);
  return static_cast<int>(taken.size()) - 1;
}

void FreeSlot(int slot) {
  std::vector<bool>& taken = TakenSlots();
  if (slot >= 0 && slot < static_cast<int>(taken.size())) taken[static_cast<size_t>(slot)] = false;
}

int AltarLayer() {
  const int layer = Engine::LayerMask::NameToLayer(HeroModelAltar::kLayerName);
  return layer >= 0 ? layer : 0;
}

// A shade the player is meant to see the screen through (the menu tour's, over everything while it
// takes the presses) is no cover: what lies beneath it decides. A touch blocker drawn nearly
// invisible is: it stands for a panel over the frame, as the skin panel's does.
constexpr float kInvisibleAlpha = 0.05f;
constexpr float kOpaqueAlpha = 0.5f;

bool SeeThroughShade(const Engine::UIWidget& widget) {
  const float alpha = widget.finalAlpha();
  return alpha >= kInvisibleAlpha && alpha < kOpaqueAlpha;
}

}  // namespace

void HeroModelAltar::Reflect(Engine::Reflector& r) {
  r.Field("m_modelTemplates", m_modelTemplates);
  r.Field("m_heroPosOffset", m_heroPosOffset);
  r.Field("m_startSet", m_startSet);
  r.Field("frame", frame);
}

void HeroModelAltar::Awake() {
  BuildStage();
  BuildModels();
  if (m_next != kNone) {
    const uint8_t next = m_next;
    m_next = kNone;
    SetModel(next, nextSkin_);
  }
}

void HeroModelAltar::Start() {
  if (m_startSet.x >= 0) SetModel(static_cast<uint8_t>(m_startSet.x), m_lastSkin);
  if (m_startSet.y >= 1) SetModel(m_lastModel, static_cast<uint8_t>(m_startSet.y));
}

void HeroModelAltar::BuildStage() {
  const int layer = AltarLayer();
  slot_ = TakeSlot();
  Engine::GameObject* stage = Engine::GameObject::Create("AltarStage " + gameObject()->name());
  stage->SetLayer(layer);
  stage->transform()->SetPosition({kStageSpacing * static_cast<float>(slot_), kStageDepth, 0});
  stage_ = stage;

  Engine::GameObject* view = Engine::GameObject::Create("AltarCamera", stage->transform());
  view->SetLayer(layer);
  view->transform()->SetLocalPosition(kCameraPosition);
  Engine::Camera* camera = view->AddComponent<Engine::Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = kStageSpacing / 4;
  camera->depth = kCameraDepth;
  camera->cullingMask = Engine::LayerMask(Engine::LayerMask::FromLayer(layer));
  camera->clearFlags = Engine::CameraClearFlags::Depth;
  camera->rect = Engine::Rect{0, 0, 0, 0};
  camera->SetEnabled(false);
  camera_ = camera;

  Engine::GameObject* models = Engine::GameObject::Create("Models", stage->transform());
  models->SetLayer(layer);
  models->transform()->SetLocalEulerAngles({0, kModelTurn, 0});
  m_heroesContainer = models->transform();
}

void HeroModelAltar::BuildModels() {
  const int layer = AltarLayer();
  const size_t count = m_modelTemplates.empty() ? Constants::heroNames.size() : m_modelTemplates.size();
  for (size_t k = 0; k < count && k < kNone; ++k) {
    const std::string path =
        m_modelTemplates.empty() ? "Heroes/" + std::string(Constants::heroNames[k]) : m_modelTemplates[k];
    if (path.empty()) continue;
    const auto model = HeroModelBuilder::ModelOf(path);
    if (!model) continue;
    Engine::GameObject* object = Engine::Object::Instantiate(model.get(), m_heroesContainer.get(), false);
    Engine::Transform* placed = object->transform();
    placed->SetLocalPosition(m_heroPosOffset);
    placed->SetLocalRotation(Engine::Quaternion::identity());
    placed->SetLocalScale(Engine::Vector3::one());
    object->SetLayerRecursively(layer);
    HeroModelSkin* skins = object->GetComponent<HeroModelSkin>();
    skins->CollectSkins();
    m_modelInstances[static_cast<uint8_t>(k)] = skins;
    object->SetActive(false);
  }
  m_built = true;
}

void HeroModelAltar::SetModel(uint8_t autoId, uint8_t skinIndex) {
  if (!m_built) {
    // The first hero asked for is shown once built, with the altar's last skin; a later skin for
    // that hero (SetSkin, or the same hero again) replaces that skin, another hero is ignored.
    if (m_next == kNone) {
      m_next = autoId;
      nextSkin_ = m_lastSkin;
    } else if (autoId == m_next || autoId == m_lastModel) {
      nextSkin_ = skinIndex;
    }
    return;
  }
  if (autoId != m_lastModel) {
    m_lastModel = autoId;
    for (auto& [id, model] : m_modelInstances)
      if (model && model->gameObject()->activeSelf()) model->gameObject()->SetActive(false);
    if (HeroModelSkin* shown = modelOf(autoId)) shown->gameObject()->SetActive(true);
  }
  HeroModelSkin* model = modelOf(autoId);
  if (!model) return;
  m_lastSkin = skinIndex;
  model->SetSkin(skinIndex);
  MeasureModel(*model);
}

// The shown skin's extent about the stage's turning axis: models differ from a small beetle to a
// giant, and what a skin wears (a hat, a weapon) counts.
void HeroModelAltar::MeasureModel(HeroModelSkin& model) {
  if (!stage_) return;
  const Engine::Vector3 axis = stage_->transform()->position();
  bool any = false;
  float bottom = 0, top = 0, radius = 0;
  for (Engine::RenderComponent* part : model.gameObject()->GetComponentsInChildren<Engine::RenderComponent>()) {
    if (!part->isActiveAndEnabled()) continue;
    const Engine::Bounds box = part->bounds();
    const Engine::Vector3 lo = box.min() - axis, hi = box.max() - axis;
    bottom = any ? std::min(bottom, lo.y) : lo.y;
    top = any ? std::max(top, hi.y) : hi.y;
    // Per axis, not the boxes' corners: a part's box is already looser than the part, all the
    // more so for a weapon held at a slant, and its corner would frame every model far too small.
    const float x = std::max(std::fabs(lo.x), std::fabs(hi.x)), z = std::max(std::fabs(lo.z), std::fabs(hi.z));
    radius = std::max(radius, std::max(x, z));
    any = true;
  }
  if (!any || top <= bottom) return;
  modelBottom_ = bottom;
  modelTop_ = top;
  modelRadius_ = radius;
  measured_ = true;
}

// Moves the camera back until the model, turning, stays inside the frame: its height and its
// reach by the frame's angles; the height a little nearer than the axis (the side that turns
// to the camera). The reach is measured loosely already (see MeasureModel).
void HeroModelAltar::FrameModel(float aspect) {
  if (!measured_ || !camera_) return;
  const float tanHalf = std::tan(kFieldOfView * 0.5f * Engine::Mathf::Deg2Rad) * kFill;
  const float tanHalfWide = tanHalf * std::max(aspect, 0.1f);
  const float height = modelTop_ - modelBottom_;
  const float byHeight = height * 0.5f / tanHalf + modelRadius_ * 0.5f;
  const float byWidth = modelRadius_ / tanHalfWide;
  const float distance = std::max(byHeight, byWidth);
  camera_->transform()->SetLocalPosition({0, (modelTop_ + modelBottom_) * 0.5f, -distance});
}

HeroModelSkin* HeroModelAltar::modelOf(uint8_t autoId) const {
  const auto it = m_modelInstances.find(autoId);
  return it == m_modelInstances.end() ? nullptr : it->second.get();
}

uint8_t HeroModelAltar::shownSkin() const {
  const HeroModelSkin* model = modelOf(m_lastModel);
  if (!model || model->m_skins.empty()) return 0;
  return model->m_lastSkinIndex < model->m_skins.size() ? model->m_lastSkinIndex : 0;
}

Engine::Camera* HeroModelAltar::camera() const { return camera_.get(); }

Engine::UIWidget* HeroModelAltar::frameWidget() const {
  return frame ? frame.get() : gameObject()->GetComponent<Engine::UIWidget>();
}

void HeroModelAltar::LateUpdate() { UpdateView(); }

// The model is drawn over the whole GUI, so it must not show through what covers its frame: a
// popup or a panel whose touch blocker lies over the frame's centre. What belongs to the frame's
// own card (the subtree two levels up, e.g. the card's lock or effects) does not hide it.
bool HeroModelAltar::Covered(const Engine::UIWidget& widget) const {
  // The popup service's popups lie over every screen, and their shade takes no touch to hit.
  if (Vantiry::UIPopup::inScreen()) return true;
  const std::array<Engine::Vector3, 4> corners = widget.worldCorners();
  const Engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  const Engine::UIWidget* top = Engine::UISystem::Raycast(centre, &SeeThroughShade);
  if (!top) return false;
  const Engine::Transform* hit = top->transform();
  const Engine::Transform* frameTransform = widget.transform();
  if (hit == frameTransform || frameTransform->IsChildOf(hit)) return false;
  const Engine::Transform* card = frameTransform->parent();
  if (card && card->parent()) card = card->parent();
  return !(card && hit->IsChildOf(card));
}

// The camera follows the frame widget on the screen (the GUI's world space is the screen's
// pixels), and draws only while a model is shown in a frame that is itself shown and not covered.
void HeroModelAltar::UpdateView() {
  Engine::Camera* camera = camera_.get();
  if (!camera) return;
  Engine::UIWidget* widget = frameWidget();
  const bool showing = modelOf(m_lastModel) != nullptr && widget && widget->gameObject()->activeInHierarchy() &&
                       !Covered(*widget);
  if (showing) {
    const std::array<Engine::Vector3, 4> corners = widget->worldCorners();
    const Engine::Vector2Int screen = Engine::Camera::screenSize();
    if (screen.x > 0 && screen.y > 0) {
      const float x0 = std::min(corners[0].x, corners[2].x), x1 = std::max(corners[0].x, corners[2].x);
      const float y0 = std::min(corners[0].y, corners[2].y), y1 = std::max(corners[0].y, corners[2].y);
      const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
      camera->rect = Engine::Rect{x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h};
      if (y1 > y0) FrameModel((x1 - x0) / (y1 - y0));
    }
  }
  if (showing && m_heroesContainer) {
    turn_ = std::fmod(turn_ + kTurnDegreesPerSecond * Engine::Time::unscaledDeltaTime(), 360.0f);
    m_heroesContainer->SetLocalEulerAngles({0, kModelTurn + turn_, 0});
  }
  if (camera->enabled() != showing) camera->SetEnabled(showing);
}

void HeroModelAltar::OnDisable() {
  if (camera_) camera_->SetEnabled(false);
}

void HeroModelAltar::OnDestroy() {
  if (stage_) Engine::Object::Destroy(stage_.get());
  stage_ = nullptr;
  FreeSlot(slot_);
  slot_ = -1;
}
