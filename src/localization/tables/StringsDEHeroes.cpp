/*
 * Fills the German hero texts of StringsDE: short labels for skill effects, then names and
 * descriptions of skills and heroes. Each statement stores a literal and reads no other field, so
 * the three methods can run in any order; a field simply lacks the text given here until its
 * method has run. What ties the methods together is wording alone. Hero descriptions quote skill
 * names as typed text, and skill descriptions reuse stat words from the labels, so a renamed skill
 * or stat has to be changed by hand wherever it is quoted. Numbers inside the texts are typed in
 * too and do not follow game values.
 */
#include "localization/tables/StringsDE.h"

// The labels carry no values of their own; a number shown beside one has to come from elsewhere.
// Skill and item descriptions repeat several of them word for word, such as Angriff, Bewegung and
// Rüstung, so change a term in both places or a player can no longer match a sentence to its
// label.
void StringsDE::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Abklingzeit";
  SKILL_EFFECT_DAMAGE = "Schaden";
  SKILL_EFFECT_RANGE = "Reichweite";
  // Umlauts stand unescaped in the literals, so the file must stay in the encoding the compiler
  // expects. Saved in another one, the ä here would become different bytes and show up garbled.
  SKILL_EFFECT_STUN = "Betäubung";
  SKILL_EFFECT_DURATION = "Dauer";
  SKILL_EFFECT_MOVEMENT = "Bewegung";
  SKILL_EFFECT_ATTACK = "Angriff";
  SKILL_EFFECT_ARMOR = "Rüstung";
  // Unlike the plain Abklingzeit above, this is a stat that heroes gain or lose. The texts treat
  // more of it as better: focus potions grant +30 and promise more frequent casting, so a text
  // that lowers it describes a penalty.
  SKILL_EFFECT_SKILL_COOLDOWNS = "Fähigkeiten-Abklingzeit";
  // TP is the German short form for hit points throughout these tables. The labels below build on
  // it, so a different abbreviation would have to replace it in the skill and item descriptions as
  // well.
  SKILL_EFFECT_HP = "TP";
  SKILL_EFFECT_HPS = "TP pro Sekunde";
  // The key reads like a plural of SKILL_EFFECT_DAMAGE, but the text is a rate: damage per second,
  // the counterpart of SKILL_EFFECT_HPS. Swapping the two damage keys would turn a rate into a
  // single hit.
  SKILL_EFFECT_DAMAGES = "Schaden pro Sek.";
  SKILL_EFFECT_HPSELF = "TP selbst";
  SKILL_EFFECT_HPALLIES = "TP Verbündete";
  SKILL_EFFECT_ATTACK_DRAIN = "Angriffsentzug";
  SKILL_EFFECT_HP_DRAIN = "TP-Entzug";
  SKILL_EFFECT_HP_TARGET = "TP pro Ziel";
  SKILL_EFFECT_MAX_DAMAGE = "Max. Schaden";
  SKILL_EFFECT_TOTAL_DAMAGE = "Gesamtschaden";
  SKILL_EFFECT_REPAIR = "Reparatur";
  SKILL_EFFECT_INITIAL_DAMAGE = "Anfangsschaden";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Teleport-Abklingzeit";
  SKILL_EFFECT_MAX_HP = "Max. TP";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Feuerballschaden";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Feuerball-Abklingzeit";
  // The line break splits the label over two rows, with the action above and the word for cooldown
  // below. A layout that shows this label needs room for both.
  SKILL_EFFECT_ALTAR_COOLDOWN = "Zurück zum Altar\nAbklingzeit";
  SKILL_EFFECT_PER_SECOND = "pro Sekunde";
  SKILL_EFFECT_USER = "Anwender";
  // Counterpart of SKILL_EFFECT_MAX_HP: a hero with 120 of 400 TP has 120 here and 400 there. Keep
  // the two wordings distinct, since a percentage means something different for each.
  SKILL_EFFECT_HP_CURRENT = "Aktuelle TP";
  SKILL_EFFECT_CAST_TIME = "Zauberzeit";
  SKILL_EFFECT_AREA = "Bereich";
  SKILL_EFFECT_CIRCLE = "Kreis";
  SKILL_EFFECT_ENTIRE_ARENA = "Ganze Arena";
  // This text and the next are whole sentences addressed to the player with the informal "deinen",
  // not labels. They differ in the destination: here it is fixed to the base, while the next lets
  // the player pick a spot within range.
  SKILL_EFFECT_TELEPORT_BASE = "Teleportiert deinen Helden zu deiner Basis";
  SKILL_EFFECT_TELEPORT_RANGE = "Teleportiert deinen Helden an einen beliebigen Ort in Reichweite";
  SKILL_EFFECT_ALL_ALLIES = "Alle Verbündeten";
  SKILL_EFFECT_SPECIAL = "Spezial";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Wirkt auf Gebäude";
  // Push and draw are opposites, and the German verbs carry the direction in their last word:
  // "zurück" moves enemies away, "heran" brings them closer. Mixing up the two would reverse the
  // meaning.
  SKILL_EFFECT_PUSH_ENEMY = "Stößt Feinde zurück";
  SKILL_EFFECT_DRAW_ENEMY = "Zieht Feinde heran";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Reparierte verbündete Gebäude";
  // "Auf" means reduced to, not reduced by. With a value of 40 after it, a stat of 100 ends at 40;
  // "um" would make it end at 60.
  SKILL_EFFECT_REDUCED_TO = "Reduziert auf";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsDE::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Brutaler Hieb";
  // The size is given as bare figures with no unit. It is part of the literal, so a changed hit
  // area needs a matching edit here.
  SKILL_RAVAGER_VICIOUS_SWING = "Greift alle Feinde in einem 3x4 großen Rechteck vor dem Verwüster an und fügt ihnen heftigen Schaden zu.";
  SKILL_RAVAGER_LEAP_NAME = "Sprung";
  SKILL_RAVAGER_LEAP = "Springt in den Zielbereich und verletzt und betäubt alle Feinde in einem kleinen Kreis um den Landepunkt des Verwüsters.";
  SKILL_RAVAGER_REGENERATION_NAME = "Regeneration";
  // The duration is fixed text: if the effect were changed to last 10 seconds, this sentence would
  // still promise 8.
  SKILL_RAVAGER_REGENERATION = "Der Verwüster regeneriert 8 Sekunden lang jede Sekunde TP.";
  SKILL_RAVAGER_POSSESSION_NAME = "Besessenheit";
  // The Barbarian's fourth skill uses this same sentence and R77's fourth ends with nearly the
  // same words. A change to the phrasing of this buff belongs in all three.
  SKILL_RAVAGER_POSSESSION = "Erhöht Angriff, Bewegung und Rüstung für kurze Zeit stark.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Rundumschlag";
  SKILL_CRUSADER_SWEEP = "Verletzt und betäubt kurz alle Feinde in einem kleinen Kreis um den Kreuzritter.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Blendendes Licht";
  // The loss of attack grows with the time an enemy stays inside, while the damage is described
  // only as coming each second. Keep these apart when rewording, or the damage will seem to grow
  // too.
  SKILL_CRUSADER_BLINDING_LIGHT = "Verletzt jede Sekunde die Feinde in einem großen Bereich um den Kreuzritter und senkt ihren Angriff, je länger sie bleiben, desto mehr.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Handauflegen";
  SKILL_CRUSADER_LAY_ON_HANDS = "Heilt den Kreuzritter und jeden Verbündeten in einem großen Kreis um ihn.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Adlerflug";
  SKILL_CRUSADER_EAGLE_FLIGHT = "Der Kreuzritter fliegt zum Ziel, verursacht schweren Schaden und betäubt die Feinde dort, wo er landet.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Gezielter Schuss";
  SKILL_SOULTAKER_CALLED_SHOT = "Ein präziser Schuss, der das Ziel verletzt und es eine Weile am Bewegen hindert.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Hornissennest";
  SKILL_SOULTAKER_HORNET_NEST = "Wirft ein Hornissennest, das jeden Feind in einem kleinen Kreis verletzt und verlangsamt.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Reißender Sturmlauf";
  // The hero's German name is feminine, so the text says "ihrem Weg". Pronouns and endings have to
  // change along with the name if another gender is chosen.
  SKILL_SOULTAKER_RENDING_DASH = "Die Seelenräuberin stürmt zum Zielpunkt und verletzt jeden Feind auf ihrem Weg.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Opferdolch";
  // Two things are taken from the target, TP and attack, and both go to the caster. "Überträgt"
  // carries that second half; without it the skill would read as a plain debuff.
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Entzieht dem Ziel einige Sekunden lang TP und Angriff und überträgt sie auf die Seelenräuberin.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Lebensraub";
  // The healing scales with the number of enemies hit, so the text ties it to the count rather
  // than giving a fixed amount.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Verletzt alle Feinde in einem kleinen Kreis um die Sandkönigin. Sie wird dabei geheilt, umso mehr, je mehr Feinde getroffen werden.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Fluch";
  SKILL_SAND_QUEEN_CURSE = "Verflucht einen Feind, senkt seine Rüstung und verletzt ihn jede Sekunde.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Herbeirufen";
  SKILL_SAND_QUEEN_SUMMON = "Zieht den Zielfeind zur Sandkönigin, betäubt ihn und fügt ihm schweren Schaden zu.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Atem des Sandes";
  // Lowering Fähigkeiten-Abklingzeit hurts the enemies here, because the stat counts upwards: the
  // Mind-Eater's aura hands it to allies as a bonus. Read as a waiting time, the sentence would
  // seem to help them.
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "Ein Sandsturm hält die Feinde im Zielbereich fest und senkt ihren Angriff und ihre Fähigkeiten-Abklingzeit.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Entflammen";
  SKILL_SUNBIRD_ENFLAME = "Ein zielsuchender Feuerball setzt einen Feind in Brand und verletzt ihn jede Sekunde.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Feuerwand";
  SKILL_SUNBIRD_FIREWALL = "Fünf Feuerschüsse errichten eine Flammenwand, die die darin gefangenen Feinde verbrennt.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Flamme der Hoffnung";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Eine Feueraura um den Sonnenvogel erhöht Bewegung und Angriff der Verbündeten in der Nähe.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Wiedergeburt";
  SKILL_SUNBIRD_REBIRTH = "Der Sonnenvogel verwandelt sich in ein unbesiegbares Ei und schlüpft in einer Explosion, die ihn heilt und Feinde in der Nähe verletzt.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Wurfring";
  SKILL_PILL_BUG_CHAKRAM = "Wirft einen Wurfring, der von Feind zu Feind springt und jeden verletzt und kurz betäubt.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Blendbombe";
  SKILL_PILL_BUG_FLASH_BOMB = "Wirft eine Bombe in den Zielbereich, deren Blitz jeden getroffenen Feind betäubt.";
  SKILL_PILL_BUG_BURROW_NAME = "Eingraben";
  SKILL_PILL_BUG_BURROW = "Die Rollassel gräbt sich ein und bewegt sich unter der Erde schneller, versteckt und unbesiegbar, bis sie wieder auftaucht.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Zwergische Brandbombe";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "Die Rollassel rollt als brennende Kugel zum Zielpunkt und verletzt jeden Feind auf ihrem Weg.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Sturmangriff";
  SKILL_RED_STORM_CHARGE = "Der Rote Sturm stürmt auf das Ziel los, trifft die Feinde auf dem Weg und schlägt bei der Ankunft zu.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Caladbolg-Welle";
  // Speed, width and damage are linked: as the wave advances it slows and widens, and the slower
  // it is the less it hurts, so near targets take more than far ones. R77's first skill describes
  // a similar wave but mentions no loss of damage.
  SKILL_RED_STORM_CALADBOLG = "Eine Schwertwelle, die beim Vorrücken langsamer und breiter wird. Je langsamer sie wird, desto weniger Schaden verursacht sie.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Durchbruch";
  SKILL_RED_STORM_PUSH_THROUGH = "Schilde umgeben den Roten Sturm und machen ihn unbesiegbar, solange sie halten.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Zerschmetternder Schlag";
  // The cost is a share of maximum TP, not of what is left. With a maximum of 400 the user loses
  // 60, whether currently at 400 or at 100.
  SKILL_RED_STORM_SHATTER_BLOW = "Verletzt und betäubt in einem Kreis um den Roten Sturm. Der Anwender erleidet Schaden in Höhe von 15 % seiner maximalen TP.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Parasit";
  SKILL_MIND_EATER_PARASITE = "Ein Parasit springt auf den Kopf des Ziels, verletzt und betäubt es.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Schwarzes Loch";
  SKILL_MIND_EATER_BLACK_HOLE = "Zieht die Feinde im Zielbereich zum Geistfresser und verletzt und betäubt sie dann.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Schwarmgeist";
  // This aura and Geist verschlingen mirror each other: one gives stats to allies nearby, the
  // other takes stats from enemies nearby. Both say the effect lasts only while the unit stays
  // close.
  SKILL_MIND_EATER_HIVE_MIND = "Verbündete um den Geistfresser erhalten Angriff und Fähigkeiten-Abklingzeit, solange sie in seiner Nähe bleiben.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Geist verschlingen";
  SKILL_MIND_EATER_DEVOUR_MIND = "Feinde um den Geistfresser verlieren Bewegung, Rüstung und Angriff, solange sie in seiner Nähe bleiben.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Chi-Stoß";
  // The skill keys of this hero start with SKILL_EMPEROR, while the name and description keys
  // start with HEROES_GHOST_EMPEROR. A search for one prefix misses the other half of the texts.
  SKILL_EMPEROR_CHI_BLAST = "Ein geisterhafter Drachenkopf fliegt vor dem Geisterkaiser her und verletzt nach und nach jeden Feind in seiner Bahn.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Geistgestalt";
  SKILL_EMPEROR_SPIRITFORM = "Der Geisterkaiser wird zu einem unbesiegbaren Geist mit erhöhtem Angriff, kann aber keine Fähigkeiten einsetzen.";
  SKILL_EMPEROR_INSPIRE_NAME = "Inspirieren";
  SKILL_EMPEROR_INSPIRE = "Verbündete in der Nähe des Geisterkaisers erhalten Rüstung und erholen jede Sekunde TP.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Ewige Armee";
  SKILL_EMPEROR_ETERNAL_ARMY = "Eine Geisterarmee erhebt sich und marschiert auf die Feinde zu, die ihr nahe kommen, und verlangsamt und verletzt sie.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Giftbolzen";
  // DARK_ELF in the skill keys and SHADE_COUNTESS in the hero keys belong to the same hero, whom
  // the texts call Schattengräfin. The keys have to stay as they are for other code to find them,
  // whatever the display name is.
  SKILL_DARK_ELF_POISON_BOLT = "Ein vergifteter Bolzen verletzt den ersten Feind, den er trifft, und schadet ihm mit der Zeit weiter.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Pfeilhagel";
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Fünf große Pfeile fallen auf den Zielbereich und treffen die Feinde dort zweimal.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Geisterschritt";
  SKILL_DARK_ELF_GHOST_STEP = "Die Schattengräfin verschwindet, taucht am Zielpunkt wieder auf und erhält eine Weile mehr Angriff.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Portal der Leere";
  SKILL_DARK_ELF_VOID_PORTAL = "Verbannt den Zielfeind in die Leere, wo er Schaden erleidet, bis er zurückkehrt.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Blitz rufen";
  // The delay is spelled out as a word, as are the five arrows of Pfeilhagel, so a search for
  // digits will not find these values when the numbers change.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "Zwei Sekunden später schlägt ein Blitz im Zielbereich ein und verletzt jeden Feind dort.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Statisches Feld";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "Eine Energiekuppel um den Elektrodämon verletzt jede Sekunde Feinde in der Nähe.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Staubteufel";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "Der Zielfeind wird betäubt, zum Elektrodämon gezogen und zweimal getroffen.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Sturm ernten";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "Ein Sturm aus Regen und Blitzen stärkt den Elektrodämon und seine anderen Fähigkeiten, solange er andauert.";

  // Giant
  HEROES_GIANT_NAME = "Riese";
  // For the Giant, the Barbarian and R77 the hero name and description are set here beside the
  // skills, not in LoadHeroTexts. Their skill keys are also numbered instead of named, so the slot
  // number is what links a text to its skill.
  HEROES_GIANT_DESCRIPTION = "Ein Felsenriese, der das Schlachtfeld beherrscht, um seine Feinde zu zermalmen.";
  SKILL_GIANT_SKILL1_NAME = "Bodenstacheln";
  SKILL_GIANT_SKILL1 = "Stacheln schießen aus dem Boden und verletzen die Feinde vor dem Riesen.";
  SKILL_GIANT_SKILL2_NAME = "Schwebende Felsen";
  SKILL_GIANT_SKILL2 = "Felsen wirbeln um den Riesen und verletzen und betäuben Feinde in der Nähe.";
  SKILL_GIANT_SKILL3_NAME = "Eruption";
  SKILL_GIANT_SKILL3 = "Ein Riss bricht in Richtung des Ziels auf und verletzt jeden Feind, den er trifft.";
  SKILL_GIANT_SKILL4_NAME = "Zornige Erde";
  SKILL_GIANT_SKILL4 = "Das Ziel wird in Fels eingeschlossen, zum Riesen gezogen und erleidet schweren Schaden.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "Barbar";
  HEROES_BARBARIAN_DESCRIPTION = "Teilt Schaden aus wie kein anderer und steckt genug ein, um jeden Kampf durchzustehen.";
  SKILL_BARBARIAN_SKILL1_NAME = "Bodenschlag";
  SKILL_BARBARIAN_SKILL1 = "Schlägt auf den Boden und verletzt und betäubt alle Feinde in der Nähe.";
  SKILL_BARBARIAN_SKILL2_NAME = "Dash";
  SKILL_BARBARIAN_SKILL2 = "Stürmt nach vorn und verletzt alle Feinde auf dem Weg.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirismus";
  // Healing follows the damage dealt, at one half: an attack that deals 40 gives back 20 TP. The
  // share is written as the word "Hälfte", so it too needs a manual edit.
  SKILL_BARBARIAN_SKILL3 = "Einige Sekunden lang heilt jeder Angriff den Barbaren um die Hälfte des verursachten Schadens.";
  SKILL_BARBARIAN_SKILL4_NAME = "Kampfrausch";
  SKILL_BARBARIAN_SKILL4 = "Erhöht Angriff, Bewegung und Rüstung für kurze Zeit stark.";

  // R77
  HEROES_R77_NAME = "R77";
  // The same sentence describes the Barbarian and opens the Red Storm's description, so a
  // correction to it applies in three places.
  HEROES_R77_DESCRIPTION = "Teilt Schaden aus wie kein anderer und steckt genug ein, um jeden Kampf durchzustehen.";
  SKILL_R77_SKILL1_NAME = "Wellenstoß";
  SKILL_R77_SKILL1 = "Eine Impulswelle, die beim Vorrücken langsamer und breiter wird und die getroffenen Feinde verletzt und betäubt.";
  SKILL_R77_SKILL2_NAME = "Kampfdrohnen";
  SKILL_R77_SKILL2 = "Ruft Kampfdrohnen herbei, die R77 umkreisen und eine Weile an seiner Seite kämpfen.";
  SKILL_R77_SKILL3_NAME = "Verstärken";
  SKILL_R77_SKILL3 = "Verbündete um R77 erhalten Angriff, solange sie in seiner Aura bleiben.";
  SKILL_R77_SKILL4_NAME = "Überladung";
  SKILL_R77_SKILL4 = "R77 überlädt seine Systeme und erhöht Angriff, Bewegung und Rüstung für kurze Zeit stark.";
}

