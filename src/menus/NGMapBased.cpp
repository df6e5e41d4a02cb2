/*
 * Builds the saga map from the campaign's stage table and scrolls it to the stage chosen on the
 * stage panel. Start launches Build, which waits for the end of the frame, subscribes to the
 * panel, places an icon per stage and splits the path into a bright and a dim line. A choice
 * arrives through SnapMapToIndex and runs as Snap, which waits on m_initialized until the build is
 * done.
 */
#include "menus/NGMapBased.h"

#include "config/MapInformation.h"
#include "config/SaveKey.h"
#include "config/LiveProfile.h"
#include "menus/NGArenaSelectionUI.h"
#include "menus/NGMapBasedStageIcon.h"
#include "menus/NGMapPathLine.h"
#include "menus/NGSetupMatch.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIScrollView.h"

namespace {

NGArenaSelectionUI* StagePanel() {
  NGSetupMatch* hub = NGSetupMatch::hasInstance() ? NGSetupMatch::instance() : nullptr;
  return hub ? hub->arenaSelectionUI.get() : nullptr;
}

}  // namespace

Engine::Vector3 NGMapBased::StagePosition(int stage) {
  // Stages count from 1 and the heights repeat every 11. Stage 3 lies at x = 512, y = -42; stage
  // 12 at x = 2816 is back at the first height, 0.
  return {(stage - 1) * kStageSpacing, static_cast<float>(m_yPos[static_cast<size_t>(stage - 1) % m_yPos.size()]), 0};
}

Engine::Vector3 NGMapBased::LinePoint(int stage) {
  Engine::Vector3 point = StagePosition(stage);
  point.y -= kLineDrop;
  return point;
}

uint8_t NGMapBased::Badges(int stage) {
  const Profile& profile = LiveProfile();
  const std::string prefix = SaveKey::MAP_PREFIX + std::to_string(stage);
  // Without the main objective the second saved value is not even looked at, so it cannot earn
  // badges alone.
  if (profile.RestoreInt(prefix + SaveKey::MAP_MAIN_OBJECTIVE) != 1) return 0;
  return profile.RestoreInt(prefix + SaveKey::MAP_NEXUS_DESTORYED) > 0 ? 3 : 2;
}

void NGMapBased::Reflect(Engine::Reflector& r) {
  r.Field("m_container", m_container);
  r.Field("m_scroll", m_scroll);
  r.Field("m_scrollCenter", m_scrollCenter);
  r.Field("m_lineRenderOn", m_lineRenderOn);
  r.Field("m_lineRenderOff", m_lineRenderOff);
  r.Field("m_iconTemplate", m_iconTemplate);
}

void NGMapBased::Start() { StartCoroutine(Build()); }

void NGMapBased::OnDestroy() {
  // The callback captures this map, so it must leave the event before the map goes.
  if (NGArenaSelectionUI* panel = StagePanel(); panel && subscription_) panel->onCampainingSelected.Remove(subscription_);
}

Engine::Routine NGMapBased::Build() {
  co_await Engine::EndOfFrame{};
  if (NGArenaSelectionUI* panel = StagePanel()) {
    subscription_ = panel->onCampainingSelected.Add([this](int8_t id) { SnapMapToIndex(id); });
  }
  if (m_iconTemplate) m_iconTemplate->SetActive(false);
  const SetUpMatch* setUp = SetUpMatch::hasInstance() ? SetUpMatch::instance() : nullptr;
  const int next = setUp && setUp->firstMap ? setUp->firstMap->id : 1;
  std::vector<Engine::Vector3> bright, dim;
  // The last two entries of the table get no icon: 22 entries give stages 1 to 20. The size is
  // made signed first, so an empty table gives -2 and no loop. A gap in the ids also ends the
  // path.
  const int last = static_cast<int>(MapInformation::campaining.size()) - 2;
  for (int stage = 1; stage <= last && MapInformation::campaining.Find(static_cast<int8_t>(stage)); ++stage) {
    if (m_iconTemplate && m_container) {
      Engine::GameObject* copy = Engine::Object::Instantiate(m_iconTemplate.get(), m_container->transform());
      copy->transform()->SetLocalPosition(StagePosition(stage));
      // Switched on before Init, which uses the sprite and button that the icon's Awake looks up.
      copy->SetActive(true);
      if (NGMapBasedStageIcon* icon = copy->GetComponent<NGMapBasedStageIcon>()) {
        icon->Init(stage, Badges(stage));
        icons_.push_back(icon);
      }
    }
    (stage <= next ? bright : dim).push_back(LinePoint(stage));
  }
  // The dim line starts at the last bright point, so the two meet. With stage 3 next, bright runs
  // 1 to 3 and dim 3, 4 and on.
  if (!dim.empty() && !bright.empty()) dim.insert(dim.begin(), bright.back());
  if (m_lineRenderOn) m_lineRenderOn->SetPositions(bright);
  if (m_lineRenderOff) m_lineRenderOff->SetPositions(dim);
  if (m_scroll) {
    m_scroll->ResetPosition();
    m_firstScrollElementX = m_scroll->transform()->localPosition().x;
  }
  m_initialized = true;
}

void NGMapBased::SnapMapToIndex(int8_t id) {
  // A choice made while a snap is still waiting for the build is dropped, not queued.
  if (m_inRoutine) return;
  m_inRoutine = true;
  StartCoroutine(Snap(id));
}

Engine::Routine NGMapBased::Snap(int8_t id) {
  while (!m_initialized) co_await Engine::NextFrame{};
  if (m_scroll && m_scrollCenter) {
    const Engine::Vector3 at = m_scroll->transform()->localPosition();
    // The scroll moves opposite to the stage's own offset: stage 3 sits at 512, so the target is
    // the centre's x minus 512. Height and depth stay as they are.
    const float x = m_scrollCenter->localPosition().x - (id * kStageSpacing - kStageSpacing);
    Engine::SpringPanel::Begin(m_scroll->gameObject(), {x, at.y, at.z}, kSpringStrength);
  }
  m_inRoutine = false;
}
