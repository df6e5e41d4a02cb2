/*
 * Supplies the French names and descriptions of the items, followed by the item limit and two
 * equipment labels. The single method only assigns literals, so the order of the lines has no
 * effect. LoadEquipmentTexts writes out just the spike mail and leaves the other pieces to
 * StringsRecordBuilder, described there as showing their item's texts, so new wording here can
 * reach the equipment as well. Wherever a bonus appears it is typed into the sentence, which means
 * a change to an item's real strength has to be repeated here by hand.
 */
#include "localization/tables/StringsFR.h"

void StringsFR::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "Dague de l'ombre";
  // The descriptions in this first group give no figures. That suits items with several levels,
  // where a single number would be right for one level and wrong for the rest.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "Ces armes insidieuses aident un Héros à approcher sa proie comme à l'abattre";
  ITEM_LIFE_PENDANT_NAME = "Pendentif de vie";
  ITEM_LIFE_PENDANT_DESCRIPTION = "Ce pendentif permet à un Héros de se régénérer sans cesse sur le champ de bataille";
  ITEM_FIRE_STAFF_NAME = "Bâton de feu";
  ITEM_FIRE_STAFF_DESCRIPTION = "Ces bâtons permettent à un Héros d'utiliser ses compétences plus souvent et de lancer de puissantes boules de feu";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "Parchemin de géomancie";
  // Speaks of teleporting to the "Source", the same word the tutorial uses for the main building
  // each side defends. Keeping that term the same in both places lets players recognise the
  // destination.
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "Ces mystérieux parchemins permettent à un héros de se déplacer et de lancer ses sorts plus vite, et de se téléporter jusqu'à sa Source";
  ITEM_NEXUS_SWORD_NAME = "Épée du Nexus";
  ITEM_NEXUS_SWORD_DESCRIPTION = "Les lames les plus tranchantes du multivers donnent à votre Héros l'avantage au combat";
  ITEM_BOOTS_OF_SPEED_NAME = "Bottes de vitesse";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "Indispensables à tout aventurier, ces bottes aident les héros à se déplacer plus vite";
  ITEM_BLOOD_AMULET_NAME = "Amulette de sang";
  ITEM_BLOOD_AMULET_DESCRIPTION = "Porter cette amulette augmente fortement la résistance d'un Héros";
  ITEM_MANY_POINTED_CHARM_NAME = "Talisman à pointes";
  // Promises one more bonus with each improvement, so the text describes growth in the kind of
  // bonus and not just in its size. It would need rewording if the levels only raised the same
  // stat.
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "D'abord utiles pour les compétences, ces talismans accordent au héros un bonus de plus à chaque amélioration";
  ITEM_SILVER_MAIL_NAME = "Cotte d'argent";
  ITEM_SILVER_MAIL_DESCRIPTION = "Une cotte de mailles si légère qu'elle vous fait avancer plus vite";
  ITEM_PLATE_MAIL_NAME = "Armure de plates";
  ITEM_PLATE_MAIL_DESCRIPTION = "L'armure la plus épaisse et la plus solide, qu'aucune fortune ne peut acheter";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "Armure fine";
  // The three armours share one sentence and differ only in the final figure: +2, +4 and +7. The
  // steps are not even, so the last value cannot be worked out by doubling the one before.
  ITEM_FINE_ARMOR_DESCRIPTION = "Rendez votre personnage plus résistant avec une armure plus épaisse ! Vous donne +2 d'armure";
  ITEM_SUPERIOR_ARMOR_NAME = "Armure supérieure";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "Rendez votre personnage plus résistant avec une armure plus épaisse ! Vous donne +4 d'armure";
  ITEM_PERFECT_ARMOR_NAME = "Armure parfaite";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "Rendez votre personnage plus résistant avec une armure plus épaisse ! Vous donne +7 d'armure";
  ITEM_MINOR_HEALING_NAME = "Soin mineur";
  // Healing doubles at each step, from 50 to 100 to 200 hit points. The text compares the potion
  // with walking back to the altar, which is the free way to recover taught in the tutorial.
  ITEM_MINOR_HEALING_DESCRIPTION = "Inutile de retourner à l'Autel quand une seule potion vous rend 50 PV !";
  ITEM_HEALING_NAME = "Soin";
  ITEM_HEALING_DESCRIPTION = "Inutile de retourner à l'Autel quand une seule potion vous rend 100 PV !";
  ITEM_MAJOR_HEALING_NAME = "Soin majeur";
  ITEM_MAJOR_HEALING_DESCRIPTION = "Inutile de retourner à l'Autel quand une seule potion vous rend 200 PV !";
  ITEM_FINE_WEAPON_NAME = "Arme fine";
  // The weapon bonus doubles at each step: 3, 6, then 12. The wrath symbol, mark and emblem
  // further down use the same three figures for nearby allies, so a change to one series should be
  // checked against the other.
  ITEM_FINE_WEAPON_DESCRIPTION = "Frappez plus fort avec une meilleure arme. Vous donne +3 d'Attaque";
  ITEM_SUPERIOR_WEAPON_NAME = "Arme supérieure";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "Frappez plus fort avec une meilleure arme. Vous donne +6 d'Attaque";
  ITEM_PERFECT_WEAPON_NAME = "Arme parfaite";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "Frappez plus fort avec une meilleure arme. Vous donne +12 d'Attaque";
  ITEM_FINE_BOOTS_NAME = "Bottes fines";
  // Boots give +20, +35 and +50, rising by 15 each time. The sentence repeats in all three texts,
  // so a better wording has to be entered three times to keep the set uniform.
  ITEM_FINE_BOOTS_DESCRIPTION = "De meilleures chaussures vous mènent plus vite à destination ! Donne +20 de Mouvement";
  ITEM_SUPERIOR_BOOTS_NAME = "Bottes supérieures";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "De meilleures chaussures vous mènent plus vite à destination ! Donne +35 de Mouvement";
  ITEM_PERFECT_BOOTS_NAME = "Bottes parfaites";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "De meilleures chaussures vous mènent plus vite à destination ! Donne +50 de Mouvement";
  ITEM_MINOR_FOCUS_POTION_NAME = "Potion de concentration mineure";
  // The bonus is named with the same words as the stat label in LoadStatNames, "Recharge des
  // compétences". A higher figure means skills are ready more often, as the first half of the
  // sentence explains, and not a longer wait.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "Utilisez toutes vos compétences bien plus souvent avec +30 de Recharge des compétences";
  ITEM_FOCUS_POTION_NAME = "Potion de concentration";
  ITEM_FOCUS_POTION_DESCRIPTION = "Utilisez toutes vos compétences bien plus souvent avec +55 de Recharge des compétences";
  ITEM_MAJOR_FOCUS_POTION_NAME = "Potion de concentration majeure";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "Utilisez toutes vos compétences bien plus souvent avec +80 de Recharge des compétences";

  // Teleports
  ITEM_TOWNGATE_NAME = "Portail de ville";
  // Leads only to the base, whereas the teleporter below is described as reaching each point of
  // the battlefield. The two texts are the only place in this group where that difference is
  // explained.
  ITEM_TOWNGATE_DESCRIPTION = "Ne perdez plus de temps à retourner à la base. Avec un Portail de ville, elle n'est qu'à un pas";
  ITEM_TELEPORT_ENGINE_NAME = "Téléporteur";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "Chaque point du champ de bataille n'est qu'à un pas quand vous avez un Téléporteur";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "Symbole de prudence";
  // The symbol, mark and emblem are the three steps of the team items, in that order of strength.
  // Caution gives +2, +4 and +7 armour, the same figures as the personal armours above, but the
  // text extends them to all nearby allies.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "Faites avancer votre équipe avec un surcroît de résistance ! Donne +2 d'Armure à tous les alliés proches";
  ITEM_MARK_OF_CAUTION_NAME = "Marque de prudence";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "Faites avancer votre équipe avec un surcroît de résistance ! Donne +4 d'Armure à tous les alliés proches";
  ITEM_EMBLEM_OF_CAUTION_NAME = "Emblème de prudence";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "Faites avancer votre équipe avec un surcroît de résistance ! Donne +7 d'Armure à tous les alliés proches";
  ITEM_SYMBOL_OF_LIFE_NAME = "Symbole de vie";
  // Uses the same steps as the healing potions, 50, 100 and 200 hit points, this time for the
  // team. The range is not stated here, unlike in the caution, wrath and speed texts, which speak
  // of nearby allies.
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "Gardez votre équipe au combat avec 50 PV rendus en un éclair !";
  ITEM_MARK_OF_LIFE_NAME = "Marque de vie";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "Gardez votre équipe au combat avec 100 PV rendus en un éclair !";
  ITEM_EMBLEM_OF_LIFE_NAME = "Emblème de vie";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "Gardez votre équipe au combat avec 200 PV rendus en un éclair !";
  ITEM_SYMBOL_OF_WRATH_NAME = "Symbole de colère";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "Gâchez la journée de l'ennemi avec +3 d'Attaque pour tous les alliés proches";
  ITEM_MARK_OF_WRATH_NAME = "Marque de colère";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "Gâchez la journée de l'ennemi avec +6 d'Attaque pour tous les alliés proches";
  ITEM_EMBLEM_OF_WRATH_NAME = "Emblème de colère";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "Gâchez la journée de l'ennemi avec +12 d'Attaque pour tous les alliés proches";
  ITEM_SYMBOL_OF_SPEED_NAME = "Symbole de vitesse";
  // Matches the three pairs of boots: +20, +35 and +50 movement. The focus series that follows
  // matches the focus potions in the same way with +30, +55 and +80.
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "Emmenez toute l'équipe avec vous en donnant +20 de Mouvement à tous les alliés proches";
  ITEM_MARK_OF_SPEED_NAME = "Marque de vitesse";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "Emmenez toute l'équipe avec vous en donnant +35 de Mouvement à tous les alliés proches";
  ITEM_EMBLEM_OF_SPEED_NAME = "Emblème de vitesse";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "Emmenez toute l'équipe avec vous en donnant +50 de Mouvement à tous les alliés proches";
  ITEM_SYMBOL_OF_FOCUS_NAME = "Symbole de concentration";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "Gardez vos alliés concentrés sur le combat avec +30 de Recharge des compétences";
  ITEM_MARK_OF_FOCUS_NAME = "Marque de concentration";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "Gardez vos alliés concentrés sur le combat avec +55 de Recharge des compétences";
  ITEM_EMBLEM_OF_FOCUS_NAME = "Emblème de concentration";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "Gardez vos alliés concentrés sur le combat avec +80 de Recharge des compétences";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "Potion corrosive";
  // The 64 is the whole damage of the potion, as "au total" says, and not an amount per second.
  // The acid potion doubles both effects, to 128 damage and -4 armour, so the words about the
  // total must stay in both texts.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "Faites fondre vos ennemis avec une potion d'acide ! 64 dégâts au total et -2 d'armure";
  ITEM_ACID_POTION_NAME = "Potion d'acide";
  ITEM_ACID_POTION_DESCRIPTION = "Faites fondre vos ennemis avec une potion d'acide ! 128 dégâts au total et -4 d'armure";
  ITEM_ORB_OF_TREMOR_NAME = "Orbe de secousse";
  // Lists heroes, minions and structures, so buildings are hit as well. The earthquake orb below
  // names the same targets and raises the damage from 30 to 60.
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "Renversez l'ennemi avec 30 dégâts à tous les héros, sbires et structures ennemis";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "Orbe de séisme";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "Renversez l'ennemi avec 60 dégâts à tous les héros, sbires et structures ennemis";
  ITEM_DWARVEN_BOMB_NAME = "Bombe naine";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "Pulvérisez l'adversaire avec 50 dégâts et un effet de recul !";
  ITEM_GIANT_BOMB_NAME = "Bombe géante";
  ITEM_GIANT_BOMB_DESCRIPTION = "Pulvérisez l'adversaire avec 100 dégâts et un effet de recul !";
  ITEM_REPAIR_SPELL_NAME = "Sort de réparation";
  // Applies to structures, not to heroes, although it counts in the same hit points as the healing
  // items. The greater version doubles the amount from 60 to 120.
  ITEM_REPAIR_SPELL_DESCRIPTION = "Tenez votre base en rendant 60 PV à vos structures !";
  ITEM_GREATER_REPAIR_NAME = "Réparation supérieure";
  ITEM_GREATER_REPAIR_DESCRIPTION = "Tenez votre base en rendant 120 PV à vos structures !";
  ITEM_EVERFROST_WAND_NAME = "Baguette de givre éternel";
  // What grows between the two wands is the time enemies are held, 3 seconds here and 5 for the
  // next one. Neither text mentions damage.
  ITEM_EVERFROST_WAND_DESCRIPTION = "Arrêtez net les ennemis pendant 3 secondes avec cette baguette !";
  ITEM_PERMAFROST_WAND_NAME = "Baguette de permafrost";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "Arrêtez net les ennemis pendant 5 secondes avec cette baguette !";
  ITEM_VACUUM_STAFF_NAME = "Bâton d'aspiration";
  // "Jusqu'à" makes the figure an upper limit: an enemy may lose less than 40 hit points. The void
  // staff keeps the same phrase and doubles the limit to 80.
  ITEM_VACUUM_STAFF_DESCRIPTION = "Piégez les ennemis avec ce bâton et infligez-leur jusqu'à 40 PV de dégâts !";
  ITEM_VOID_STAFF_NAME = "Bâton du néant";
  ITEM_VOID_STAFF_DESCRIPTION = "Piégez les ennemis avec ce bâton et infligez-leur jusqu'à 80 PV de dégâts !";

  // Item limit and the header of the level texts
  ITEM_MAX = "3 objets max. par partie";
  // A label for effects that last the whole match, in contrast with the consumable items above,
  // whose texts describe a single use or a short effect.
  STATS_PERMANENT_EQUIPMENT = "Permanent pendant le match";
  MENU_EQUIPMENT = "Équipement";
}
