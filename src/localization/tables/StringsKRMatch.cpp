/*
 * Writes the Korean texts seen around a match: unit words, statistics, event messages, the loading
 * screen and its sub-missions. Many are fragments that a name or number completes, and a space at
 * one end shows where it goes.
 */
#include "localization/tables/StringsKR.h"

void StringsKR::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "타워";
  MENU_MINION = "부하";
  MENU_SOURCE = "소스";

  // Match statistics.
  PM_MINIONS_KILLED = " 적 부하 제거";
  // Begins with a space because the count stands in front: 3 gives "3 적 타워 파괴".
  PM_TOWERS_DESTROYED = " 적 타워 파괴";
  PM_HEROES_KILLED = " 적 영웅 제거";
  PM_VICTORY_BONUS = "승리 보너스";
  PM_PLAY_AGAIN = "다시 하기";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "적의 영웅을 무찔렀습니다: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "동맹 영웅이 쓰러졌습니다: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "당신은 쓰러졌습니다.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "적의 타워를 파괴했습니다.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "동맹 타워가 파괴되었습니다.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "당신의 타워가 공격받고 있습니다.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "당신의 소스가 공격받고 있습니다!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " 레벨에 도달했습니다.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "레벨 업";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "30초 남았습니다!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "60초 남았습니다!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "제단으로 돌아가고 있습니다";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "제단으로 귀환";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " 스킬 포인트가 남았습니다";
  // Carries its own slot, with the unit for seconds directly behind it: 5 gives "5초".
  EVENT_FEEDBACK_BONUS_SPEED = "부활 속도 증가 : {0}초";

  // Loading screen and sub-missions.
  LOADING = "로딩중";
  LOADING_MISSION_TUTORIAL = "튜토리얼";
  LOADING_MISSION_SURVIVAL = "생존: 적으로부터 소스를 지키세요";
  LOADING_MISSION_SOURCE = "소스 전쟁: 적의 소스를 파괴하세요";
  LOADING_MISSION_TIMEATTACK = "타임 어택: 최대한 빨리 적의 소스를 파괴하세요";
  LOADING_TAPTOCONTINUE = "<계속하려면 여기를 누르세요>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- 손상 없는 소스: 소스가 피해를 입지 않아야 합니다.";
  LOADING_SUBMISSION_INVENCIBILITY = "- 무적: 매치 중 적어도 한 영웅이 쓰러지지 않아야 합니다.";
  // The factor is relative to the team's own losses: with 5 lost, at least 20 enemies must fall.
  LOADING_SUBMISSION_DOMINANCE = "- 지배: 팀이 잃은 수의 4배 이상의 적을 제거하세요.";
  LOADING_SUBMISSION_KEEPTOWERS = "- 타워 사수: 매치가 끝날 때 모든 동맹 타워가 남아 있어야 합니다.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- 손상 없는 타워 하나: 적어도 한 타워가 피해를 입지 않아야 합니다.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- 손상 없는 타워: 타워가 피해를 입지 않아야 합니다.";
  LOADING_SUBMISSION_KILLHERO1 = "- 보스제거 : 보스제거 ";
  // Closes the phrase opened by LOADING_SUBMISSION_KILLHERO1; with 2 between them it reads "보스제거 2
  // 회.".
  LOADING_SUBMISSION_KILLHERO2 = " 회.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- 섬멸 : ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " 명의 영웅 연속으로 제거.";
  LOADING_ITEMS_TITLE = "이 파워업으로 성적을 높일 수 있습니다";
}
