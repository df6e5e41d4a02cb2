/*
 * Fills a stage card from its stage record and saved progress, and decides whether the stage is
 * locked. SetMap runs the steps in a fixed order: the set-up screen is found first because the
 * lock rule moves its list index, and the badges follow the lock because only an open stage shows
 * progress. The card and its stage are linked to each other at the end, before the select button
 * starts.
 */
#include "menus/MapSelectionTemplate.h"

#include "config/MapsAttributesController.h"
#include "config/Profile.h"
#include "config/SaveKey.h"
#include "localization/Strings.h"
#include "menus/GUIButtonState.h"
#include "menus/OlderText.h"
#include "menus/SetUpMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UITexture.h"

namespace {

// Without a profile, progress reads as 0, the same as an objective not yet done.
int Saved(int stageId, const std::string& part) {
  const Profile* profile = Profile::instance();
  return profile ? profile->RestoreInt(SaveKey::StageKey(stageId, part)) : 0;
}

void Fill(const Engine::Ref<Engine::UIProgressBar>& bar, float value) {
  if (bar) bar->SetValue(value);
}

float Value(const Engine::Ref<Engine::UIProgressBar>& bar) { return bar ? bar->value() : 0.0f; }

}  // namespace

void MapSelectionTemplate::Reflect(Engine::Reflector& r) {
  r.Field("mapName", mapName);
  r.Field("objective1", objective1);
  r.Field("image", image);
  r.Field("subMissions", subMissions);
  r.Field("badge0", badge0);
  r.Field("badge1", badge1);
  r.Field("badge2", badge2);
  r.Field("objectiveTick1", objectiveTick1);
  r.Field("objectiveTick2", objectiveTick2);
  r.Field("selectButton", selectButton);
  r.Field("secondaryObjectives", secondaryObjectives);
  r.Field("sourceImage", sourceImage);
  r.Field("timeAttackImage", timeAttackImage);
  r.Field("survivalImage", survivalImage);
  r.Field("locked", locked);
  r.Field("isLocked", isLocked);
}

void MapSelectionTemplate::SetMap(MapsAttributesController& stage) {
  if (Engine::GameObject* manager = Engine::GameObject::Find(SetUpMatch::kObjectName))
    setupMatchGO = manager->GetComponent<SetUpMatch>();
  FitSecondaryObjectives();
  ChoosePicture(stage);
  WriteTexts(stage);
  ApplyLock(stage);
  // A locked stage skips the saved badges, so its bars keep the values they already had.
  if (!stage.isLocked) {
    Fill(badge0, static_cast<float>(Saved(stage.id, SaveKey::MAP_MAIN_OBJECTIVE)));
    Fill(badge1, static_cast<float>(Saved(stage.id, SaveKey::MAP_SECONDARY_OBJECTIVE_ONE)));
    Fill(badge2, static_cast<float>(Saved(stage.id, SaveKey::MAP_SECONDARY_OBJECTIVE_TWO)));
    if (locked) locked->SetActive(false);
    stage.isLocked = isLocked;
  }
  // The ticks copy the two secondary badges, so they must be set after them.
  Fill(objectiveTick1, Value(badge1));
  Fill(objectiveTick2, Value(badge2));
  stage.card = this;
  attributes = &stage;
  if (selectButton) selectButton->StartUp();
}

void MapSelectionTemplate::FitSecondaryObjectives() {
  // Both parts are needed, since the panel takes its size from the picture: full width and half
  // the height.
  if (!secondaryObjectives || !image) return;
  secondaryObjectives->SetDimensions(image->width(), image->height() / 2);
  secondaryObjectives->SetAlpha(0);
}

void MapSelectionTemplate::ChoosePicture(const MapsAttributesController& stage) {
  if (!image) return;
  using Objective = MapInfoLoader::PrimaryObjective;
  // Three objectives share the source picture, and tryHero leaves the present one in place.
  switch (stage.primaryObjective) {
    case Objective::survival: image->SetTexturePath(survivalImage); break;
    case Objective::timeAttack: image->SetTexturePath(timeAttackImage); break;
    case Objective::source:
    case Objective::timedSource:
    case Objective::tutorial: image->SetTexturePath(sourceImage); break;
    case Objective::tryHero: break;
  }
}

void MapSelectionTemplate::WriteTexts(const MapsAttributesController& stage) {
  if (mapName) mapName->SetText(stage.stageName.value_or(""));
  if (subMissions) subMissions->SetText(Strings::MENU_SUBMISSIONS.str());
  if (objective1) {
    objective1->SetMaxWidth(OlderTextWidth(Engine::Input::screenHeight() > 700 ? 65.0f : 75.0f));
    objective1->SetText("      " + stage.objective1.value_or("") + "\n      " + stage.objective2.value_or(""));
  }
}

// A stage opens with the previous stage's main objective, or its own; stage 1 is never locked by
// the rule.
void MapSelectionTemplate::ApplyLock(MapsAttributesController& stage) {
  if (stage.id > 1) {
    // Stage 3, for example, stays locked until stage 2's main objective is saved as 1.
    const bool previousDone = Saved(stage.id - 1, SaveKey::MAP_MAIN_OBJECTIVE) == 1;
    isLocked = !previousDone;
    // Each card whose previous stage is done overwrites the index, so the last such card filled
    // decides it.
    if (previousDone && setupMatchGO) setupMatchGO->mapListIndex = stage.listIndex;
  } else if (stage.id == 1 && setupMatchGO) {
    setupMatchGO->mapListIndex = 0;
  }
  // Comes after the rule above so that a stage already completed is open even if the one before it
  // isn't done.
  if (Saved(stage.id, SaveKey::MAP_MAIN_OBJECTIVE) == 1) isLocked = false;
  // The stage's own flag is only ever raised here: a stage locked beforehand stays locked even
  // when the rule would open it.
  if (isLocked) stage.isLocked = true;
}