// These descriptions quote skill names from LoadSkillTexts, sometimes with a changed ending. After
// renaming a skill, reread its hero's text here; neither the compiler nor this method notices a
// mismatch.
void StringsDE::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Verwüster";
  // The line break sets the opening sentence apart from the part about skills. Some heroes below
  // have it and others run on in one paragraph, so the display has to cope with both.
  HEROES_RAVAGER_DESCRIPTION = "Eine Zerstörungsmaschine, die gewaltigen körperlichen Schaden anrichtet.\nGegen viele Feinde setzt der Verwüster auf Brutaler Hieb und Sprung, mit denen er schnell in den Kampf kommt und große Bereiche trifft. Mit Regeneration und Besessenheit zerstört er Gebäude wie kein anderer.";
  HEROES_CRUSADER_NAME = "Kreuzritter";
  HEROES_CRUSADER_DESCRIPTION = "Ein heiliger Krieger, der seine Verbündeten schützt und seine Feinde bestraft. \nBlendendes Licht und Rundumschlag schwächen die Feinde um ihn, Handauflegen hält das ganze Team im Kampf und mit Adlerflug stürzt er sich auf jeden Gegner.";
  HEROES_SOULTAKER_NAME = "Seelenräuberin";
  // The skill name Reißender Sturmlauf appears here as "der Reißende Sturmlauf", since the article
  // changes the ending. Searching for the exact name misses it; search for the stem instead.
  HEROES_SOULTAKER_DESCRIPTION = "Eine Jägerin, die aus der Ferne zuschlägt.\nGezielter Schuss und Hornissennest halten Feinde fest, der Reißende Sturmlauf bringt sie aus der Gefahr und ihr Opferdolch saugt ihrer Beute das Leben aus.";
  HEROES_SAND_QUEEN_NAME = "Sandkönigin";
  HEROES_SAND_QUEEN_DESCRIPTION = "Eine Zauberin der Wüste, die sich vom Leben ihrer Feinde nährt.\nSie heilt sich mit Lebensraub, schwächt ihre Ziele mit Fluch und Herbeirufen, und ihr Atem des Sandes hält ganze Gruppen von Feinden fest.";
  HEROES_MIND_EATER_NAME = "Geistfresser";
  HEROES_MIND_EATER_DESCRIPTION = "Ein Unterstützer, der den Geist von Verbündeten und Feinden beherrscht. Parasit und Schwarzes Loch betäuben seine Gegner, Schwarmgeist stärkt sein Team und Geist verschlingen lähmt jeden Feind um ihn herum.";
  HEROES_SUNBIRD_NAME = "Sonnenvogel";
  HEROES_SUNBIRD_DESCRIPTION = "Ein Geschöpf der Urflamme. Er verbrennt seine Feinde aus der Ferne.\nEntflammen und Feuerwand setzen das Schlachtfeld in Brand, die Flamme der Hoffnung treibt seine Verbündeten voran und Wiedergeburt lässt ihn aus der Asche auferstehen.";
  HEROES_PILL_BUG_NAME = "Rollassel";
  HEROES_PILL_BUG_DESCRIPTION = "Eine Meisteringenieurin mit einer Bombe für jede Gelegenheit. Wurfring und Blendbombe halten Feinde auf Abstand, Eingraben bringt sie ungesehen überallhin und ihre Zwergische Brandbombe überrollt alles auf ihrem Weg.";
  HEROES_RED_STORM_NAME = "Roter Sturm";
  // Zerschmetternder Schlag is inflected to "Zerschmetternden Schlag" here, while Caladbolg-Welle
  // is quoted unchanged. The other two skills are not named, so renaming those leaves this text
  // valid.
  HEROES_RED_STORM_DESCRIPTION = "Teilt Schaden aus wie kein anderer und steckt genug ein, um jeden Kampf durchzustehen. Der Rote Sturm stürmt in die Schlacht, durchbricht mit der Caladbolg-Welle die feindlichen Reihen und beendet den Kampf mit seinem Zerschmetternden Schlag.";
  HEROES_GHOST_EMPEROR_NAME = "Geisterkaiser";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "Ein großer Anführer, der über den Tod hinaus kämpft. Sein Chi-Stoß verbrennt ganze Reihen von Feinden, die Geistgestalt macht ihn unberührbar, Inspirieren schützt seine Verbündeten und seine Ewige Armee marschiert auf seinen Befehl.";
  HEROES_SHADE_COUNTESS_NAME = "Schattengräfin";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "Eine verdorbene Bogenschützin, die aus den Schatten zuschlägt. Giftbolzen und Pfeilhagel zermürben ihre Feinde, mit dem Geisterschritt verschwindet sie und ihr Portal der Leere nimmt einen Gegner aus dem Kampf.";
  HEROES_ELECTRIC_DEMON_NAME = "Elektrodämon";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "Ein Dämon des Sturms, der über den Blitz herrscht. Blitz rufen und Statisches Feld bestrafen Feinde, die ihm zu nahe kommen, der Staubteufel zieht sie zu ihm und Sturm ernten macht alle seine Kräfte stärker.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
