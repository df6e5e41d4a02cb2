// The results screen's count-up: the gold rows counted one after the other in frame steps, the
// total beside them, with the coin sounds, the rows' ticks and their badges.
#include <algorithm>
#include <cmath>

#include "config/Constants.h"
#include "flow/IconAnimation.h"
#include "flow/PostMatch.h"
#include "flow/SceneInitializer.h"
#include "flow/TimeManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SpriteText.h"
#include "platform/ui/UIProgressBar.h"
#include "units/AudioManager.h"

namespace {

// Rows 0 to 5 are counted one by one; the total is not a row and runs beside them. An `order` of 6
// therefore means that all rows are done.
constexpr int kRows = 6;
constexpr int kMaxStep = 999999999;

void Play(const Engine::Ref<Engine::AudioSource>& source, bool loop) {
  if (AudioManager* audio = AudioManager::instance.get(); audio && source) audio->Play(source.get(), loop, true);
}

}  // namespace

// With fac 75 a maximum of 1000 gives 13.33, so steps of 13 and 77 passes. A maximum of 20 gives
// 0.27, which rounds to 0 and is raised to 1; a step of 0 would never finish its row.
int PostMatch::CoinStep(int maximum, float fac) {
  const double step = std::nearbyint(static_cast<double>(maximum) / fac);  // halves to even
  return static_cast<int>(std::clamp(step, 1.0, static_cast<double>(kMaxStep)));
}

// The row numbers here must match the label table in SetRow, or a row would count up to another
// row's amount.
int PostMatch::RowMaximum(int row) const {
  switch (row) {
    case 0: return maxTowerGold;
    case 1: return maxHeroGold;
    case 2: return maxMinionGold;
    case 3: return maxVictoryBonus;
    case 4: return maxObjGold1;
    case 5: return maxObjGold2;
    default: return 0;
  }
}

void PostMatch::SetRow(int row, int value) {
  const Engine::Ref<Engine::SpriteText>* labels[] = {&towersGold,  &heroesGold,     &minionsGold,
                                                     &victoryGold, &objective1Gold, &objective2Gold};
  // The test must come before the table is indexed.
  if (row < 0 || row >= kRows) return;
  if (const auto& label = *labels[row]) label->SetText(std::to_string(value));
}

void PostMatch::ShowTick(int row) {
  const Engine::Ref<Engine::UIProgressBar>* ticks[] = {&objectiveTick0, &objectiveTick1, &objectiveTick2};
  const Engine::Ref<IconAnimation>* badges[] = {&badge0, &badge1, &badge2};
  // Rows 3, 4 and 5, the victory bonus and the two objectives, map to ticks 0, 1 and 2. The rows
  // for kills have none.
  const int index = row - 3;
  if (index < 0 || index > 2) return;
  if (const auto& tick = *ticks[index]) tick->SetValue(1);
  if (const auto& badge = *badges[index]) badge->StartAnimation();
}

void PostMatch::StartUpdate() {
  // Leaving resumed the game for the loading screen; a late start must not pause it again.
  if (const SceneInitializer* scene = SceneInitializer::instance(); scene && scene->quitting()) return;
  TimeManager::Pause();
  if (HUDPanel) HUDPanel->SetActive(false);
  AudioManager* audio = AudioManager::instance.get();
  if (audio) audio->LoopSounds(false);
  if (SceneInitializer* scene = SceneInitializer::instance()) scene->HideMessage(true);
  if (audio) audio->PlayVictory(won);
  // Brazilian Portuguese has its own pair of result images.
  const bool brazilian = Constants::LANGUAGE == Constants::LANGUAGES::PTBR;
  const Engine::Ref<IconAnimation>& icon = won ? (brazilian ? victory_br : victory) : (brazilian ? defeat_br : defeat);
  if (icon) icon->StartAnimation();
  Play(coinSource, true);
  // From here on Update does the counting; until this is set it returns at once.
  updatePostMatch = true;
  order = 0;
  goldCounter = 0;
  timeToUpdate = timeToUpdateOriginal;
}

// Each pass adds one step to the current row and one to the total. A finished row sets isWaiting,
// and the next pass starts the row after it.
void PostMatch::Update() {
  if (!updatePostMatch) return;
  // The count-up counts frames, not seconds: it runs while the game is paused.
  timer += 1;
  // At the default 0.1 a single frame is enough, so every frame counts a step. A value of 3 would
  // count on every fourth frame.
  if (timer <= timeToUpdate) return;
  timer = 0;
  // Moving on comes before the step is added, so the new row starts with its own step size.
  if (isWaiting) NextOrder();
  if (order < kRows) {
    const int maximum = RowMaximum(order);
    goldCounter += goldToAdd;
    // An objective that paid nothing gets no tick.
    if (order >= 3 && maximum > 0) ShowTick(order);
    if (goldCounter < maximum) {
      SetRow(order, goldCounter);
    } else {
      // The maximum is written instead of the counter, which may have passed it: with 100 in steps
      // of 30 the row shows 30, 60, 90 and then 100, not 120.
      SetRow(order, maximum);
      FinishCount(true);
    }
  }
  totalGoldCounter += goldToAdd;
  // Steps that pass a row's maximum can bring the total to its end early. It is then held there,
  // and counting stops only when the last row is done too.
  if (totalGoldCounter >= maxTotalGold) {
    totalGoldCounter = maxTotalGold;
    if (order > kRows - 1) FinishCount(false);
  }
  if (totalGold) totalGold->SetText(std::to_string(totalGoldCounter));
}

void PostMatch::NextOrder() {
  ++order;
  isWaiting = false;
  timer = 0;
  timeToUpdate = timeToUpdateOriginal;
  updatePostMatch = true;
  SetupCoinSpeed(order);
  Play(coinSource, true);
}

// With doNext, Update keeps running and opens the next row after the pause; without it the whole
// count-up ends. Either way the looping coin sound stops and the closing one plays once.
void PostMatch::FinishCount(bool doNext) {
  if (doNext) {
    timer = 0;
    timeToUpdate = timeBetweenPasses;
  } else {
    updatePostMatch = false;
  }
  isWaiting = true;
  Play(coinSource2, false);
  goldCounter = 0;
  if (AudioManager* audio = AudioManager::instance.get(); audio && coinSource) audio->Stop(coinSource.get(), false);
}

void PostMatch::SetupCoinSpeed(int row) {
  // Past the last row the old step is kept, so a total that is still behind goes on rising.
  if (row >= 0 && row < kRows) goldToAdd = CoinStep(RowMaximum(row), fac);
}
