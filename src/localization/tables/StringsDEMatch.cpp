/*
 * Fills the German match texts of StringsDE: unit words, statistics, event messages and the
 * loading screen. Many are fragments to be joined with a name or number, so their leading and
 * trailing spaces are part of the content.
 */
#include "localization/tables/StringsDE.h"

void StringsDE::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "Turm";
  MENU_MINION = "Lakai";
  MENU_SOURCE = "Quelle";

  // Match statistics.
  PM_MINIONS_KILLED = " Lakaien getötet";
  PM_TOWERS_DESTROYED = " Türme zerstört";
  PM_HEROES_KILLED = " Helden getötet";
  PM_VICTORY_BONUS = "Siegesbonus";
  PM_PLAY_AGAIN = "Nochmal spielen";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Feindlicher Held besiegt: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Verbündeter Held ist gefallen: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "Du bist gestorben.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Feindlicher Turm zerstört.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Verbündeter Turm zerstört.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Dein Turm wird angegriffen.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "Deine Quelle wird angegriffen!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " ist im Level aufgestiegen.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "LEVEL AUFGESTIEGEN";
  // The key without a number is the 30-second warning; only the 60-second one names its time.
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "Noch 30 Sekunden!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "Noch 60 Sekunden!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "kehrt zum Altar zurück";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Rückkehr zum Altar";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " Fähigkeitspunkte übrig";
  EVENT_FEEDBACK_BONUS_SPEED = "Resawn Geschwindigkeit Bonus: {0}s";

  // Loading screen and sub-missions.
  LOADING = "Laden";
  LOADING_MISSION_TUTORIAL = "Tutorial";
  LOADING_MISSION_SURVIVAL = "Überleben: Verteidige deine Quelle gegen den Feind";
  LOADING_MISSION_SOURCE = "Quellenkrieg: Zerstöre die Quelle des Feindes";
  LOADING_MISSION_TIMEATTACK = "Zeitangriff: Zerstöre so schnell wie möglich die Quelle des Feindes";
  LOADING_TAPTOCONTINUE = "<Tippe hier um fortzufahren>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- Unbeschädigte Quelle: Lass deine Quelle keinen Schaden erleiden.";
  LOADING_SUBMISSION_INVENCIBILITY = "- Unbesiegbarkeit: Mindestens ein Held darf während des Kampfs nicht sterben.";
  LOADING_SUBMISSION_DOMINANCE = "- Dominanz: Besiege 4x mehr Feinde, als Mitstreiter in deinem Team besiegt wurden.";
  LOADING_SUBMISSION_KEEPTOWERS = "- Verliere keine Türme: Alle verbündeten Türme müssen am Ende noch stehen.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- Ein unbeschädigter Turm: Mindestens ein Turm darf keinen Schaden erleiden.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- Unbeschädigte Türme: Lass deine Türme keinen Schaden erleiden.";
  // Two halves around a number: with 3 between them the line reads "Besiege 3 Mal." The killing
  // spree below is split the same way.
  LOADING_SUBMISSION_KILLHERO1 = "- Besiege Boss: Besiege ";
  LOADING_SUBMISSION_KILLHERO2 = " Mal.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- Amoklauf – ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " Feinde hintereinander besiegt.";
  LOADING_ITEMS_TITLE = "mit diesen Power-ups könntest du deine Leistung verbessern";
}
