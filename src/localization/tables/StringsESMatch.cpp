/*
 * Fills the Spanish texts seen during a match and on its loading screen. Many are fragments to be
 * joined with a name or number, so their leading and trailing spaces are part of the value and
 * must survive editing.
 */
#include "localization/tables/StringsES.h"

// Assigns plain literals and reads no other field, so its lines may be reordered freely.
void StringsES::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "Torre";
  MENU_MINION = "Minion";
  MENU_SOURCE = "Fuente";

  // Match statistics.
  PM_MINIONS_KILLED = " Soldados muertos";
  PM_TOWERS_DESTROYED = " Torres destruidas";
  PM_HEROES_KILLED = " Héroes muertos";
  PM_VICTORY_BONUS = "Bonus de victoria";
  PM_PLAY_AGAIN = "Jugar de Nuevo";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Héroe enemigo abatido: ";
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Ha caído un héroe aliado: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "Has muerto.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Torre enemiga destruida.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Torre aliada destruida.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Tu Torre está siendo atacada.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "¡Tu Fuente está siendo atacada!";
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " ha subido de Nivel.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "SUBES DE NIVEL";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "¡Quedan 30 segundos!";
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "¡Quedan 60 segundos!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "está volviendo al Altar";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Volviendo al Altar";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " Puntos de Habilidad Restantes";
  // {0} takes the seconds, and the "s" follows without a space: 5 gives "5s".
  EVENT_FEEDBACK_BONUS_SPEED = "Bonus de velocidad de resurgimiento: {0}s";

  // Loading screen and sub-missions.
  LOADING = "Cargando";
  LOADING_MISSION_TUTORIAL = "Tutorial";
  LOADING_MISSION_SURVIVAL = "Supervivencia: Defiende tu Fuente del enemigo";
  LOADING_MISSION_SOURCE = "Guerra de Fuentes: Destruye la Fuente del enemigo";
  LOADING_MISSION_TIMEATTACK = "Contrarreloj: Date prisa en destruir la fuente del enemigo";
  LOADING_TAPTOCONTINUE = "<Toca para continuar>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- Fuente Intacta: Tu Fuente no debe sufrir daño.";
  LOADING_SUBMISSION_INVENCIBILITY = "- Invencibilidad: Al menos un héroe no debe morir durante la partida.";
  // The factor 4 is fixed in the sentence: 2 defeats call for 8 kills.
  LOADING_SUBMISSION_DOMINANCE = "- Dominio: Derrota a 4 veces más enemigos de las veces que te derrotan.";
  LOADING_SUBMISSION_KEEPTOWERS = "- Sin perder torres: Todas las torres aliadas deben seguir en pie al final.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- Una Torre Intacta: Al menos una torre no debe sufrir daño.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- Torres Intactas: Ninguna torre debe sufrir daño.";
  // The name and count go between this half and the next, which supplies the space before "veces".
  LOADING_SUBMISSION_KILLHERO1 = "- Derrota al Jefe: Derrota a ";
  LOADING_SUBMISSION_KILLHERO2 = " veces.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- Racha de Muertes - ";
  LOADING_SUBMISSION_KILLINGSPREE2 = " enemigos derrotados seguidos.";
  LOADING_ITEMS_TITLE = "podrías mejorar tu rendimiento con estos power-ups";
}
