/*
 * Fills the German item texts of StringsDE in one method: a name and a description for each item,
 * then a few general labels. Many items come in strengths that share one sentence and differ only
 * in the number, and the items for a single hero have team versions with the same figures. Those
 * figures are plain text, so a balance change has to be carried into each affected sentence by
 * hand. The statements do not depend on each other, and their order matters only to the reader.
 */
#include "localization/tables/StringsDE.h"

// Running this again only stores the same literals once more, since no statement appends to or
// reads a field. A new item needs both its name and its description set here; nothing checks that
// the pair is complete.
void StringsDE::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "Schattendolch";
  // The descriptions in this first group contain no figures and speak only of what the item helps
  // with. Changed values therefore leave them valid, but a changed kind of bonus does not.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "Diese heimtückischen Waffen helfen einem Helden, sich seiner Beute zu nähern und sie zu erlegen.";
  ITEM_LIFE_PENDANT_NAME = "Lebensanhänger";
  ITEM_LIFE_PENDANT_DESCRIPTION = "Dieser Anhänger lässt einen Helden auf dem Schlachtfeld ständig regenerieren.";
  ITEM_FIRE_STAFF_NAME = "Feuerstab";
  ITEM_FIRE_STAFF_DESCRIPTION = "Mit diesen Stäben setzt ein Held seine Fähigkeiten öfter ein und schleudert mächtige Feuerbälle.";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "Schriftrolle der Geomantie";
  // "Quelle" is the same word the match texts use for the structure a team defends. Keep the terms
  // equal, or the player will not know where the teleport leads.
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "Diese geheimnisvollen Schriftrollen lassen einen Helden schneller laufen und zaubern und sich zu seiner Quelle teleportieren.";
  ITEM_NEXUS_SWORD_NAME = "Nexusschwert";
  ITEM_NEXUS_SWORD_DESCRIPTION = "Die schärfsten Klingen des Multiversums verschaffen deinem Helden einen Vorteil im Kampf.";
  ITEM_BOOTS_OF_SPEED_NAME = "Stiefel der Geschwindigkeit";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "Diese Stiefel gehören zur Grundausstattung jedes Abenteurers und lassen Helden schneller laufen.";
  ITEM_BLOOD_AMULET_NAME = "Blutamulett";
  ITEM_BLOOD_AMULET_DESCRIPTION = "Dieses Amulett macht einen Helden deutlich widerstandsfähiger.";
  ITEM_MANY_POINTED_CHARM_NAME = "Vielzackiger Talisman";
  // The text promises help with skills first and a further bonus with each upgrade, so it depends
  // on the order in which the levels hand out their bonuses.
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "Diese Talismane helfen zuerst bei den Fähigkeiten und geben dem Helden mit jeder Verbesserung einen weiteren Bonus.";
  ITEM_SILVER_MAIL_NAME = "Silberkettenhemd";
  ITEM_SILVER_MAIL_DESCRIPTION = "Ein Kettenhemd, so leicht, dass du damit sogar schneller läufst.";
  ITEM_PLATE_MAIL_NAME = "Plattenrüstung";
  ITEM_PLATE_MAIL_DESCRIPTION = "Die dickste und härteste Rüstung, die man für kein Geld der Welt kaufen kann.";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "Feine Rüstung";
  // The armor steps are uneven: +2, +4 and +7. Do not work out the third value by doubling; the
  // team items of caution repeat the same three figures.
  ITEM_FINE_ARMOR_DESCRIPTION = "Mach deine Spielfigur mit einer dickeren Rüstung zäher! Sie gibt dir +2 Rüstung.";
  ITEM_SUPERIOR_ARMOR_NAME = "Überlegene Rüstung";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "Mach deine Spielfigur mit einer dickeren Rüstung zäher! Sie gibt dir +4 Rüstung.";
  ITEM_PERFECT_ARMOR_NAME = "Perfekte Rüstung";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "Mach deine Spielfigur mit einer dickeren Rüstung zäher! Sie gibt dir +7 Rüstung.";
  ITEM_MINOR_HEALING_NAME = "Kleine Heilung";
  // Healing doubles from step to step: 50, 100, 200 TP. The sentence is otherwise the same in the
  // three potions, so a rewording has to be made three times.
  ITEM_MINOR_HEALING_DESCRIPTION = "Wozu zum Altar, wenn ein einziger Trank dir 50 TP zurückgibt!";
  ITEM_HEALING_NAME = "Heilung";
  ITEM_HEALING_DESCRIPTION = "Wozu zum Altar, wenn ein einziger Trank dir 100 TP zurückgibt!";
  ITEM_MAJOR_HEALING_NAME = "Große Heilung";
  ITEM_MAJOR_HEALING_DESCRIPTION = "Wozu zum Altar, wenn ein einziger Trank dir 200 TP zurückgibt!";
  ITEM_FINE_WEAPON_NAME = "Feine Waffe";
  // Attack doubles as well: +3, +6, +12. The items of wrath give the same amounts to allies
  // nearby.
  ITEM_FINE_WEAPON_DESCRIPTION = "Schlag mit einer besseren Waffe härter zu. Sie gibt dir +3 Angriff.";
  ITEM_SUPERIOR_WEAPON_NAME = "Überlegene Waffe";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "Schlag mit einer besseren Waffe härter zu. Sie gibt dir +6 Angriff.";
  ITEM_PERFECT_WEAPON_NAME = "Perfekte Waffe";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "Schlag mit einer besseren Waffe härter zu. Sie gibt dir +12 Angriff.";
  ITEM_FINE_BOOTS_NAME = "Feine Stiefel";
  // Movement rises by a fixed 15 per step: 20, 35, 50. The items of speed use the same row.
  ITEM_FINE_BOOTS_DESCRIPTION = "Mit besserem Schuhwerk bist du schneller am Ziel! Gibt +20 Bewegung.";
  ITEM_SUPERIOR_BOOTS_NAME = "Überlegene Stiefel";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "Mit besserem Schuhwerk bist du schneller am Ziel! Gibt +35 Bewegung.";
  ITEM_PERFECT_BOOTS_NAME = "Perfekte Stiefel";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "Mit besserem Schuhwerk bist du schneller am Ziel! Gibt +50 Bewegung.";
  ITEM_MINOR_FOCUS_POTION_NAME = "Kleiner Fokustrank";
  // The plus sign marks a gain: more of this stat means skills are ready sooner, not later. The
  // steps are 25 apart: 30, 55, 80.
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "Setze all deine Fähigkeiten viel öfter ein, mit +30 Fähigkeiten-Abklingzeit.";
  ITEM_FOCUS_POTION_NAME = "Fokustrank";
  ITEM_FOCUS_POTION_DESCRIPTION = "Setze all deine Fähigkeiten viel öfter ein, mit +55 Fähigkeiten-Abklingzeit.";
  ITEM_MAJOR_FOCUS_POTION_NAME = "Großer Fokustrank";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "Setze all deine Fähigkeiten viel öfter ein, mit +80 Fähigkeiten-Abklingzeit.";

  // Teleports
  ITEM_TOWNGATE_NAME = "Stadttor";
  // The destination is the base, whereas the Teleportmaschine below reaches any place on the
  // battlefield. That difference is the only thing telling the two items apart in the texts.
  ITEM_TOWNGATE_DESCRIPTION = "Verschwende keine Zeit mit dem Rückweg zur Basis. Mit einem Stadttor ist sie nur einen Schritt entfernt.";
  ITEM_TELEPORT_ENGINE_NAME = "Teleportmaschine";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "Mit einer Teleportmaschine ist jeder Ort auf dem Schlachtfeld nur einen Schritt entfernt.";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "Symbol der Vorsicht";
  // From here on the single-hero items return as team versions, in the same order: armor, healing,
  // attack, movement, skill cooldown. Symbol, Zeichen and Emblem are the rising steps and match
  // Fein, Überlegen and Perfekt, so this +2 belongs with Feine Rüstung. When one side changes,
  // compare the other.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "Bring dein Team mit zusätzlicher Zähigkeit voran! Gibt allen Verbündeten in der Nähe +2 Rüstung.";
  ITEM_MARK_OF_CAUTION_NAME = "Zeichen der Vorsicht";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "Bring dein Team mit zusätzlicher Zähigkeit voran! Gibt allen Verbündeten in der Nähe +4 Rüstung.";
  ITEM_EMBLEM_OF_CAUTION_NAME = "Emblem der Vorsicht";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "Bring dein Team mit zusätzlicher Zähigkeit voran! Gibt allen Verbündeten in der Nähe +7 Rüstung.";
  ITEM_SYMBOL_OF_LIFE_NAME = "Symbol des Lebens";
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "Halte dein Team mit schnellen 50 TP im Kampf!";
  ITEM_MARK_OF_LIFE_NAME = "Zeichen des Lebens";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "Halte dein Team mit schnellen 100 TP im Kampf!";
  ITEM_EMBLEM_OF_LIFE_NAME = "Emblem des Lebens";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "Halte dein Team mit schnellen 200 TP im Kampf!";
  ITEM_SYMBOL_OF_WRATH_NAME = "Symbol des Zorns";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "Verdirb deinem Feind den Tag mit +3 Angriff für alle Verbündeten in der Nähe.";
  ITEM_MARK_OF_WRATH_NAME = "Zeichen des Zorns";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "Verdirb deinem Feind den Tag mit +6 Angriff für alle Verbündeten in der Nähe.";
  ITEM_EMBLEM_OF_WRATH_NAME = "Emblem des Zorns";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "Verdirb deinem Feind den Tag mit +12 Angriff für alle Verbündeten in der Nähe.";
  // "Symbol" is cut to "S." here and "Emblem" to "E." two items further on, while the step between
  // them is written out. The initials are what keeps the two names distinct.
  ITEM_SYMBOL_OF_SPEED_NAME = "S. der Geschwindigkeit";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "Nimm das ganze Team mit und gib allen Verbündeten in der Nähe +20 Bewegung.";
  ITEM_MARK_OF_SPEED_NAME = "Zeichen der Geschwindigkeit";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "Nimm das ganze Team mit und gib allen Verbündeten in der Nähe +35 Bewegung.";
  ITEM_EMBLEM_OF_SPEED_NAME = "E. der Geschwindigkeit";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "Nimm das ganze Team mit und gib allen Verbündeten in der Nähe +50 Bewegung.";
  ITEM_SYMBOL_OF_FOCUS_NAME = "Symbol des Fokus";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "Halte deine Verbündeten mit +30 Fähigkeiten-Abklingzeit auf den Kampf konzentriert.";
  ITEM_MARK_OF_FOCUS_NAME = "Zeichen des Fokus";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "Halte deine Verbündeten mit +55 Fähigkeiten-Abklingzeit auf den Kampf konzentriert.";
  ITEM_EMBLEM_OF_FOCUS_NAME = "Emblem des Fokus";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "Halte deine Verbündeten mit +80 Fähigkeiten-Abklingzeit auf den Kampf konzentriert.";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "Ätzender Trank";
  // Both potions use the word Säuretrank in this sentence, though it is the name of only the
  // stronger one. From the weaker to the stronger both figures double: 64 to 128 damage and -2 to
  // -4 armor.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "Schmilz deine Feinde mit einem Säuretrank! 64 Schaden insgesamt und -2 Rüstung.";
  ITEM_ACID_POTION_NAME = "Säuretrank";
  ITEM_ACID_POTION_DESCRIPTION = "Schmilz deine Feinde mit einem Säuretrank! 128 Schaden insgesamt und -4 Rüstung.";
  ITEM_ORB_OF_TREMOR_NAME = "Kugel des Bebens";
  // The stronger item of a pair carries twice the figure for the orbs, bombs, repairs and staves,
  // here 30 against 60. The frost wands are the exception with 3 and 5 seconds.
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "Erschüttere den Feind mit 30 Schaden an allen feindlichen Helden, Lakaien und Gebäuden.";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "Kugel des Erdbebens";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "Erschüttere den Feind mit 60 Schaden an allen feindlichen Helden, Lakaien und Gebäuden.";
  ITEM_DWARVEN_BOMB_NAME = "Zwergenbombe";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "Spreng den Gegner mit 50 Schaden und einem Rückstoß weg!";
  ITEM_GIANT_BOMB_NAME = "Riesenbombe";
  ITEM_GIANT_BOMB_DESCRIPTION = "Spreng den Gegner mit 100 Schaden und einem Rückstoß weg!";
  ITEM_REPAIR_SPELL_NAME = "Reparaturzauber";
  ITEM_REPAIR_SPELL_DESCRIPTION = "Halte deine Basis, indem du deine Gebäude um 60 TP reparierst!";
  ITEM_GREATER_REPAIR_NAME = "Große Reparatur";
  ITEM_GREATER_REPAIR_DESCRIPTION = "Halte deine Basis, indem du deine Gebäude um 120 TP reparierst!";
  ITEM_EVERFROST_WAND_NAME = "Stab des ewigen Frosts";
  ITEM_EVERFROST_WAND_DESCRIPTION = "Halte Feinde mit diesem Zauberstab 3 Sekunden lang auf der Stelle fest!";
  ITEM_PERMAFROST_WAND_NAME = "Stab des Dauerfrosts";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "Halte Feinde mit diesem Zauberstab 5 Sekunden lang auf der Stelle fest!";
  ITEM_VACUUM_STAFF_NAME = "Sogstab";
  // "Bis zu" makes the figure an upper limit, so a target may take less than 40. Dropping the two
  // words would promise the full amount.
  ITEM_VACUUM_STAFF_DESCRIPTION = "Fang Feinde mit diesem Stab ein und füge ihnen bis zu 40 TP Schaden zu!";
  ITEM_VOID_STAFF_NAME = "Stab der Leere";
  ITEM_VOID_STAFF_DESCRIPTION = "Fang Feinde mit diesem Stab ein und füge ihnen bis zu 80 TP Schaden zu!";

  // Item limit and the header of the level texts
  ITEM_MAX = "Max. 3 Gegenstände pro Kampf";
  STATS_PERMANENT_EQUIPMENT = "Permanent während des Spiels";
  MENU_EQUIPMENT = "Ausrüstung";
}
