/*
 * Sets the Japanese wording for match statistics, event messages and the loading screen in one
 * straight run of assignments; several texts are fragments, so their blanks, colons and {0} marks
 * matter once a name or number is joined to them.
 */
#include "localization/tables/StringsJP.h"

void StringsJP::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "タワー";
  MENU_MINION = "ミニオン";
  MENU_SOURCE = "ソース";

  // Match statistics: the count stands right before the label.
  PM_MINIONS_KILLED = "殺したミニオン数";
  PM_TOWERS_DESTROYED = "破壊されたタワー数";
  PM_HEROES_KILLED = "殺したヒーロー数";
  PM_VICTORY_BONUS = "勝利ボーナス";
  PM_PLAY_AGAIN = "もう一度プレイ";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "敵のヒーローそうなめ:";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "味方のヒーローがやられた:";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "あなたはやられました。";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "敵のタワーを破壊した。";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "味方のタワーが破壊された。";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "あなたのタワーが攻撃されています。";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "あなたのソースが攻撃されています！";
  // The leading blank separates this fragment from a name placed in front of it.
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " がレベルを獲得した。";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "レベルアップ";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "残り30秒！";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "残り60秒！";
  // Begins with the particle は, which needs a subject before it; the player text below stands on
  // its own.
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "はアルターへ帰還中";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "アルターへ帰還";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = "残りスキルポイント";
  EVENT_FEEDBACK_BONUS_SPEED = "復活スピードブースト：{0}秒";

  // Loading screen and sub-missions.
  LOADING = "読込中";
  LOADING_MISSION_TUTORIAL = "チュートリアル";
  LOADING_MISSION_SURVIVAL = "サバイバル：敵から自分のソースを守れ";
  LOADING_MISSION_SOURCE = "ソースウォー：敵のソースを破壊せよ";
  LOADING_MISSION_TIMEATTACK = "タイムアタック：できるだけ早く敵のソースを破壊せよ";
  LOADING_TAPTOCONTINUE = "<ここをタップして続ける>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- 無傷のソース：ソースにダメージを受けないこと。";
  LOADING_SUBMISSION_INVENCIBILITY = "- 無敵：試合中、少なくとも1人のヒーローが一度もやられないこと。";
  // With 2 allied defeats, this asks for at least 4 x 2 = 8 enemy defeats.
  LOADING_SUBMISSION_DOMINANCE = "- 支配：味方がやられた数の4倍以上の敵を倒すこと。";
  LOADING_SUBMISSION_KEEPTOWERS = "- タワーを失うな：試合終了時にすべての味方タワーが残っていること。";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- 無傷のタワー1つ：少なくとも1つのタワーがダメージを受けないこと。";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- 無傷のタワー：タワーにダメージを受けないこと。";
  LOADING_SUBMISSION_KILLHERO1 = "- ディフィートボス:負かす ";
  // Ends the sentence that the text above opens, with the count in between: 3 gives 負かす 3回。
  LOADING_SUBMISSION_KILLHERO2 = "回。";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- 皆殺し - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " 敵は連続で負けた。";
  LOADING_ITEMS_TITLE = "これらのパワーアップで成績を上げられるかもしれません";
}
