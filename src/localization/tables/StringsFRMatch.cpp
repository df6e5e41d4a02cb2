/*
 * Writes the French words a match needs: unit names, end-of-match statistics, event messages, and
 * the loading screen with its side goals. It is one method of plain assignments that returns
 * nothing, so its whole effect is the fields it fills. Several texts are only halves of a
 * sentence, and the spaces at their ends are part of the wording.
 */
#include "localization/tables/StringsFR.h"

void StringsFR::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "Tour";
  MENU_MINION = "Sbire";
  MENU_SOURCE = "Source";

  // Match statistics.
  PM_MINIONS_KILLED = " Sbires tués";
  // The leading space parts the label from a count set in front of it, as in "3 Tours détruites".
  PM_TOWERS_DESTROYED = " Tours détruites";
  PM_HEROES_KILLED = " Héros tués";
  PM_VICTORY_BONUS = "Bonus de victoire";
  PM_PLAY_AGAIN = "Rejouer";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Héros ennemi éliminé : ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Héros allié éliminé : ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "Vous êtes mort.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Tour ennemie détruite.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Tour alliée détruite.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Votre Tour est attaquée.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "Votre Source est attaquée !";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " a gagné un niveau.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "NIVEAU SUPÉRIEUR";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "30 secondes restantes !";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "60 secondes restantes !";
  // This text has a verb but no subject, so a name must stand before it; the player's own version
  // below is complete by itself.
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "retourne à l'Autel";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Retour à l'Autel";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " points de compétence restants";
  EVENT_FEEDBACK_BONUS_SPEED = "Accélération de la vitesse de réapparition: {0}s";

  // Loading screen and sub-missions.
  LOADING = "Chargement";
  LOADING_MISSION_TUTORIAL = "Didacticiel";
  LOADING_MISSION_SURVIVAL = "Survie : défendez votre Source contre l'ennemi";
  LOADING_MISSION_SOURCE = "Guerre des Sources : détruisez la Source ennemie";
  LOADING_MISSION_TIMEATTACK = "Contre-la-montre : foncez détruire la Source ennemie";
  LOADING_TAPTOCONTINUE = "<Touchez pour continuer>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- Source invulnérable : votre Source n'a subi aucun dégât.";
  LOADING_SUBMISSION_INVENCIBILITY = "- Invincibilité : un Héros au moins ne doit pas mourir pendant la partie.";
  // The factor 4 is part of the wording: with 5 losses the goal reads as 20 defeated enemies. A
  // different factor in the game rules needs a new text here.
  LOADING_SUBMISSION_DOMINANCE = "- Domination : terrassez 4 fois plus d'ennemis que vos pertes.";
  LOADING_SUBMISSION_KEEPTOWERS = "- Tours résistantes : toutes les Tours alliées doivent être présentes à la fin.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- La Tour de la résistance : une Tour au moins ne doit subir aucun dégât.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- Les Tours de la résistance : toutes vos Tours ne doivent subir aucun dégât.";
  // The count goes between the two halves: with 3 they read "terrassez le Boss 3 fois.", both
  // spaces coming from the halves themselves.
  LOADING_SUBMISSION_KILLHERO1 = "- Vaincre le Boss : terrassez le Boss ";
  LOADING_SUBMISSION_KILLHERO2 = " fois.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- Tueur en série - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " ennemis vaincus à la suite.";
  LOADING_ITEMS_TITLE = "vous pourriez améliorer vos performances avec ces power-ups";
}
