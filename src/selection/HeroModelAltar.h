#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
class GameObject;
class Transform;
class UIWidget;
}  // namespace Engine

class HeroModelSkin;

// Shows one hero's 3D model, in one of its skins, inside a menu widget. Every hero model is built
// once when the altar is made, from the hero's unit template, and kept hidden on a stage of the
// altar's own far below the scenes; a camera of the altar draws the stage's layer into the
// frame widget's rectangle of the screen, over the GUI, while a model is shown, from as far as
// makes that model (the skin it wears) fill the frame. The scene's lights light it, as in a match.
//
// Objects wake when first active, so an altar under a hidden panel is built when the panel first
// shows; what is asked of it before then is shown once it is built.
//
// The altar keeps one last hero and one last skin for all heroes: a hero shown with SetModel(id)
// wears the skin last applied. Number 255 is no hero (the random-hero marker): nothing is shown.
class HeroModelAltar : public Engine::Behaviour {
 public:
  static constexpr uint8_t kNone = 255;
  static constexpr uint8_t kRandomHero = kNone;
  static constexpr const char* kLayerName = "HeroAltar";

  void Reflect(Engine::Reflector& reflector) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetModel(uint8_t autoId, uint8_t skinIndex);
  void SetModel(uint8_t autoId) { SetModel(autoId, m_lastSkin); }
  void SetSkin(uint8_t skinIndex) { SetModel(m_lastModel, skinIndex); }

  uint8_t heroId() const { return m_lastModel; }
  // The skin the shown hero wears: a skin past the hero's list wears skin 0.
  uint8_t shownSkin() const;
  // The model of a hero (null when it has none or the models are not built yet).
  HeroModelSkin* modelOf(uint8_t autoId) const;
  Engine::Camera* camera() const;

  // Unit template paths by hero id; empty: the heroes' own ("Heroes/01Orc"…).
  std::vector<std::string> m_modelTemplates;
  Engine::Vector3 m_heroPosOffset;
  Engine::Vector2 m_startSet{-1, -1};
  // The widget whose screen rectangle the model is drawn into; unset: the altar's own widget.
  Engine::Ref<Engine::UIWidget> frame;

  Engine::Ref<Engine::Transform> m_heroesContainer;
  std::map<uint8_t, Engine::Ref<HeroModelSkin>> m_modelInstances;
  bool m_built = false;
  uint8_t m_lastModel = kNone;
  uint8_t m_lastSkin = kNone;
  uint8_t m_next = kNone;

 private:
  void BuildStage();
  void BuildModels();
  void UpdateView();
  bool Covered(const Engine::UIWidget& widget) const;
  Engine::UIWidget* frameWidget() const;
  void MeasureModel(HeroModelSkin& model);
  void FrameModel(float aspect);

  Engine::Ref<Engine::GameObject> stage_;
  Engine::Ref<Engine::Camera> camera_;
  int slot_ = -1;
  uint8_t nextSkin_ = kNone;
  float turn_ = 0;  // degrees the shown model has turned
  // The shown model's height span and its reach from the turning axis, in the stage's space.
  bool measured_ = false;
  float modelBottom_ = 0, modelTop_ = 0, modelRadius_ = 0;
};
