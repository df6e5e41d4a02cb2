/*
 * Supplies the French stat labels, skill texts and hero texts through three methods that only
 * assign literals, so none of them needs another to have run first. Together they form one
 * vocabulary, though: skill texts mention heroes by name, and hero descriptions mention skills by
 * name, each time as typed words and not as references to the fields. A rename therefore means
 * searching all three methods. The hero entries are also split, since the Giant, the Barbarian and
 * R77 get their names and descriptions in LoadSkillTexts and the others in LoadHeroTexts, so both
 * calls are needed for a full hero list.
 */
#include "localization/tables/StringsFR.h"

// Sets short labels rather than sentences for the most part. None contains a value or a slot for
// one, so the number and its unit have to come from whoever shows the label.
void StringsFR::LoadStatNames() {
  SKILL_EFFECT_COOLDOWN = "Recharge";
  SKILL_EFFECT_DAMAGE = "Dégâts";
  SKILL_EFFECT_RANGE = "Portée";
  SKILL_EFFECT_STUN = "Étourdissement";
  SKILL_EFFECT_DURATION = "Durée";
  SKILL_EFFECT_MOVEMENT = "Mouvement";
  SKILL_EFFECT_ATTACK = "Attaque";
  SKILL_EFFECT_ARMOR = "Armure";
  // Differs from the plain "Recharge" label above: this one is the stat that speeds up or slows
  // down skills, while the other is a skill's own waiting time. Item texts use this exact wording,
  // for instance "+30 de Recharge des compétences", so the two should change together.
  SKILL_EFFECT_SKILL_COOLDOWNS = "Recharge des compétences";
  SKILL_EFFECT_HP = "PV";
  SKILL_EFFECT_HPS = "PV par seconde";
  // Despite the plural field name this is damage per second, the counterpart of the hit points per
  // second label above it. Plain damage has its own field near the top of the list.
  SKILL_EFFECT_DAMAGES = "Dégâts par sec";
  SKILL_EFFECT_HPSELF = "PV, soi-même";
  SKILL_EFFECT_HPALLIES = "PV, alliés";
  SKILL_EFFECT_ATTACK_DRAIN = "Vol d'attaque";
  SKILL_EFFECT_HP_DRAIN = "Vol de PV";
  SKILL_EFFECT_HP_TARGET = "PV par cible";
  SKILL_EFFECT_MAX_DAMAGE = "Dégâts max";
  SKILL_EFFECT_TOTAL_DAMAGE = "Dégâts totaux";
  SKILL_EFFECT_REPAIR = "Réparation";
  SKILL_EFFECT_INITIAL_DAMAGE = "Dégâts initiaux";
  SKILL_EFFECT_TELEPORT_COOLDOWN = "Recharge de téléportation";
  SKILL_EFFECT_MAX_HP = "PV max";
  SKILL_EFFECT_FIREBALL_DAMAGE = "Dégâts de boule de feu";
  SKILL_EFFECT_FIREBALL_COOLDOWN = "Recharge de boule de feu";
  // The line break splits the label into two lines, with the action first and the word for
  // cooldown below it. Without the break it becomes one of the longest labels in the list.
  SKILL_EFFECT_ALTAR_COOLDOWN = "Retour à l'Autel\nRecharge";
  // Lower case, unlike most labels here, because it reads as the end of a phrase: 12 followed by
  // this text gives "12 par seconde" once a space is added. The literal brings no space of its
  // own. The labels for the user and for all allies are lower case as well.
  SKILL_EFFECT_PER_SECOND = "par seconde";
  SKILL_EFFECT_USER = "utilisateur";
  SKILL_EFFECT_HP_CURRENT = "PV actuels";
  SKILL_EFFECT_CAST_TIME = "Temps d'incantation";
  SKILL_EFFECT_AREA = "Zone";
  SKILL_EFFECT_CIRCLE = "Cercle";
  SKILL_EFFECT_ENTIRE_ARENA = "Arène entière";
  // This text and the next are full statements instead of stat names. The first sends the hero to
  // the base, the second to a point within range, so they need no number beside them to make
  // sense.
  SKILL_EFFECT_TELEPORT_BASE = "Téléporte votre héros à votre base";
  SKILL_EFFECT_TELEPORT_RANGE = "Téléporte votre héros n'importe où à portée";
  SKILL_EFFECT_ALL_ALLIES = "tous les alliés";
  SKILL_EFFECT_SPECIAL = "Spécial";
  SKILL_EFFECT_AFFECTS_STRUCTURES = "Affecte les structures";
  SKILL_EFFECT_PUSH_ENEMY = "Repousse les ennemis";
  SKILL_EFFECT_DRAW_ENEMY = "Attire les ennemis";
  SKILL_EFFECT_ALLIED_BUILDINGS_REPAIRED = "Bâtiments alliés réparés";
  // Reads as the start of a phrase and needs a value after it. It states the level that remains,
  // not the amount taken away: "Réduit à 30 %" leaves 30 percent, while a reduction by 30 would
  // leave 70.
  SKILL_EFFECT_REDUCED_TO = "Réduit à";
}

