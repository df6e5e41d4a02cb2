/*
 * Holds the Portuguese names and descriptions of the match items as plain assignments to string
 * fields. Nothing is read from item data, so an effect size quoted in a text, such as +2 de
 * armadura, is typed in by hand. Personal items and their team-wide counterparts repeat the same
 * figures in separate sentences. A change in balance therefore means editing the texts of both
 * families.
 */
#include "localization/tables/StringsPT.h"

// Takes no input and has no branches, and no assignment reads another field, so the order of the
// lines is free and calling it again just writes the same texts. Each item has a _NAME and a
// _DESCRIPTION field, and a new item needs both. The literals contain accented letters directly,
// so the file encoding and the one the compiler assumes must agree, or words such as "traiçoeiras"
// come out garbled.
void StringsPT::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "Adaga das Sombras";
  // Descriptions in this first group quote no figures. One sentence has to suit an item at each of
  // its levels, so a number here would be right for one level at most.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "Estas armas traiçoeiras ajudam um Herói tanto a se aproximar quanto a abater sua presa";
  ITEM_LIFE_PENDANT_NAME = "Pingente da Vida";
  ITEM_LIFE_PENDANT_DESCRIPTION = "Este Pingente permite que um Herói se regenere constantemente no campo de batalha";
  ITEM_FIRE_STAFF_NAME = "Fire Staff";
  ITEM_FIRE_STAFF_DESCRIPTION = "Estes Cajados permitem que um Herói use Habilidades com mais frequência e também lançam poderosas bolas de fogo";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "Pergaminho de Geomancia";
  // Names two effects: faster movement and casting, and a teleport to the Fonte. That is the word
  // MENU_SOURCE uses, so a new translation of the term has to reach this sentence too.
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "Estes pergaminhos misteriosos permitem que um herói se mova e lance feitiços mais rápido, e que se teleporte para sua Fonte";
  ITEM_NEXUS_SWORD_NAME = "Espada do Nexus";
  ITEM_NEXUS_SWORD_DESCRIPTION = "As lâminas mais afiadas do multiverso dão ao seu Herói vantagem na batalha";
  ITEM_BOOTS_OF_SPEED_NAME = "Botas da Velocidade";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "Indispensáveis para o aventureiro, estas botas ajudam os heróis a se mover mais rápido";
  ITEM_BLOOD_AMULET_NAME = "Amuleto de Sangue";
  ITEM_BLOOD_AMULET_DESCRIPTION = "Usar este Amuleto aumenta muito a resistência de um Herói";
  ITEM_MANY_POINTED_CHARM_NAME = "Amuleto de Muitas Pontas";
  // Speaks of an extra bonus with each upgrade without saying which, so the sentence holds
  // whatever the level.
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "De início úteis para usar Habilidades, estes amuletos dão ao herói um bônus a mais a cada melhoria";
  ITEM_SILVER_MAIL_NAME = "Cota de Prata";
  ITEM_SILVER_MAIL_DESCRIPTION = "Uma Cota de Malha tão leve que faz você se mover mais rápido";
  ITEM_PLATE_MAIL_NAME = "Armadura de Placas";
  ITEM_PLATE_MAIL_DESCRIPTION = "A armadura mais grossa e resistente que o dinheiro não pode comprar";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "Armadura Boa";
  // The three armor texts share one sentence and differ only in the bonus: +2, +4 and +7. Reword
  // all three together so the tiers still read as one family.
  ITEM_FINE_ARMOR_DESCRIPTION = "Deixe seu personagem mais resistente com uma armadura mais grossa! Concede +2 de armadura";
  ITEM_SUPERIOR_ARMOR_NAME = "Armadura Superior";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "Deixe seu personagem mais resistente com uma armadura mais grossa! Concede +4 de armadura";
  ITEM_PERFECT_ARMOR_NAME = "Armadura Perfeita";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "Deixe seu personagem mais resistente com uma armadura mais grossa! Concede +7 de armadura";
  ITEM_MINOR_HEALING_NAME = "Cura Menor";
  // Healing doubles from tier to tier: 50, 100, then 200 HP. The sentence also mentions the Altar,
  // the same word the match texts use for the place a hero returns to.
  ITEM_MINOR_HEALING_DESCRIPTION = "Não precisa do Altar quando você pode recuperar 50 HP com uma só poção!";
  ITEM_HEALING_NAME = "Cura";
  ITEM_HEALING_DESCRIPTION = "Não precisa do Altar quando você pode recuperar 100 HP com uma só poção!";
  ITEM_MAJOR_HEALING_NAME = "Cura Maior";
  ITEM_MAJOR_HEALING_DESCRIPTION = "Não precisa do Altar quando você pode recuperar 200 HP com uma só poção!";
  ITEM_FINE_WEAPON_NAME = "Arma Boa";
  // Attack bonuses run +3, +6, +12, doubling at each tier, unlike the armor steps of +2, +4, +7.
  ITEM_FINE_WEAPON_DESCRIPTION = "Bata mais forte com uma arma melhor. Concede +3 de Ataque";
  ITEM_SUPERIOR_WEAPON_NAME = "Arma Superior";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "Bata mais forte com uma arma melhor. Concede +6 de Ataque";
  ITEM_PERFECT_WEAPON_NAME = "Arma Perfeita";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "Bata mais forte com uma arma melhor. Concede +12 de Ataque";
  ITEM_FINE_BOOTS_NAME = "Botas Boas";
  // Movement bonuses rise by 15 each tier: 20, 35, 50.
  ITEM_FINE_BOOTS_DESCRIPTION = "Calçados melhores levam você mais rápido! Concede +20 de Movimento";
  ITEM_SUPERIOR_BOOTS_NAME = "Botas Superiores";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "Calçados melhores levam você mais rápido! Concede +35 de Movimento";
  ITEM_PERFECT_BOOTS_NAME = "Botas Perfeitas";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "Calçados melhores levam você mais rápido! Concede +50 de Movimento";
  ITEM_MINOR_FOCUS_POTION_NAME = "Poção de Foco Menor";
  // Cooldown figures rise by 25 each tier: 30, 55, 80. They are written as bare points without a
  // percent sign, so keep them that way unless the meaning of the stat changes.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "Use todas as suas habilidades com muito mais frequência com +30 de Recarga";
  ITEM_FOCUS_POTION_NAME = "Poção de foco";
  ITEM_FOCUS_POTION_DESCRIPTION = "Use todas as suas habilidades com muito mais frequência com +55 de Recarga";
  ITEM_MAJOR_FOCUS_POTION_NAME = "Poção de Foco Maior";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "Use todas as suas habilidades com muito mais frequência com +80 de Recarga";

  // Teleports
  ITEM_TOWNGATE_NAME = "Portal da Cidade";
  // Describes a one-way trip back to base, while the teleport engine below offers any point of the
  // battlefield. Keep that difference clear when rewording, since it is what tells the two items
  // apart.
  ITEM_TOWNGATE_DESCRIPTION = "Não perca tempo voltando à base. Com um Portal da Cidade, ela está a um passo";
  ITEM_TELEPORT_ENGINE_NAME = "Máquina de Teleporte";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "Qualquer ponto do campo de batalha fica a um passo quando você tem uma Máquina de Teleporte";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "Símbolo da Cautela";
  // Starts the team versions, whose tiers are called Símbolo, Marca and Emblema instead of Boa,
  // Superior and Perfeita. The figures match the single-hero armor: +2, +4, +7 here as there, so a
  // change to one set should be checked against the other.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "Leve seu time adiante com uma resistência extra! Concede +2 de Armadura a todos por perto";
  ITEM_MARK_OF_CAUTION_NAME = "Marca da Cautela";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "Leve seu time adiante com uma resistência extra! Concede +4 de Armadura a todos por perto";
  ITEM_EMBLEM_OF_CAUTION_NAME = "Emblema da Cautela";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "Leve seu time adiante com uma resistência extra! Concede +7 de Armadura a todos por perto";
  ITEM_SYMBOL_OF_LIFE_NAME = "Símbolo da Vida";
  // Same 50, 100 and 200 HP as the three healing potions, but addressed to the whole team. The
  // text gives no range, whereas the caution, wrath and speed texts say "por perto".
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "Mantenha seu time na luta com 50 HP rápidos!";
  ITEM_MARK_OF_LIFE_NAME = "Marca da Vida";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "Mantenha seu time na luta com 100 HP rápidos!";
  ITEM_EMBLEM_OF_LIFE_NAME = "Emblema da Vida";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "Mantenha seu time na luta com 200 HP rápidos!";
  ITEM_SYMBOL_OF_WRATH_NAME = "Símbolo da Ira";
  // Repeats the weapon series of +3, +6 and +12 for nearby allies.
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "Estrague o dia do inimigo com +3 de Ataque para todos os aliados por perto";
  ITEM_MARK_OF_WRATH_NAME = "Marca da Ira";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "Estrague o dia do inimigo com +6 de Ataque para todos os aliados por perto";
  ITEM_EMBLEM_OF_WRATH_NAME = "Emblema da Ira";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "Estrague o dia do inimigo com +12 de Ataque para todos os aliados por perto";
  ITEM_SYMBOL_OF_SPEED_NAME = "Símbolo da Velocidade";
  // Repeats the boots series of +20, +35 and +50 for nearby allies.
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "Leve o time inteiro com você concedendo +20 de Movimento a todos os aliados por perto";
  ITEM_MARK_OF_SPEED_NAME = "Marca da Velocidade";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "Leve o time inteiro com você concedendo +35 de Movimento a todos os aliados por perto";
  ITEM_EMBLEM_OF_SPEED_NAME = "Emblema da Velocidade";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "Leve o time inteiro com você concedendo +50 de Movimento a todos os aliados por perto";
  ITEM_SYMBOL_OF_FOCUS_NAME = "Símbolo do Foco";
  // Repeats the focus potion series of +30, +55 and +80. Like the life texts, it names allies
  // without limiting them to those nearby.
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "Mantenha seus aliados focados na luta com +30 de Recarga";
  ITEM_MARK_OF_FOCUS_NAME = "Marca do Foco";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "Mantenha seus aliados focados na luta com +55 de Recarga";
  ITEM_EMBLEM_OF_FOCUS_NAME = "Emblema do Foco";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "Mantenha seus aliados focados na luta com +80 de Recarga";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "Poção Corrosiva";
  // From here the items come in pairs instead of threes. The stronger potion doubles both effects,
  // from 64 damage and -2 armor to 128 and -4, and the text calls the damage a total, not an
  // amount per hit or per second.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "Derreta seus inimigos com uma poção ácida! 64 de dano total e -2 de armadura";
  ITEM_ACID_POTION_NAME = "Poção Ácida";
  ITEM_ACID_POTION_DESCRIPTION = "Derreta seus inimigos com uma poção ácida! 128 de dano total e -4 de armadura";
  ITEM_ORB_OF_TREMOR_NAME = "Orbe do Tremor";
  // Lists heroes, soldiers and buildings as targets; the second orb doubles the damage from 30 to
  // 60 with the same targets.
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "Derrube o inimigo com 30 de dano a todos os heróis, soldados e construções inimigos";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "Orbe do Terremoto";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "Derrube o inimigo com 60 de dano a todos os heróis, soldados e construções inimigos";
  ITEM_DWARVEN_BOMB_NAME = "Bomba Anã";
  // Damage doubles from 50 to 100 in the larger bomb, while the push is mentioned without a
  // strength in both texts.
  ITEM_DWARVEN_BOMB_DESCRIPTION = "Exploda a oposição com 50 de dano e um empurrão!";
  ITEM_GIANT_BOMB_NAME = "Bomba Gigante";
  ITEM_GIANT_BOMB_DESCRIPTION = "Exploda a oposição com 100 de dano e um empurrão!";
  ITEM_REPAIR_SPELL_NAME = "Feitiço de Reparo";
  ITEM_REPAIR_SPELL_DESCRIPTION = "Segure sua base restaurando 60 HP das suas construções!";
  ITEM_GREATER_REPAIR_NAME = "Reparo Maior";
  ITEM_GREATER_REPAIR_DESCRIPTION = "Segure sua base restaurando 120 HP das suas construções!";
  ITEM_EVERFROST_WAND_NAME = "Varinha do Gelo Eterno";
  // The figure is a duration, going from 3 to 5 seconds, so this pair does not follow the doubling
  // seen in its neighbours.
  ITEM_EVERFROST_WAND_DESCRIPTION = "Congele os inimigos onde estão por 3 segundos com esta varinha!";
  ITEM_PERMAFROST_WAND_NAME = "Varinha do Permagelo";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "Congele os inimigos onde estão por 5 segundos com esta varinha!";
  ITEM_VACUUM_STAFF_NAME = "Cajado do Vácuo";
  // "Até" makes 40 and 80 HP upper limits, not fixed damage, so keep that word when rewording.
  ITEM_VACUUM_STAFF_DESCRIPTION = "Prenda os inimigos com este cajado e cause até 40 HP de dano!";
  ITEM_VOID_STAFF_NAME = "Cajado do Vazio";
  ITEM_VOID_STAFF_DESCRIPTION = "Prenda os inimigos com este cajado e cause até 80 HP de dano!";

  // Item limit and the header of the level texts
  ITEM_MAX = "Máx. de 3 itens por partida";
  // A standalone heading with no placeholder, so no number or name has to be joined to it.
  STATS_PERMANENT_EQUIPMENT = "Permanente durante a partida";
  MENU_EQUIPMENT = "Equipamento";
}
