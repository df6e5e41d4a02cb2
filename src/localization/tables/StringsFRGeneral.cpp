/*
 * Fills the French wording for currencies, store messages, feedback, rewarded videos, the
 * tutorial, shortage messages and unlock conditions. A single method assigns string literals to
 * fields and reads none of them back, so the assignments do not depend on one another and a second
 * run stores the same texts. Many values are pieces rather than whole sentences: spaces at the
 * edges, numbered slots in braces, colour tags and line breaks are part of the data and have to
 * survive any rewording. Some lessons also quote hero and skill names that the hero loaders set
 * separately, so those names must be kept equal by hand.
 */
#include "localization/tables/StringsFR.h"

void StringsFR::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "Voulez-vous retourner au menu ?";
  GOLD = "Or";
  CRYSTALS = "Cristaux";
  FREE_HERO = "Héros gratuits du jour";
  FREE_NEXT_HERO = "Gratuits demain";
  FREE_HERO_WARN = "*Les héros gratuits ne conservent PAS leur progression d'une partie à l'autre.";
  // The space at the end is part of the value: it keeps whatever is appended from touching the
  // verb. Trimming it would join the two words on screen.
  TRIAL_TRY = "ESSAYER ";
  FREE_HERO_UNLOCKWARN = "*Débloquez ce héros pour conserver sa progression.";
  // The second line starts with a space, because one follows the line break inside the literal.
  // The purchase failure text is built the same way, so change both together if the indent is
  // unwanted.
  IAP_WAITING = "Veuillez patienter...\n Votre demande est en cours de traitement.";
  IAP_FAIL = "Nous n'avons pas pu traiter votre demande d'achat.\n Vérifiez que vous êtes connecté à Internet et réessayez plus tard.";
  IAP_SUCCESS = "Votre achat a bien été effectué";
  IAP_PURCHASED = "Acheté";
  IAP_CONVERSIONERROR = "You do not have enough crystals to convert into gold.";
  // Holds only the tail of a discount label, with the percent sign as its first character. A
  // number has to come directly before it: 20 followed by this text reads "20% de remise".
  IAP_DISCOUNT = "% de remise";
  IAP_FREE = "GRATUIT";

  // Feedback.
  FEEDBACK_TITLE = "Feedback";
  // The slot in braces is stored as it stands, because nothing here fills it in. It sits inside a
  // coloured run, so text put in its place takes that colour. The tags in this group use eight hex
  // digits without a hash sign and end with a dash in brackets, unlike the tutorial lessons
  // further down.
  FEEDBACK_DESC = "Nous voulons de vos nouvelles! Qu'est-ce qui [F3BF19FF]{0}[-] un jeu [F3BF19FF]5-Star[-]?";
  FEEDBACK_SUCCESS = "Nous continuerons à travailler dur pour améliorer le jeu.";
  // Two numbered slots are used here, 0 and 1. A reworded sentence may swap their positions, but
  // each number must stay with its own meaning, since the number and not the position tells which
  // value belongs there.
  FEEDBACK_SUCCESS_REVIEW = "[b]S'il vous plaît nous aider à garder les mises à jour [F3BF19FF]évalue {0}[-] dans [F3BF19FF]{1}! [-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Saisissez vos suggestions…";
  FEEDBACK_RATE = "Évaluez le jeu :";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "Voulez-vous regarder une vidéo pour recevoir des cristaux gratuits ?";
  ADCOLONY_NOTREADY = "Désolé, cette fonction n'est pas disponible pour le moment. Réessayez plus tard.";
  ADCOLONY_NOTAVAILABLE = "Désolé, cette fonction n'est pas disponible pour le moment. Réessayez plus tard.";
  // Starts with a space because an amount goes in front: 5 followed by this text gives "5 cristaux
  // obtenus pour avoir vu cette vidéo." The text for points received from an earlier action is
  // shaped the same way.
  ADCOLONY_RECEIVED = " cristaux obtenus pour avoir vu cette vidéo.";
  ADCOLONY_PLAYVIDEO = "lire la vidéo";
  TAPJOY_SHOWOFFERWALL = "afficher les actions";
  TAPJOY_RECEIVEDPOINTS = " cristaux reçus grâce à une action précédente.";
  TAPJOY_NOTRECEIVED = "vous recevrez peut-être vos cristaux au prochain lancement du jeu.";

  // Tutorial lessons.
  TUTO_WELCOME = "Bienvenue dans [#00FF00]Brightmarch[#FFFFFF] !";
  // The lessons mark key words with a hash-style tag, 00FF00 for green, and normally return to
  // plain text with an explicit FFFFFF tag instead of a closing tag. A run that is followed by
  // ordinary words needs that white tag, or the green carries on into them.
  TUTO_LESSON_SOURCE = "Dans Brightmarch, vous [#00FF00]contrôlez les Héros[#FFFFFF] qui mènent une équipe. Vous devez [#00FF00]défendre votre Source[#FFFFFF] - ce grand bâtiment - tout en essayant de [#00FF00]détruire celle de l'ennemi.";
  TUTO_LESSON_OBJECTIVE = "Vous [#00FF00]gagnez[#FFFFFF] en défendant vos tours, en attaquant celles de l'ennemi et, pour finir, en [#00FF00]vous frayant un chemin jusqu'à sa Source[#FFFFFF].";
  TUTO_LESSON_WALK = "[#00FF00]Cliquez/touchez et faites glisser[#FFFFFF] pour déplacer votre Héros.";
  // Counterpart of the drag lesson above for joystick control. The attack lesson comes in the same
  // two forms, so a change to what a lesson teaches usually has to be made in both texts.
  TUTO_LESSON_WALK_JOYSTICK = "Utilisez le [#00FF00]joystick[#FFFFFF] pour déplacer votre héros.";
  TUTO_LESSON_WALK_COMPLETED = "Voilà !";
  TUTO_LESSON_ATTACK = "[#00FF00]Touchez[#FFFFFF] un ennemi [#00FF00]pour l'attaquer[#FFFFFF]. Essayez dès maintenant contre ces deux-là.";
  // Describes how the attack button picks its target: the closest enemy or tower with the fewest
  // hit points. The sentence is fixed text, so it has to be reworded by hand if that targeting
  // rule changes.
  TUTO_LESSON_ATTACK_JOYSTICK = "Touchez le [#00FF00]bouton d'attaque[#FFFFFF] pour attaquer l'ennemi ou la tour la plus proche ayant le moins de PV.";
  TUTO_LESSON_ATTACK_COMPLETED = "Votre personnage [#00FF00]a gagné[#FFFFFF] un [#00FF00]niveau[#FFFFFF].";
  TUTO_LESSON_SELECTSKILL = "Votre personnage [#00FF00]a gagné un niveau[#FFFFFF]. Améliorez votre compétence maintenant.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]Cliquez/touchez la compétence, puis faites glisser sur le sol[#FFFFFF] pour choisir la cible. Essayez de les toucher tous les deux.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "Excellent travail ! N'oubliez pas que vous pouvez [#00FF00]faire glisser[#FFFFFF], plutôt que cliquer/toucher, pour [#00FF00]choisir avec précision les cibles[#FFFFFF] de la plupart des compétences. [#00FF00]Certaines compétences[#FFFFFF] n'ont pas besoin de cible et [#00FF00]s'activent immédiatement[#FFFFFF].";
  // Repeats the drag-to-aim instruction of the first casting lesson but introduces a new skill and
  // speaks of enemies in general, where the first one asks the player to hit both of them.
  TUTO_LESSON_CASTSKILL_AUX = "Utilisons une nouvelle compétence ! [#00FF00]Cliquez/touchez la compétence, puis faites glisser sur le sol[#FFFFFF] pour choisir la cible. Essayez de toucher les ennemis.";
  TUTO_LESSON_COOLDOWN = "Après avoir [#00FF00]utilisé une compétence[#FFFFFF], vous devez [#00FF00]attendre son temps de recharge[#FFFFFF] avant de pouvoir la réutiliser. [#00FF00]Les autres compétences[#FFFFFF] peuvent être [#00FF00]utilisées normalement[#FFFFFF] pendant ce temps.";
  // Each colour matches the word it wraps: FF0000 for the offensive skills called red, 1e90FF for
  // the defensive ones called blue, 00FF00 for the utility ones called green. Changing a tag
  // without its sentence would make the lesson contradict itself.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Les icônes des compétences ont un code couleur[#FFFFFF]. Les compétences [#FF0000]offensives[#FFFFFF] sont rouges, les compétences [#1e90FF]défensives[#FFFFFF] sont bleues, les compétences [#00FF00]utilitaires ou adaptables[#FFFFFF] sont vertes.";
  // Quotes the Ravager's leap by its French name, "Bond", which LoadSkillTexts assigns as a
  // separate literal. Renaming the skill there does not change this hint.
  TUTO_LESSON_CASTSKILL_FAILED = "Utilisez votre [#00FF00]Bond[#FFFFFF] pour éliminer vos adversaires.";
  // Several coloured runs keep the separating space inside the tags, as in the word "Appuyez"
  // followed by a space and then the white tag. Removing that space as if it were stray would glue
  // the word to the next one.
  TUTO_LESSON_ALTAR = "Votre héros est [#00FF00]blessé[#FFFFFF]. Vous pouvez [#00FF00]retourner à l'Autel[#FFFFFF] d'où vous êtes parti pour récupérer. [#00FF00]Appuyez [#FFFFFF]et [#00FF00]maintenez [#FFFFFF]l'[#00FF00]icône de votre personnage [#FFFFFF]pour [#00FF00]retourner à l'Autel[#FFFFFF].";
  TUTO_LESSON_BASE = "La zone où vous vous trouvez s'appelle [#00FF00]votre Base[#FFFFFF]. Vous êtes maintenant prêt à la quitter. [#00FF00]Avancez[#FFFFFF] dans cette direction";
  TUTO_LESSON_BASE_COMPLETED = "Dans les parties Guerre des Sources, vous [#00FF00]gagnez en suivant les vagues de sbires pour détruire[#FFFFFF] les structures ennemies, d'abord les [#00FF00]Tours[#FFFFFF], puis la [#00FF00]Source[#FFFFFF] ennemie. Vous ne pouvez [#00FF00]jamais contrôler les sbires[#FFFFFF].";
  TUTO_LESSON_TOWER = "Les [#00FF00]sbires bleus[#FFFFFF] sont votre [#00FF00]équipe[#FFFFFF]. [#00FF00]Suivez-les[#FFFFFF] jusqu'à la [#00FF00]Tour ennemie[#FFFFFF].";
  TUTO_LESSON_TOWER_WARN = "Les [#00FF00]Tours[#FFFFFF] peuvent [#00FF00]tuer[#FFFFFF] vos héros [#00FF00]rapidement[#FFFFFF]. Laissez vos [#00FF00]sbires avancer devant vous vers la tour[#FFFFFF].";
  TUTO_LESSON_ALONE = "Ne combattez pas seul contre les ennemis !\nRepliez-vous vers votre tour et attendez votre groupe de sbires.";
  TUTO_LESSON_ITEM = "Vous avez reçu un Power-up. [#00FF00]Activez un[#FFFFFF] Power-up en [#00FF00]cliquant/touchant son icône[#FFFFFF] dans les emplacements en bas de l'écran. Activer un power-up le consomme.";
  TUTO_LESSON_ITEM_WARN = "Les [#00FF00]Power-ups[#FFFFFF] s'[#00FF00]obtiennent normalement entre les parties[#FFFFFF] et peuvent être activés à tout moment. [#00FF00]Ce sont des pouvoirs que tous vos personnages peuvent utiliser.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "Vous pouvez [#00FF00]changer[#FFFFFF] de [#00FF00]héros[#FFFFFF] contrôlé en [#00FF00]touchant son icône[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "Vous êtes maintenant prêt à jouer !\n[#00FF00]Détruisez la Source ennemie[#FFFFFF] et remportez la partie.";
  TUTO_LESSON_HERO_RANGED = "La Chasseuse d'âmes est une [#00FF00]héroïne à distance[#FFFFFF]. [#FF0000]Évitez[#FFFFFF] les combats [#FF0000]au corps à corps[#FFFFFF] !";
  TUTO_COMPLETED = "[#00FF00]Félicitations, vous avez terminé le didacticiel ![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "C'est ici que vous choisissez [00FF00]la partie à jouer[-]. Chaque partie a un [00FF00]objectif principal[-] - que vous devez remplir pour gagner.";
  TUTO_INTERFACE_MAP2 = "Et des [00FF00]objectifs secondaires[-] qui vous rapportent des [00FF00]badges et des récompenses[-].";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]Vous devez choisir trois personnages pour chaque partie[#FFFFFF]. Pour modifier un choix, cliquez/touchez l'icône du personnage, en bas à gauche";
  TUTO_INTERFACE_HEROES2 = "Cliquez/touchez l'[00FF00]icône d'une compétence[-] pour voir ses effets.";
  TUTO_INTERFACE_HERO_RANGED = "Essayons un Héros à distance.";
  TUTO_INTERFACE_ITEM1 = "Vous pouvez [#00FF00]acheter des power-ups[#FFFFFF] et en emporter jusqu'à cinq différents dans la partie. Les power-ups rendent [#00FF00]temporairement[#FFFFFF] vos personnages [#00FF00]plus puissants[#FFFFFF]. Les power-ups d'[#00FF00]équipement[#FFFFFF] ont plusieurs niveaux et sont [#00FF00]permanents[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Les objets rendent [00FF00]temporairement[-] vos personnages [00FF00]plus puissants[-].";
  TUTO_INTERFACE_SKIN1 = "Donnez un nouveau look à votre héros avec les [00FF00]skins[-]. Ils [FF0000]ne modifient pas[-] les statistiques ni les capacités.";
  TUTO_INTERFACE_SKIN2 = "Débloquez votre premier skin [00FF00]gratuitement[-] !";
  TUTO_REFUND_POWERUPS = "[00FF00]Les power-ups[-] ont été retirés de cette version. Ils reviendront bientôt.\nRécupérez l'argent que vous y aviez investi :";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]Vous avez gagné un niveau[#FFFFFF] et pouvez débloquer une nouvelle compétence !  [#00FF00]Consultez le détail des compétences[#FFFFFF]  dans le menu pause.";
  TUTO_INTERFACE_SYNERGY = "C'est ici que vous formez votre équipe.\nChaque Héros a des compétences uniques et une synergie qui le rend [FF0000]faible[-] ou [00FF00]fort[-] face à une autre synergie.";
  // The rules form a closed circle of four: Force beats Nature, Nature beats Magie, Magie beats
  // Sacré and Sacré beats Force. Each name appears twice and carries the same colour both times,
  // so a new colour must be entered in two places.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Force[-] bat [00F900]Nature[-], [00F900]Nature[-] bat [864EFF]Magie[-], [864EFF]Magie[-] bat [00FDFF]Sacré[-] et [00FDFF]Sacré[-] bat [FF2600]Force[-].";
  TUTO_LESSON_SYNERGY = "Le cercle de couleur dans la barre de vie de l'ennemi montre comment la synergie de votre héros se mesure à la sienne.\nVert signifie que votre héros a l'avantage, jaune que le duel est neutre et rouge qu'il est désavantagé.";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "Vous n'avez pas assez d'or.";
  CRYSTALS_NOTENOUGH = "Vous n'avez pas assez de cristaux.";
  ORBS_NOTENOUGH = "Vous n'avez pas assez d'orbes.";
  // Begins with a space so that it can follow a shortage message. After the gold text the result
  // is "Vous n'avez pas assez d'or. Voulez-vous en acheter plus maintenant ?". The pronoun "en"
  // names no currency, which lets the same question follow the crystal and orb messages.
  BUY_MORE = " Voulez-vous en acheter plus maintenant ?";
  CANT_SWITCH_ITEM = "Vous ne pouvez pas changer un objet en cours d'utilisation. Choisissez un autre emplacement ou attendez la fin de son temps de recharge.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Plusieurs objets ont été retirés du jeu. Si vous en possédiez, leur valeur vous sera remboursée.\nCristaux obtenus : ";
  COMPLETE_LEVEL = "Carte terminée ";
  // The trailing space leaves room for a stage number, as in "Terminer la phase 3". The tutorial
  // condition below has no such space because it is already complete.
  COMPLETE_STAGE = "Terminer la phase ";
  COMPLETE_TUTORIAL = "Terminer le didacticiel";
}