// Skills of each hero in field order (the Crusader's Sweep before Blinding Light).
void StringsFR::LoadSkillTexts() {
  // Ravager
  SKILL_RAVAGER_VICIOUS_SWING_NAME = "Coup vicieux";
  // A skill takes two fields: the one ending in _NAME holds the title and the one without a suffix
  // holds the description. Mixing them up still compiles, since both are assigned plain strings,
  // and would put a paragraph where a title belongs. The size 3x4 is typed into the sentence and
  // does not follow the skill's real area.
  SKILL_RAVAGER_VICIOUS_SWING = "Frappe tous les ennemis dans un rectangle de 3x4 devant le Ravageur et leur inflige des dégâts considérables.";
  SKILL_RAVAGER_LEAP_NAME = "Bond";
  SKILL_RAVAGER_LEAP = "Bondit vers la zone ciblée, blessant et étourdissant tous les ennemis dans un petit cercle autour du point d'atterrissage.";
  SKILL_RAVAGER_REGENERATION_NAME = "Régénération";
  // The duration is written out as a word, so a search for the digit 8 will not find it. Other
  // texts here do the same with "cinq" and "deux", which matters when a balance change has to be
  // carried into the descriptions.
  SKILL_RAVAGER_REGENERATION = "Le Ravageur régénère des PV chaque seconde pendant huit secondes.";
  SKILL_RAVAGER_POSSESSION_NAME = "Possession";
  SKILL_RAVAGER_POSSESSION = "Augmente fortement l'Attaque, le Mouvement et l'Armure pendant un court instant.";

  // Crusader
  SKILL_CRUSADER_SWEEP_NAME = "Balayage";
  SKILL_CRUSADER_SWEEP = "Blesse et étourdit brièvement tous les ennemis dans un petit cercle autour du Croisé.";
  SKILL_CRUSADER_BLINDING_LIGHT_NAME = "Lumière aveuglante";
  // Two effects are described: damage every second, and an attack penalty that grows the longer an
  // enemy stays inside. Both parts have to stay in the sentence, as the second is what sets this
  // skill apart from the simple hit of the sweep above.
  SKILL_CRUSADER_BLINDING_LIGHT = "Blesse chaque seconde les ennemis dans une grande zone autour du Croisé et réduit leur Attaque, d'autant plus qu'ils y restent longtemps.";
  SKILL_CRUSADER_LAY_ON_HANDS_NAME = "Imposition des mains";
  SKILL_CRUSADER_LAY_ON_HANDS = "Soigne le Croisé et chaque allié dans un grand cercle autour de lui.";
  SKILL_CRUSADER_EAGLE_FLIGHT_NAME = "Vol de l'aigle";
  SKILL_CRUSADER_EAGLE_FLIGHT = "Le Croisé s'envole vers la cible, infligeant de lourds dégâts et étourdissant les ennemis là où il atterrit.";

  // Soultaker
  SKILL_SOULTAKER_CALLED_SHOT_NAME = "Tir ajusté";
  SKILL_SOULTAKER_CALLED_SHOT = "Un tir précis qui blesse la cible et l'empêche de bouger pendant un moment.";
  SKILL_SOULTAKER_HORNET_NEST_NAME = "Nid de frelons";
  SKILL_SOULTAKER_HORNET_NEST = "Lance un nid de frelons qui blesse et ralentit chaque ennemi dans un petit cercle.";
  SKILL_SOULTAKER_RENDING_DASH_NAME = "Ruée déchirante";
  SKILL_SOULTAKER_RENDING_DASH = "La Chasseuse d'âmes fonce vers le point ciblé et blesse chaque ennemi sur son passage.";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER_NAME = "Dague sacrificielle";
  SKILL_SOULTAKER_SACRIFICIAL_DAGGER = "Aspire pendant quelques secondes les PV et l'Attaque de la cible au profit de la Chasseuse d'âmes.";

  // Sand Queen
  SKILL_SAND_QUEEN_CLAIM_LIFE_NAME = "Vol de vie";
  // The healing is said to grow with the number of enemies hit, so one target restores less than
  // three do. The pronoun "Elle" refers to the Sand Queen, and hero gender has to be kept in mind
  // when rewording any of these texts.
  SKILL_SAND_QUEEN_CLAIM_LIFE = "Blesse tous les ennemis dans un petit cercle autour de la Reine des Sables. Elle se soigne aussi, d'autant plus que les ennemis touchés sont nombreux.";
  SKILL_SAND_QUEEN_CURSE_NAME = "Malédiction";
  SKILL_SAND_QUEEN_CURSE = "Maudit un ennemi, réduisant son Armure et le blessant chaque seconde.";
  SKILL_SAND_QUEEN_SUMMON_NAME = "Convocation";
  SKILL_SAND_QUEEN_SUMMON = "Attire l'ennemi ciblé jusqu'à la Reine des Sables, l'étourdit et lui inflige de lourds dégâts.";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS_NAME = "Souffle des sables";
  SKILL_SAND_QUEEN_BREATH_OF_THE_SANDS = "Une tempête de sable retient les ennemis dans la zone ciblée et réduit leur Attaque et la Recharge de leurs compétences.";

  // Sunbird
  SKILL_SUNBIRD_ENFLAME_NAME = "Embrasement";
  SKILL_SUNBIRD_ENFLAME = "Une boule de feu à tête chercheuse embrase un ennemi et le blesse chaque seconde.";
  SKILL_SUNBIRD_FIREWALL_NAME = "Mur de feu";
  SKILL_SUNBIRD_FIREWALL = "Cinq tirs de feu dressent un mur de flammes qui brûle les ennemis pris dedans.";
  SKILL_SUNBIRD_FLAME_OF_HOPE_NAME = "Flamme d'espoir";
  SKILL_SUNBIRD_FLAME_OF_HOPE = "Une aura de feu autour de l'Oiseau-Soleil augmente le Mouvement et l'Attaque des alliés proches.";
  SKILL_SUNBIRD_REBIRTH_NAME = "Renaissance";
  // Contains the letter œ, which does not exist in the Latin-1 character set. Saving the file in
  // that encoding would lose it even though the ordinary accented letters would survive.
  SKILL_SUNBIRD_REBIRTH = "L'Oiseau-Soleil se change en un œuf invincible qui éclot dans une explosion qui la soigne et blesse les ennemis proches.";

  // Pill Bug
  SKILL_PILL_BUG_CHAKRAM_NAME = "Chakram";
  SKILL_PILL_BUG_CHAKRAM = "Lance un chakram qui rebondit d'ennemi en ennemi, blessant et étourdissant brièvement chacun d'eux.";
  SKILL_PILL_BUG_FLASH_BOMB_NAME = "Bombe aveuglante";
  SKILL_PILL_BUG_FLASH_BOMB = "Lance sur la zone ciblée une bombe dont l'éclair étourdit chaque ennemi qu'il atteint.";
  SKILL_PILL_BUG_BURROW_NAME = "Fouissement";
  SKILL_PILL_BUG_BURROW = "Le Cloporte s'enterre et se déplace plus vite sous terre, caché et invincible, jusqu'à ce qu'il ressorte.";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB_NAME = "Bombe incendiaire naine";
  SKILL_PILL_BUG_DWARVEN_FIREBOMB = "Le Cloporte roule en boule enflammée jusqu'au point ciblé et blesse chaque ennemi sur son chemin.";

  // Red Storm
  SKILL_RED_STORM_CHARGE_NAME = "Charge";
  SKILL_RED_STORM_CHARGE = "La Tempête Rouge charge la cible, heurte les ennemis sur son passage et frappe à l'arrivée.";
  SKILL_RED_STORM_CALADBOLG_NAME = "Caladbolg";
  // Three things change together as the wave travels: it slows down, it widens, and its damage
  // falls with its speed. An enemy close to the caster is therefore hit harder than one at the far
  // end.
  SKILL_RED_STORM_CALADBOLG = "Une onde d'épée qui ralentit et s'élargit en avançant ; elle inflige moins de dégâts à mesure qu'elle ralentit.";
  SKILL_RED_STORM_PUSH_THROUGH_NAME = "Percée";
  SKILL_RED_STORM_PUSH_THROUGH = "Des boucliers entourent la Tempête Rouge et la rendent invincible tant qu'ils durent.";
  SKILL_RED_STORM_SHATTER_BLOW_NAME = "Coup fracassant";
  // The cost is a share of maximum hit points, not of those left. With a maximum of 1000 the text
  // promises a loss of 150, whether the hero stands at 1000 or at 400.
  SKILL_RED_STORM_SHATTER_BLOW = "Blesse et étourdit dans un cercle autour de la Tempête Rouge. L'utilisatrice subit des dégâts égaux à 15 % de ses PV maximum.";

  // Mind-Eater
  SKILL_MIND_EATER_PARASITE_NAME = "Parasite";
  SKILL_MIND_EATER_PARASITE = "Un parasite saute sur la tête de la cible, la blesse et l'étourdit.";
  SKILL_MIND_EATER_BLACK_HOLE_NAME = "Trou noir";
  SKILL_MIND_EATER_BLACK_HOLE = "Attire les ennemis de la zone ciblée vers le Mange-Esprit, puis les blesse et les étourdit.";
  SKILL_MIND_EATER_HIVE_MIND_NAME = "Esprit de ruche";
  // This skill and the next are mirror images: here nearby allies gain stats, there nearby enemies
  // lose them. In both the effect lasts only while they stay close, so the wording about remaining
  // near is a condition and not decoration.
  SKILL_MIND_EATER_HIVE_MIND = "Les alliés autour du Mange-Esprit gagnent de l'Attaque et de la Recharge des compétences tant qu'ils restent près de lui.";
  SKILL_MIND_EATER_DEVOUR_MIND_NAME = "Dévoreur d'esprit";
  SKILL_MIND_EATER_DEVOUR_MIND = "Les ennemis autour du Mange-Esprit perdent du Mouvement, de l'Armure et de l'Attaque tant qu'ils restent près de lui.";

  // Ghost Emperor
  SKILL_EMPEROR_CHI_BLAST_NAME = "Souffle de chi";
  // The skill fields for this hero start with EMPEROR, while his name and description use
  // GHOST_EMPEROR. A search for the longer form misses these eight fields.
  SKILL_EMPEROR_CHI_BLAST = "Une tête de dragon spectrale s'envole devant l'Empereur Fantôme et blesse peu à peu chaque ennemi sur sa ligne.";
  SKILL_EMPEROR_SPIRITFORM_NAME = "Forme spirituelle";
  // States a trade: invincibility and more attack in exchange for the use of skills. Leaving out
  // the last clause would hide the price from the player.
  SKILL_EMPEROR_SPIRITFORM = "L'Empereur Fantôme devient un esprit invincible à l'Attaque accrue, mais ne peut plus utiliser de compétences.";
  SKILL_EMPEROR_INSPIRE_NAME = "Inspiration";
  SKILL_EMPEROR_INSPIRE = "Les alliés proches de l'Empereur Fantôme gagnent de l'Armure et récupèrent des PV chaque seconde.";
  SKILL_EMPEROR_ETERNAL_ARMY_NAME = "Armée éternelle";
  SKILL_EMPEROR_ETERNAL_ARMY = "Une armée fantôme se lève et marche sur les ennemis qui s'en approchent, les ralentissant et les blessant.";

  // Shade Countess
  SKILL_DARK_ELF_POISON_BOLT_NAME = "Carreau empoisonné";
  // The Shade Countess has her skills under DARK_ELF, while LoadHeroTexts uses SHADE_COUNTESS for
  // her name and description. The tie is visible in the wording, since the description there
  // quotes all four skill titles set in this group.
  SKILL_DARK_ELF_POISON_BOLT = "Un carreau empoisonné blesse le premier ennemi qu'il rencontre et continue de le blesser au fil du temps.";
  SKILL_DARK_ELF_HAIL_OF_ARROWS_NAME = "Pluie de flèches";
  SKILL_DARK_ELF_HAIL_OF_ARROWS = "Cinq grandes flèches s'abattent sur la zone ciblée et frappent deux fois les ennemis qui s'y trouvent.";
  SKILL_DARK_ELF_GHOST_STEP_NAME = "Pas spectral";
  SKILL_DARK_ELF_GHOST_STEP = "La Comtesse des Ombres disparaît, réapparaît au point ciblé et gagne de l'Attaque pendant un moment.";
  SKILL_DARK_ELF_VOID_PORTAL_NAME = "Portail du néant";
  SKILL_DARK_ELF_VOID_PORTAL = "Bannit l'ennemi ciblé dans le néant, où il subit des dégâts jusqu'à son retour.";

  // Electric Demon
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING_NAME = "Appel de la foudre";
  // The strike is announced two seconds ahead, so it concerns enemies who are in the area when the
  // lightning falls and not those who stood there at the moment of casting.
  SKILL_ELECTRIC_DEMON_CALL_LIGHTNING = "La foudre frappe la zone ciblée deux secondes plus tard et blesse chaque ennemi qui s'y trouve.";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD_NAME = "Champ statique";
  SKILL_ELECTRIC_DEMON_STATIC_FIELD = "Un dôme d'énergie autour du Démon Électrique blesse chaque seconde les ennemis proches.";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL_NAME = "Tourbillon de poussière";
  SKILL_ELECTRIC_DEMON_DUST_DEVIL = "L'ennemi ciblé est étourdi, traîné jusqu'au Démon Électrique et frappé deux fois.";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND_NAME = "Récolter la tempête";
  SKILL_ELECTRIC_DEMON_REAP_THE_WHIRLWIND = "Une tempête de pluie et d'éclairs renforce le Démon Électrique et ses autres compétences tant qu'elle dure.";

  // Giant
  HEROES_GIANT_NAME = "Géant";
  // From this hero on, the name and description are set beside the skills, and the skill fields
  // are numbered 1 to 4 instead of carrying a title. The number is then the only link between a
  // field and its skill, so reordering the texts means moving the title and the description
  // together.
  HEROES_GIANT_DESCRIPTION = "Un géant de roche qui maîtrise le champ de bataille pour écraser ses ennemis.";
  SKILL_GIANT_SKILL1_NAME = "Pics de terre";
  SKILL_GIANT_SKILL1 = "Des pics jaillissent du sol et blessent les ennemis devant le Géant.";
  SKILL_GIANT_SKILL2_NAME = "Rochers flottants";
  SKILL_GIANT_SKILL2 = "Des rochers tourbillonnent autour du Géant, blessant et étourdissant les ennemis proches.";
  SKILL_GIANT_SKILL3_NAME = "Éruption";
  SKILL_GIANT_SKILL3 = "Une fissure s'ouvre en direction de la cible et blesse chaque ennemi qu'elle touche.";
  SKILL_GIANT_SKILL4_NAME = "Terre en furie";
  SKILL_GIANT_SKILL4 = "La cible est emprisonnée dans la roche, attirée jusqu'au Géant et subit de lourds dégâts.";

  // Barbarian
  HEROES_BARBARIAN_NAME = "Barbare";
  HEROES_BARBARIAN_DESCRIPTION = "Capable d'infliger des dégâts comme personne, et d'encaisser assez de coups pour aller jusqu'au bout.";
  SKILL_BARBARIAN_SKILL1_NAME = "Frappe sismique";
  SKILL_BARBARIAN_SKILL1 = "Frappe le sol, blessant et étourdissant tous les ennemis proches.";
  SKILL_BARBARIAN_SKILL2_NAME = "Dash";
  SKILL_BARBARIAN_SKILL2 = "Fonce droit devant et blesse tous les ennemis sur son passage.";
  SKILL_BARBARIAN_SKILL3_NAME = "Vampirisme";
  // Heals by half of the damage dealt: a blow of 40 gives back 20 hit points. The share applies to
  // each attack during the effect, so faster attacks bring more healing.
  SKILL_BARBARIAN_SKILL3 = "Pendant quelques secondes, chaque attaque du Barbare le soigne de la moitié des dégâts infligés.";
  SKILL_BARBARIAN_SKILL4_NAME = "Furie";
  SKILL_BARBARIAN_SKILL4 = "Augmente fortement l'Attaque, le Mouvement et l'Armure pendant un court instant.";

  // R77
  HEROES_R77_NAME = "R77";
  // The same sentence is the Barbarian's description and also opens the Red Storm's. They are
  // three separate literals, so a correction to one leaves the other two as they were.
  HEROES_R77_DESCRIPTION = "Capable d'infliger des dégâts comme personne, et d'encaisser assez de coups pour aller jusqu'au bout.";
  SKILL_R77_SKILL1_NAME = "Onde de choc";
  SKILL_R77_SKILL1 = "Une onde de pulsation qui ralentit et s'élargit en avançant, blessant et étourdissant les ennemis qu'elle touche.";
  SKILL_R77_SKILL2_NAME = "Drones de combat";
  SKILL_R77_SKILL2 = "Invoque des drones de combat qui tournent autour de R77 et se battent à ses côtés pendant un moment.";
  SKILL_R77_SKILL3_NAME = "Renforcement";
  // Only attack is granted here, whereas the Mind-Eater's similar aura also gives skill cooldown.
  // The effect is tied to standing inside the aura, not to a fixed time.
  SKILL_R77_SKILL3 = "Les alliés autour de R77 gagnent de l'Attaque tant qu'ils restent dans son aura.";
  SKILL_R77_SKILL4_NAME = "Surcharge";
  SKILL_R77_SKILL4 = "R77 surcharge ses systèmes et augmente fortement son Attaque, son Mouvement et son Armure pendant un court instant.";
}

