/*
 * Sets the English texts for currencies, store requests, feedback, rewarded videos, the tutorial
 * and unlock conditions. StringsEN::LoadLanguage passes this loader to LoadInOrder right after
 * LoadIdentity. The texts are fixed literals, but many are fragments or templates: a space at the
 * edge, a closing colon or a marker shows where a value or a second text joins on. Other tables
 * follow the English one, so a changed marker here concerns the translations as well.
 */
#include "localization/tables/StringsEN.h"

// Takes no input and calls nothing, so it can run again with the same result and needs no other
// section to be loaded first.
void StringsEN::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "Do you want to go back to the menu?";
  GOLD = "Gold";
  CRYSTALS = "Crystals";
  FREE_HERO = "Free Heroes Today";
  FREE_NEXT_HERO = "Free Tomorrow";
  FREE_HERO_WARN = "*Free Heroes do NOT save the progress between matches.";
  TRIAL_TRY = "TRY ";
  FREE_HERO_UNLOCKWARN = "*Unlock this hero to keep its progress.";
  IAP_WAITING = "Please wait...\n Your request is being processed.";
  IAP_FAIL = "We were unable to complete your store request.\n Please make sure you have Internet connectivity and try again later.";
  IAP_SUCCESS = "Your product was purchased successfully";
  IAP_PURCHASED = "Purchased";
  IAP_CONVERSIONERROR = "You do not have enough crystals to convert into gold.";
  // Starts with the percent sign because the number is put in front: 20 gives "20% off". A value
  // that brings its own sign would show it twice.
  IAP_DISCOUNT = "% off";
  IAP_FREE = "FREE";

  // Feedback.
  FEEDBACK_TITLE = "Feedback";
  // The codes here have eight digits instead of six, and [-] ends each coloured part. The space
  // after the question mark is part of the text.
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // Two values are needed, and their order matters: {0} is what gets rated and {1} is where.
  // Exchanged, they still format without an error but make the sentence wrong.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  // The ellipsis is a single non-ASCII character, unlike the three dots in IAP_WAITING. The file
  // encoding must preserve it and the font needs a glyph for it.
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "Would you like to watch a video to receive free crystals?";
  // Has the same wording as ADCOLONY_NOTAVAILABLE, so the player cannot tell the two cases apart.
  // They remain separate fields, and an edit meant for both must be made twice.
  ADCOLONY_NOTREADY = "Sorry, this feature is not available at the moment. Try again later.";
  ADCOLONY_NOTAVAILABLE = "Sorry, this feature is not available at the moment. Try again later.";
  // Begins with a space and a small letter because the amount comes first: 5 gives "5 crystals
  // received for watching this video." TAPJOY_RECEIVEDPOINTS is built the same way.
  ADCOLONY_RECEIVED = " crystals received for watching this video.";
  ADCOLONY_PLAYVIDEO = "play video";
  TAPJOY_SHOWOFFERWALL = "show actions";
  TAPJOY_RECEIVEDPOINTS = " crystals received from a previous action.";
  TAPJOY_NOTRECEIVED = "you might receive your crystals the next time you launch the game.";

  // Tutorial lessons.
  TUTO_WELCOME = "Welcome to [#00FF00]Brightmarch[#FFFFFF]!";
  // Lesson texts mark colours with a # and end a highlight by naming white, not by [-]. The text
  // after a highlight is therefore white whatever colour it had before, which suits only a label
  // whose base colour is white.
  TUTO_LESSON_SOURCE = "In Brightmarch, you [#00FF00]control the Heroes[#FFFFFF] who are leading a team. You must [#00FF00]defend your Source[#FFFFFF] - This large Building - while trying to [#00FF00]destroy the enemy's.";
  TUTO_LESSON_OBJECTIVE = "You [#00FF00]win[#FFFFFF] by defending your towers, attacking the enemy's, and eventually [#00FF00]making your way to their Source[#FFFFFF].";
  TUTO_LESSON_WALK = "[#00FF00]Click/tap and drag[#FFFFFF] to move your Hero.";
  // The walk and attack lessons each have a second text for joystick control. The pair teaches the
  // same step with different gestures, so a change to the step has to be made in both.
  TUTO_LESSON_WALK_JOYSTICK = "Use the [#00FF00]Joystick[#FFFFFF] to move your hero.";
  TUTO_LESSON_WALK_COMPLETED = "That's it!";
  TUTO_LESSON_ATTACK = "[#00FF00]Tap[#FFFFFF] any enemy [#00FF00]to attack[#FFFFFF] them. Try it now against these two.";
  TUTO_LESSON_ATTACK_JOYSTICK = "Tap the [#00FF00]attack button[#FFFFFF] to attack the [#00FF00]nearest enemy or tower[#FFFFFF] with the lowest HP.";
  TUTO_LESSON_ATTACK_COMPLETED = "Your character has [#00FF00]leveled up[#FFFFFF].";
  TUTO_LESSON_SELECTSKILL = "Your character has [#00FF00]leveled up[#FFFFFF]. Improve your skill now.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]Click/tap the skill, then drag along the ground[#FFFFFF] to choose the target. Try to hit them both.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "Great work! Remember that you can [#00FF00]drag[#FFFFFF], rather than clicking/tapping, to carefully [#00FF00]choose the targets[#FFFFFF] of most skills. [#00FF00]Some skills[#FFFFFF] don't need targets, and [#00FF00]are activated immediatelly[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "Let's use a new skill! [#00FF00]Click/Tap the skill, then drag along the ground[#FFFFFF] to choose the target. Try to hit the enemies.";
  TUTO_LESSON_COOLDOWN = "After [#00FF00]using a skill[#FFFFFF] you have to [#00FF00]wait a cooldown[#FFFFFF] period before you can use it again. [#00FF00]Other skills[#FFFFFF] can be [#00FF00]used normally[#FFFFFF] while one is in cooldown.";
  // Each colour is given twice, once as a code and once as a word, so a recoloured skill icon
  // means changing both. Green also highlights the opening words, where it does not stand for a
  // skill type.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Skill icons are color-coded[#FFFFFF]. [#FF0000]Offensive[#FFFFFF] skills are Red, [#1e90FF]Defensive[#FFFFFF] skills are Blue, [#00FF00]Utility or Adaptable[#FFFFFF] skills are Green.";
  // The skill name is typed in and not inserted through a marker, as is the hero name in
  // TUTO_LESSON_HERO_RANGED. Renaming either one elsewhere does not change these lessons.
  TUTO_LESSON_CASTSKILL_FAILED = "Use your [#00FF00]Leap[#FFFFFF] to kill your opponents.";
  TUTO_LESSON_ALTAR = "Your hero has been [#00FF00]injured[#FFFFFF]. You can [#00FF00]return to the Altar[#FFFFFF] where you started to recover. [#00FF00]Press [#FFFFFF]and [#00FF00]Hold [#FFFFFF]your [#00FF00]Character's Icon [#FFFFFF]to [#00FF00]Return to Altar[#FFFFFF].";
  TUTO_LESSON_BASE = "This area you have been in is called [#00FF00]your Base[#FFFFFF]. You are now ready to leave it. [#00FF00]Move[#FFFFFF] in this direction";
  TUTO_LESSON_BASE_COMPLETED = "In Source War matches, you [#00FF00]win by following waves of minions to destroy[#FFFFFF] the enemy structures, starting with [#00FF00]Towers[#FFFFFF], and eventually the enemy [#00FF00]Source[#FFFFFF]. You can [#00FF00]never control Minions[#FFFFFF].";
  TUTO_LESSON_TOWER = "The [#00FF00]blue minions[#FFFFFF] are your team. [#00FF00]Follow[#FFFFFF] them to the enemy Tower.";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]Towers[#FFFFFF] can [#00FF00]kill[#FFFFFF] your heroes [#00FF00]quickly[#FFFFFF]. Let your [#00FF00]minions advance toward it in front of you[#FFFFFF].";
  TUTO_LESSON_ALONE = "Don't fight alone against enemies!\nRetreat to your tower and wait for your minions group.";
  TUTO_LESSON_ITEM = "You have been given a Power-Up. [#00FF00]Activate a[#FFFFFF] Power-Up by [#00FF00]clicking/tapping its Icon[#FFFFFF] on the slots along the base of the screen. Activating the power-up will consume it.";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]Power-Ups[#FFFFFF] are normally [#00FF00]acquired between matches[#FFFFFF], and can be activated at any time. [#00FF00]They are powers that all your characters can use.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "You can [#00FF00]switch[#FFFFFF] which [#00FF00]hero[#FFFFFF] you are controlling by [#00FF00]tapping their icons[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "You are now ready to play!\n[#00FF00]Destroy the enemy Source[#FFFFFF] and win the match.";
  TUTO_LESSON_HERO_RANGED = "Soultaker is a [#00FF00]ranged hero[#FFFFFF]. [#FF0000]Avoid[#FFFFFF] to engage in [#FF0000]short distance[#FFFFFF] combat!";
  TUTO_COMPLETED = "[#00FF00]Congratulations, you have completed the tutorial![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "This is where you choose which [00FF00]match to play[-]. Every match has a [00FF00]primary objective[-] - which you do in order to win.";
  TUTO_INTERFACE_MAP2 = "And [00FF00]secondary objetives[-] that earn you [00FF00]badges and rewards[-].";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]You have to choose three characters for every match[#FFFFFF]. To change a choice you've made, click/tap on the character's icon, on the lower-left";
  TUTO_INTERFACE_HEROES2 = "Click/tap on a [00FF00]skill's icon[-] to check its effects.";
  TUTO_INTERFACE_HERO_RANGED = "Let's try a ranged Hero.";
  // The limit of five power-ups is part of the wording, as are the three characters in
  // TUTO_INTERFACE_HEROES1. Neither follows a changed game rule by itself.
  TUTO_INTERFACE_ITEM1 = "You can [#00FF00]buy power-ups[#FFFFFF] and take up to five different ones into the match. Power-Ups let you [#00FF00]temporarily[#FFFFFF] make your characters [#00FF00]more powerful[#FFFFFF]. [#00FF00]Equipment[#FFFFFF] Power-Ups have multiple levels and are [#00FF00]permanent[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Items let you [00FF00]temporarily[-] make your characters [00FF00]more powerful[-].";
  TUTO_INTERFACE_SKIN1 = "Get new looks for your hero with [00FF00]Skins[-]. They [FF0000]do not[-] change stats or abilities.";
  TUTO_INTERFACE_SKIN2 = "Unlock your first skin [00FF00]for Free[-]!";
  // Stops at a colon because the refunded amount is shown after it. There is no space or marker
  // behind the colon, so whatever shows the amount must provide the gap.
  TUTO_REFUND_POWERUPS = "[00FF00]The Power-ups[-] have been removed in this version. They will be back soon.\nPlease receive back the money you had invested in them:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]You leveled up[#FFFFFF] and can unlock a new skill!  [#00FF00]Check the skills details[#FFFFFF]  at the pause menu.";
  TUTO_INTERFACE_SYNERGY = "This is where you select your team.\nEach Hero has unique skills, and a synergy that makes them [FF0000]weak[-] or [00FF00]strong[-] against another synergy.";
  // The four synergies form a ring: Force beats Nature, Nature beats Magic, Magic beats Holy, and
  // Holy beats Force again. Each name keeps one colour in both places where it appears. A fifth
  // synergy would mean rewriting the last link, since that is the one that closes the ring.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Force[-] beats [00F900]Nature[-], [00F900]Nature[-] beats [864EFF]Magic[-], [864EFF]Magic[-] beats [00FDFF]Holy[-] and [00FDFF]Holy[-] beats [FF2600]Force[-].";
  TUTO_LESSON_SYNERGY = "The color circle in the enemy's health bar shows how your hero's synergy matches up against theirs. [00FF00]Green[-] means your hero has [00FF00]advantage[-]. [FFFF00]Yellow[-] means [FFFF00]neutral[-] and [FF0000]Red[-] means [FF0000]disadvantage[-].";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "You do not have enough gold.";
  CRYSTALS_NOTENOUGH = "You do not have enough crystals.";
  ORBS_NOTENOUGH = "You do not have enough Orbs.";
  // The leading space lets this question follow one of the three messages above: "You do not have
  // enough gold. Would you like to buy more now?" Shown alone, it starts with an empty column.
  BUY_MORE = " Would you like to buy more now?";
  CANT_SWITCH_ITEM = "You can't switch an item that is in use. Select another slot or wait for it's cooldown to finish.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Several items have been removed from the game. If you owned any of them, you will be refunded their value.\nCrystals received: ";
  // The map and stage texts end in a space for the number, so 3 gives "Complete Map 3".
  // COMPLETE_TUTORIAL is complete as it stands and has no such space.
  COMPLETE_LEVEL = "Complete Map ";
  COMPLETE_STAGE = "Complete Stage ";
  COMPLETE_TUTORIAL = "Complete Tutorial";
}
