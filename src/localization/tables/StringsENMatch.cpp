/*
 * Fills the English texts for a match: unit words, end-of-match counts, event messages and the
 * loading screen. One method assigns fixed literals and reads nothing back, so it can be called
 * again without harm. Several texts are fragments to be joined with a number or a hero name, and
 * their outer spaces are part of the join.
 */
#include "localization/tables/StringsEN.h"

void StringsEN::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "Tower";
  MENU_MINION = "Minion";
  MENU_SOURCE = "Source";

  // Match statistics.
  PM_MINIONS_KILLED = " Minions Killed";
  PM_TOWERS_DESTROYED = " Towers Destroyed";
  PM_HEROES_KILLED = " Heroes Killed";
  PM_VICTORY_BONUS = "Victory bonus";
  PM_PLAY_AGAIN = "Play Again";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Enemy hero slain: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Allied hero has fallen: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "You died.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Enemy Tower destroyed.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Allied Tower destroyed.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Your Tower is under attack.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "Your Source is under attack!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " has gained a Level.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "LEVEL UP";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "30 seconds left!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "60 seconds left!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "is returning to Altar";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Returning to Altar";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " Skill Points Left";
  // The unit follows the placeholder, so pass a bare number of seconds: 5 gives "5s".
  EVENT_FEEDBACK_BONUS_SPEED = "Respawn speed boost: {0}s";

  // Loading screen and sub-missions.
  LOADING = "Loading";
  LOADING_MISSION_TUTORIAL = "Tutorial";
  LOADING_MISSION_SURVIVAL = "Survival: Defend your Source from the enemy";
  LOADING_MISSION_SOURCE = "Source War: Destroy the enemy's Source";
  LOADING_MISSION_TIMEATTACK = "Time Attack: Rush to destroy the enemy's source";
  LOADING_TAPTOCONTINUE = "<Tap to continue>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- Undamaged Source: Suffer no damage to your Source.";
  LOADING_SUBMISSION_INVENCIBILITY = "- Invincibility: At least one hero must not die during the match.";
  LOADING_SUBMISSION_DOMINANCE = "- Dominance: Defeat 4x more enemies than you are defeated.";
  LOADING_SUBMISSION_KEEPTOWERS = "- Lose no towers: All allied towers must still stand at the end.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- One Undamaged Tower: At least one tower must suffer no damage.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- Undamaged Towers: Suffer no damage to any towers.";
  // A number goes between the two halves: 3 gives "- Defeat Boss: Defeat 3 times." The Killing
  // Spree pair is split the same way.
  LOADING_SUBMISSION_KILLHERO1 = "- Defeat Boss: Defeat ";
  LOADING_SUBMISSION_KILLHERO2 = " times.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- Killing Spree - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " enemies defeated in a row.";
  LOADING_ITEMS_TITLE = "you could improve your performance with these power-ups";
}