// Covers the heroes whose skills have descriptive field names, plus Alice. It sets nothing for the
// Giant, the Barbarian or R77, so a hero not found here should be looked for at the end of
// LoadSkillTexts.
void StringsFR::LoadHeroTexts() {
  HEROES_RAVAGER_NAME = "Ravageur";
  // Most descriptions put a short summary first and then tell how the skills work together; here a
  // line break separates the two. The skills are quoted by their exact titles: "Coup vicieux",
  // "Bond", "Régénération" and "Possession" all match the Ravager group above, and a renamed skill
  // has to be renamed here too.
  HEROES_RAVAGER_DESCRIPTION = "Une machine de destruction, capable d'infliger d'énormes dégâts physiques.\nFace à de nombreux ennemis, le Ravageur compte sur ses compétences Coup vicieux et Bond, qui lui permettent de rejoindre vite la bataille et de frapper de larges zones. Il excelle à détruire les structures, grâce à sa Régénération alliée à son pouvoir de Possession.";
  HEROES_CRUSADER_NAME = "Croisé";
  HEROES_CRUSADER_DESCRIPTION = "Un guerrier sacré qui protège ses alliés et châtie ses ennemis.\nSa Lumière aveuglante et son Balayage affaiblissent les ennemis qui l'entourent, l'Imposition des mains maintient toute l'équipe au combat, et le Vol de l'aigle le fait fondre sur n'importe quel adversaire.";
  // The tutorial line about ranged heroes spells out this same name. Hero names also occur inside
  // the skill descriptions, so changing this literal alone would leave players with two names for
  // one hero.
  HEROES_SOULTAKER_NAME = "Chasseuse d'âmes";
  HEROES_SOULTAKER_DESCRIPTION = "Une chasseuse qui frappe de loin.\nSon Tir ajusté et son Nid de frelons clouent les ennemis sur place, sa Ruée déchirante la tire d'affaire et sa Dague sacrificielle aspire la vie de ses proies.";
  HEROES_SAND_QUEEN_NAME = "Reine des Sables";
  HEROES_SAND_QUEEN_DESCRIPTION = "Une sorcière du désert qui se nourrit de la vie de ses ennemis.\nElle se soigne avec Vol de vie, affaiblit ses cibles avec Malédiction et Convocation, et son Souffle des sables retient des groupes entiers d'ennemis.";
  HEROES_MIND_EATER_NAME = "Mange-Esprit";
  // Written as one paragraph, without the line break that follows the summary in several other
  // descriptions. A layout that expects exactly two lines would not fit every hero.
  HEROES_MIND_EATER_DESCRIPTION = "Un héros de soutien qui contrôle l'esprit de ses alliés comme de ses ennemis. Son Parasite et son Trou noir étourdissent ses adversaires, l'Esprit de ruche renforce son équipe et le Dévoreur d'esprit paralyse chaque ennemi autour de lui.";
  HEROES_SUNBIRD_NAME = "Oiseau-Soleil";
  HEROES_SUNBIRD_DESCRIPTION = "Une créature de la flamme primordiale qui brûle ses ennemis à distance.\nEmbrasement et Mur de feu enflamment le champ de bataille, la Flamme d'espoir pousse ses alliés en avant et la Renaissance la fait revenir de ses cendres.";
  HEROES_PILL_BUG_NAME = "Cloporte";
  HEROES_PILL_BUG_DESCRIPTION = "Un maître ingénieur qui a une bombe pour chaque occasion. Son Chakram et sa Bombe aveuglante tiennent les ennemis à distance, le Fouissement l'emmène partout sans être vu et sa Bombe incendiaire naine écrase tout sur son passage.";
  HEROES_RED_STORM_NAME = "Tempête Rouge";
  // Quotes two skill titles, Caladbolg and "Coup fracassant", and only hints at the charge through
  // the verb. The shield skill is not mentioned, so renaming that one needs no change here.
  HEROES_RED_STORM_DESCRIPTION = "Capable d'infliger des dégâts comme personne, et d'encaisser assez de coups pour aller jusqu'au bout. La Tempête Rouge charge dans la bataille, fend les lignes ennemies avec Caladbolg et achève le combat de son Coup fracassant.";
  HEROES_GHOST_EMPEROR_NAME = "Empereur Fantôme";
  HEROES_GHOST_EMPEROR_DESCRIPTION = "Un grand chef qui continue de combattre au-delà de la mort. Son Souffle de chi brûle des lignes entières d'ennemis, la Forme spirituelle le rend intouchable, l'Inspiration protège ses alliés et son Armée éternelle marche à ses ordres.";
  HEROES_SHADE_COUNTESS_NAME = "Comtesse des Ombres";
  HEROES_SHADE_COUNTESS_DESCRIPTION = "Une archère corrompue qui frappe depuis les ombres. Le Carreau empoisonné et la Pluie de flèches usent ses ennemis, le Pas spectral la fait disparaître et son Portail du néant met un adversaire hors du combat.";
  HEROES_ELECTRIC_DEMON_NAME = "Démon Électrique";
  HEROES_ELECTRIC_DEMON_DESCRIPTION = "Un démon de l'orage qui règne sur la foudre. Appel de la foudre et Champ statique punissent les ennemis qui s'approchent, le Tourbillon de poussière les attire à lui et Récolter la tempête renforce tous ses pouvoirs.";
  HEROES_ALICE_NAME = "Alice - The Witch";
  HEROES_ALICE_DESCRIPTION = "Alice - The Witch";
}
