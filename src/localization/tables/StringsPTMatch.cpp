/*
 * Sets the Portuguese texts seen while a match loads, runs and is summed up. Several are only
 * pieces of a sentence, with a space left at one edge for a number or name, so trimming them would
 * run words together.
 */
#include "localization/tables/StringsPT.h"

void StringsPT::LoadMatchTexts() {
  // Unit words.
  MENU_TOWER = "Torre";
  // "Soldado" is also the word in the kill statistics and several item descriptions, so a new term
  // must be changed there too.
  MENU_MINION = "Soldado";
  MENU_SOURCE = "Fonte";

  // Match statistics.
  PM_MINIONS_KILLED = " Soldados Mortos";
  // The leading space separates the label from a count placed before it: "3" plus this text gives
  // "3 Torres Destruídas".
  PM_TOWERS_DESTROYED = " Torres Destruídas";
  PM_HEROES_KILLED = " Heróis Mortos";
  PM_VICTORY_BONUS = "Bônus de vitória";
  PM_PLAY_AGAIN = "Jogar Novamente";

  // In-match event feedback.
  EVENT_FEEDBACK_ENEMY_HERO_KILLED = "Herói inimigo abatido: ";
  // Ends in a colon and a space so that a hero's name can follow directly.
  EVENT_FEEDBACK_ALLY_HERO_KILLED = "Herói aliado caiu: ";
  EVENT_FEEDBACK_SELECTED_HERO_KILLED = "Você morreu.";
  EVENT_FEEDBACK_ENEMY_TOWER_DESTROYED = "Torre inimiga destruída.";
  EVENT_FEEDBACK_ALLY_TOWER_DESTROYED = "Torre aliada destruída.";
  EVENT_FEEDBACK_ALLY_TOWER_UNDER_ATTACK = "Sua Torre está sob ataque.";
  EVENT_FEEDBACK_ALLY_SOURCE_UNDER_ATTACK = "Sua Fonte está sob ataque!";
  // Works the other way round: the name comes first and the leading space divides it from the
  // verb.
  EVENT_FEEDBACK_ALLY_HERO_LEVEL_UP = " subiu de Nível.";
  EVENT_FEEDBACK_SELECTED_HERO_LEVEL_UP = "SUBIU DE NÍVEL";
  EVENT_FEEDBACK_TIME_RUNNING_OUT = "Faltam 30 segundos!";
  // The seconds are fixed in the text, so the 30 and 60 second warnings need separate fields.
  EVENT_FEEDBACK_TIME_RUNNING_OUT_60 = "Faltam 60 segundos!";
  EVENT_FEEDBACK_RETURN_TO_ALTAR = "está voltando ao Altar";
  EVENT_FEEDBACK_RETURN_TO_ALTAR_PLAYER = "Voltando ao Altar";
  EVENT_FEEDBACK_INCREASE_SKILL_LEVEL = " Pontos de Habilidade Restantes";
  EVENT_FEEDBACK_BONUS_SPEED = "Bônus de velocidade de ressurgimento: {0}s";

  // Loading screen and sub-missions.
  LOADING = "Carregando";
  LOADING_MISSION_TUTORIAL = "Tutorial";
  LOADING_MISSION_SURVIVAL = "Sobrevivência: Defenda sua Fonte do inimigo";
  LOADING_MISSION_SOURCE = "Guerra das Fontes: Destrua a Fonte do inimigo";
  LOADING_MISSION_TIMEATTACK = "Contra o Tempo: Corra para destruir a fonte do inimigo";
  LOADING_TAPTOCONTINUE = "<Toque para continuar>";
  LOADING_SUBMISSION_SOURCENODAMAGE = "- Fonte Intacta: Não sofra dano na sua Fonte.";
  LOADING_SUBMISSION_INVENCIBILITY = "- Invencibilidade: Pelo menos um herói não pode morrer durante a partida.";
  // The 4x ratio is plain wording and must be kept in step with the actual goal by hand.
  LOADING_SUBMISSION_DOMINANCE = "- Domínio: Derrote 4x mais inimigos do que você é derrotado.";
  LOADING_SUBMISSION_KEEPTOWERS = "- Não perca torres: Todas as torres aliadas devem continuar de pé no final.";
  LOADING_SUBMISSION_ONETOWERNODAMAGE = "- Uma Torre Intacta: Pelo menos uma torre não pode sofrer dano.";
  LOADING_SUBMISSION_ALLTOWERSNODAMAGE = "- Torres Intactas: Não sofra dano em nenhuma torre.";
  LOADING_SUBMISSION_KILLHERO1 = "- Derrote o Chefe: Derrote ";
  // Second half of a split sentence: with a value of 3 before it, the end reads "3 vezes."
  LOADING_SUBMISSION_KILLHERO2 = " vezes.";
  LOADING_SUBMISSION_KILLINGSPREE1 = "- Matança - ";
  // Joined to the first half and a count of 10, this gives "- Matança - 10 inimigos derrotados em
  // sequência."
  LOADING_SUBMISSION_KILLINGSPREE2 = " inimigos derrotados em sequência.";
  LOADING_ITEMS_TITLE = "você pode melhorar seu desempenho com estes power-ups";
}
