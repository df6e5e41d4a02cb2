/*
 * Sets the Brazilian Portuguese name and description of the equipment: worn gear first, then
 * healing, teleports, potions, bombs and orbs. The texts are plain literals with no slots, so the
 * amounts in them don't follow the game's values and must be edited by hand when those change.
 */
#include "localization/tables/StringsPT.h"

void StringsPT::LoadEquipmentTexts() {
  EQUIPMENT_BLOOD_AMULET_NAME = "Amuleto de Sangue";
  EQUIPMENT_BLOOD_AMULET_DESCRIPTION = "Usar este Amuleto aumenta muito a resistência de um Herói";
  EQUIPMENT_LIFE_PENDANT_NAME = "Pingente da Vida";
  EQUIPMENT_LIFE_PENDANT_DESCRIPTION = "Este Pingente permite que um Herói se regenere constantemente no campo de batalha";
  EQUIPMENT_SHADOW_DAGGER_NAME = "Adaga das Sombras";
  EQUIPMENT_SHADOW_DAGGER_DESCRIPTION = "Estas armas traiçoeiras ajudam um Herói tanto a se aproximar quanto a abater sua presa";
  EQUIPMENT_NEXUS_SWORD_NAME = "Espada do Nexus";
  EQUIPMENT_NEXUS_SWORD_DESCRIPTION = "As lâminas mais afiadas do multiverso dão ao seu Herói vantagem na batalha";
  EQUIPMENT_BOOTS_OF_SPEED_NAME = "Botas da Velocidade";
  EQUIPMENT_BOOTS_OF_SPEED_DESCRIPTION = "Indispensáveis para o aventureiro, estas botas ajudam os heróis a se mover mais rápido";
  EQUIPMENT_SCROLL_OF_GEOMANCY_NAME = "Pergaminho de Geomancia";
  EQUIPMENT_SCROLL_OF_GEOMANCY_DESCRIPTION = "Estes pergaminhos misteriosos permitem que um herói se mova e lance feitiços mais rápido, e que se teleporte para sua Fonte";
  EQUIPMENT_MANY_POINTED_CHARM_NAME = "Amuleto de Muitas Pontas";
  EQUIPMENT_MANY_POINTED_CHARM_DESCRIPTION = "De início úteis para usar Habilidades, estes amuletos dão ao herói um bônus a mais a cada melhoria";
  EQUIPMENT_STAFF_OF_FIRE_NAME = "Cajado de Fogo";
  EQUIPMENT_STAFF_OF_FIRE_DESCRIPTION = "Estes Cajados permitem que um Herói use Habilidades com mais frequência e também lançam poderosas bolas de fogo";
  EQUIPMENT_SILVER_MAIL_NAME = "Cota de Prata";
  EQUIPMENT_SILVER_MAIL_DESCRIPTION = "Uma Cota de Malha tão leve que faz você se mover mais rápido";
  EQUIPMENT_SPIKE_MAIL_NAME = "Cota de Espinhos";
  EQUIPMENT_SPIKE_MAIL_DESCRIPTION = "Quando sua arma não basta, vista isto para deixar o dia do inimigo ainda pior";
  EQUIPMENT_PLATE_MAIL_NAME = "Armadura de Placas";
  EQUIPMENT_PLATE_MAIL_DESCRIPTION = "A armadura mais grossa e resistente que o dinheiro não pode comprar";
  EQUIPMENT_MINOR_HEALING_NAME = "Cura Menor";
  // Same 10 seconds as the stronger version below: 30 HP here is 3 per second, 80 HP there is 8.
  EQUIPMENT_MINOR_HEALING_DESCRIPTION = "Cura 30 HP em 10 segundos";
  EQUIPMENT_HEALING_NAME = "Cura";
  EQUIPMENT_HEALING_DESCRIPTION = "Cura 80 HP em 10 segundos";
  EQUIPMENT_TOWNGATE_NAME = "Portal da Cidade";
  // LoadStatNames uses this same sentence for SKILL_EFFECT_TELEPORT_BASE, and the next item's
  // sentence for SKILL_EFFECT_TELEPORT_RANGE, so reword both places together.
  EQUIPMENT_TOWNGATE_DESCRIPTION = "Teleporta seu herói para sua base";
  EQUIPMENT_TELEPORT_ENGINE_NAME = "Máquina de Teleporte";
  EQUIPMENT_TELEPORT_ENGINE_DESCRIPTION = "Teleporta seu herói para qualquer lugar ao alcance";
  EQUIPMENT_CORROSIVE_POTION_NAME = "Poção Corrosiva";
  // The acid potion doubles both figures: 30 damage and 2 armour here, 60 and 4 there. The damage
  // is a total spread over time, not a rate.
  EQUIPMENT_CORROSIVE_POTION_DESCRIPTION = "Causa 30 de dano ao longo do tempo e reduz a Armadura em 2, numa área";
  EQUIPMENT_ACID_POTION_NAME = "Poção Ácida";
  EQUIPMENT_ACID_POTION_DESCRIPTION = "Causa 60 de dano ao longo do tempo e reduz a Armadura em 4, numa área";
  EQUIPMENT_DWARVEN_BOMB_NAME = "Bomba Anã";
  // Both bombs push enemies to the edge of the area; the giant one differs in damage alone, 60
  // against 20.
  EQUIPMENT_DWARVEN_BOMB_DESCRIPTION = "Causa 20 de dano e lança os inimigos para a borda da área";
  EQUIPMENT_GIANT_BOMB_NAME = "Bomba Gigante";
  EQUIPMENT_GIANT_BOMB_DESCRIPTION = "Causa 60 de dano e lança os inimigos para a borda da área";
  EQUIPMENT_ORB_OF_TREMOR_NAME = "Orbe do Tremor";
  // The figure is the total over 5 seconds: 10 means 2 per second, and the earthquake's 30 means
  // 6. Buildings are hit too, which the text has to say.
  EQUIPMENT_ORB_OF_TREMOR_DESCRIPTION = "Causa 10 de dano a todos os inimigos, até construções, em 5 segundos";
  EQUIPMENT_ORB_OF_EARTHQUAKE_NAME = "Orbe do Terremoto";
  EQUIPMENT_ORB_OF_EARTHQUAKE_DESCRIPTION = "Causa 30 de dano a todos os inimigos, até construções, em 5 segundos";
}
