/*
 * Fills the shared text fields for currencies, store requests, feedback, rewarded videos, the
 * tutorial and shortage messages with German wording, apart from the feedback group. LoadLanguage
 * passes this function on as one of its group loaders. It only assigns literals, each field once,
 * so it depends on no other loader and can be run again without harm. Slots, outer spaces and
 * colour tags are part of the values and have to survive a new translation.
 */
#include "localization/tables/StringsDE.h"

void StringsDE::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "Möchtest du zum Menü zurückkehren?";
  GOLD = "Gold";
  CRYSTALS = "Kristalle";
  FREE_HERO = "Gratis-Helden heute";
  FREE_NEXT_HERO = "Morgen gratis";
  FREE_HERO_WARN = "*Gratis-Helden behalten ihren Fortschritt zwischen den Kämpfen NICHT.";
  TRIAL_TRY = "TESTEN ";
  // The asterisk marks a footnote, as in FREE_HERO_WARN. That text says progress with a free hero
  // is lost between fights; this one names unlocking as the way to keep it.
  FREE_HERO_UNLOCKWARN = "*Schalte diesen Helden frei, um seinen Fortschritt zu behalten.";
  IAP_WAITING = "Bitte warten...\n Deine Anfrage wird bearbeitet.";
  IAP_FAIL = "Deine Anfrage im Shop konnte nicht abgeschlossen werden.\n Bitte prüfe deine Internetverbindung und versuche es später erneut.";
  IAP_SUCCESS = "Dein Produkt wurde erfolgreich gekauft";
  IAP_PURCHASED = "Gekauft";
  IAP_CONVERSIONERROR = "Du hast nicht genug Kristalle, um sie in Gold umzuwandeln.";
  // The leading space leaves the gap German puts between number and percent sign: 20 in front
  // gives "20 % Rabatt".
  IAP_DISCOUNT = " % Rabatt";
  IAP_FREE = "GRATIS";

  // Feedback, in English as the feedback service reads it.
  FEEDBACK_TITLE = "Feedback";
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // Two slots: {0} is the game to rate and {1} the place to rate it. Each sits inside its own
  // colour span closed by [-], so a reordered sentence must move slot and tags together.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "Möchtest du ein Video ansehen, um Gratis-Kristalle zu erhalten?";
  ADCOLONY_NOTREADY = "Diese Funktion ist leider gerade nicht verfügbar. Versuche es später erneut.";
  // Same wording as ADCOLONY_NOTREADY, but a separate field: a change to one does not reach the
  // other.
  ADCOLONY_NOTAVAILABLE = "Diese Funktion ist leider gerade nicht verfügbar. Versuche es später erneut.";
  // Begins with a space because the amount goes in front: 5 gives "5 Kristalle für das Anschauen
  // dieses Videos erhalten." TAPJOY_RECEIVEDPOINTS is built the same way.
  ADCOLONY_RECEIVED = " Kristalle für das Anschauen dieses Videos erhalten.";
  ADCOLONY_PLAYVIDEO = "Video abspielen";
  TAPJOY_SHOWOFFERWALL = "Aktionen anzeigen";
  TAPJOY_RECEIVEDPOINTS = " Kristalle von einer früheren Aktion erhalten.";
  TAPJOY_NOTRECEIVED = "vielleicht erhältst du deine Kristalle beim nächsten Start des Spiels.";

  // Tutorial lessons.
  TUTO_WELCOME = "Willkommen bei [#00FF00]Brightmarch[#FFFFFF]!";
  // In the lessons [#00FF00] opens the emphasis and [#FFFFFF] returns to white. The last span here
  // has no closing tag, so it runs to the end, and a sentence added behind it would be emphasised
  // too.
  TUTO_LESSON_SOURCE = "In Brightmarch [#00FF00]steuerst du die Helden[#FFFFFF], die ein Team anführen. Du musst [#00FF00]deine Quelle verteidigen[#FFFFFF] – dieses große Gebäude – und dabei versuchen, [#00FF00]die des Feindes zu zerstören.";
  TUTO_LESSON_OBJECTIVE = "Du [#00FF00]gewinnst[#FFFFFF], indem du deine Türme verteidigst, die des Feindes angreifst und dir schließlich [#00FF00]den Weg zu seiner Quelle bahnst[#FFFFFF].";
  TUTO_LESSON_WALK = "[#00FF00]Klicke/tippe und ziehe[#FFFFFF], um deinen Helden zu bewegen.";
  // The joystick wording replaces TUTO_LESSON_WALK where the hero is not moved by dragging.
  // Walking and attacking each have such a pair, so a change to a lesson usually concerns both
  // texts.
  TUTO_LESSON_WALK_JOYSTICK = "Benutze den [#00FF00]Joystick[#FFFFFF], um deinen Helden zu bewegen.";
  TUTO_LESSON_WALK_COMPLETED = "Genau so!";
  TUTO_LESSON_ATTACK = "[#00FF00]Tippe[#FFFFFF] einen Feind an, [#00FF00]um ihn anzugreifen[#FFFFFF]. Versuch es jetzt bei diesen beiden.";
  TUTO_LESSON_ATTACK_JOYSTICK = "Tippe auf den [#00FF00]Angriffsknopf[#FFFFFF], um den [#00FF00]nächsten Feind oder Turm[#FFFFFF] mit den wenigsten TP anzugreifen.";
  TUTO_LESSON_ATTACK_COMPLETED = "[#00FF00]Super[#FFFFFF]! Deine Spielfigur ist [#00FF00]ein Level aufgestiegen[#FFFFFF].";
  TUTO_LESSON_SELECTSKILL = "Deine Spielfigur ist [#00FF00]ein Level vorgerückt[#FFFFFF]. Verbessere jetzt deine Fähigkeiten.";
  TUTO_LESSON_CASTSKILL = "[#00FF00]Klicke/tippe auf die Fähigkeit und ziehe dann über den Boden[#FFFFFF], um das Ziel zu wählen. Versuche, beide zu treffen.";
  TUTO_LESSON_CASTSKILL_COMPLETED = "Gut gemacht! Denk daran, dass du bei den meisten Fähigkeiten [#00FF00]ziehen[#FFFFFF] kannst, statt zu klicken/tippen, um [#00FF00]die Ziele genau zu wählen[#FFFFFF]. [#00FF00]Manche Fähigkeiten[#FFFFFF] brauchen kein Ziel und [#00FF00]werden sofort aktiviert[#FFFFFF].";
  TUTO_LESSON_CASTSKILL_AUX = "Setzen wir eine neue Fähigkeit ein! [#00FF00]Klicken/tippen Sie auf die Fähigkeit und ziehen Sie dann über den Boden[#FFFFFF], um das Ziel zu wählen. Versuchen Sie, die Feinde zu treffen.";
  TUTO_LESSON_COOLDOWN = "Nachdem du [#00FF00]eine Fähigkeit eingesetzt hast[#FFFFFF], musst du [#00FF00]ihre Abklingzeit abwarten[#FFFFFF], bevor du sie wieder benutzen kannst. [#00FF00]Andere Fähigkeiten[#FFFFFF] kannst du währenddessen [#00FF00]ganz normal einsetzen[#FFFFFF].";
  // Here the colours carry the meaning: red for offensive, blue for defensive and green for usable
  // or adaptable skills. In the other lessons green is plain emphasis. The tags therefore have to
  // agree with the colour words next to them.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]Fähigkeitssymbole sind farblich markiert[#FFFFFF]. [#FF0000]Offensive[#FFFFFF] Fähigkeiten sind rot, [#1e90FF]defensive[#FFFFFF] Fähigkeiten sind blau, [#00FF00]nutzbare oder anpassbare[#FFFFFF] Fähigkeiten sind grün.";
  TUTO_LESSON_CASTSKILL_FAILED = "Benutze deinen [#00FF00]Sprung[#FFFFFF], um deine Gegner zu besiegen.";
  // Some spaces sit inside the coloured spans, as in "Drücke " before its closing tag. When a span
  // is moved, exactly one space must remain between the words.
  TUTO_LESSON_ALTAR = "Dein Held wurde [#00FF00]verwundet[#FFFFFF]. Du kannst dich am [#00FF00]Altar erholen[#FFFFFF], an dem du gestartet bist. [#00FF00]Drücke [#FFFFFF]und [#00FF00]halte [#FFFFFF]das [#00FF00]Symbol deiner Spielfigur[#FFFFFF], um [#00FF00]zum Altar zurückzukehren[#FFFFFF].";
  TUTO_LESSON_BASE = "Dieser Bereich, in dem du dich befindest, heißt [#00FF00]deine Basis[#FFFFFF]. Jetzt bist du bereit, sie zu verlassen. [#00FF00]Bewege dich[#FFFFFF] in diese Richtung";
  TUTO_LESSON_BASE_COMPLETED = "In Quellenkrieg-Kämpfen [#00FF00]gewinnst du, indem du den Wellen der Lakaien folgst[#FFFFFF] und die feindlichen Gebäude zerstörst, zuerst die [#00FF00]Türme[#FFFFFF] und schließlich die feindliche [#00FF00]Quelle[#FFFFFF]. Du kannst [#00FF00]Lakaien niemals steuern[#FFFFFF].";
  TUTO_LESSON_TOWER = "Die [#00FF00]blauen Lakaien[#FFFFFF] gehören zu [#00FF00]deinem Team[#FFFFFF]. [#00FF00]Folge[#FFFFFF] ihnen zum [#00FF00]feindlichen Turm[#FFFFFF].";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]Türme[#FFFFFF] können deine Helden [#00FF00]töten[#FFFFFF], und zwar [#00FF00]schnell[#FFFFFF]. Lass [#00FF00]deine Lakaien vor dir auf ihn vorrücken[#FFFFFF].";
  TUTO_LESSON_ALONE = "Kämpfe nicht allein gegen Feinde!\nZieh dich zu deinem Turm zurück und warte auf deine Lakaien.";
  TUTO_LESSON_ITEM = "Du hast ein Power-up erhalten. [#00FF00]Aktiviere ein[#FFFFFF] Power-up, indem du in den Feldern am unteren Bildschirmrand [#00FF00]sein Symbol anklickst/antippst[#FFFFFF]. Beim Aktivieren wird das Power-up verbraucht.";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]Power-ups[#FFFFFF] werden normalerweise [#00FF00]zwischen den Kämpfen erworben[#FFFFFF] und können jederzeit aktiviert werden. [#00FF00]Es sind Kräfte, die alle deine Spielfiguren nutzen können.[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "Du kannst [#00FF00]wechseln[#FFFFFF], welchen [#00FF00]Helden[#FFFFFF] du steuerst, indem du [#00FF00]sein Symbol antippst[#FFFFFF].";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "Jetzt bist du bereit zu spielen!\n[#00FF00]Zerstöre die feindliche Quelle[#FFFFFF] und gewinne den Kampf.";
  TUTO_LESSON_HERO_RANGED = "Dies ist ein Fernkampfheld. Meiden Sie den Nahkampf!";
  TUTO_COMPLETED = "[#00FF00]Glückwunsch, du hast das Tutorial abgeschlossen![#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "Hier wählst du, [00FF00]welchen Kampf du spielst[-]. Jeder Kampf hat ein [00FF00]Hauptziel[-] – das du erfüllen musst, um zu gewinnen.";
  // Starts with "Und" because it continues TUTO_INTERFACE_MAP1, which introduces the main goal; it
  // makes sense only when shown after that text. This group mostly closes colours with [-], though
  // some entries use the [#FFFFFF] form, so keep the opening and closing style of each text
  // together.
  TUTO_INTERFACE_MAP2 = "Und [00FF00]Nebenziele[-], die dir [00FF00]Abzeichen und Belohnungen[-] einbringen.";
  TUTO_INTERFACE_HEROES1 = "[#00FF00]Du musst für jeden Kampf drei Spielfiguren wählen[#FFFFFF]. Um eine Wahl zu ändern, klicke/tippe unten links auf das Symbol der Spielfigur";
  TUTO_INTERFACE_HEROES2 = "Klicke/tippe auf das [00FF00]Symbol einer Fähigkeit[-], um ihre Wirkung zu sehen.";
  TUTO_INTERFACE_HERO_RANGED = "Probieren Sie einen Fernkampfhelden aus.";
  // The limit of five power-ups is part of the wording, as is the team of three in
  // TUTO_INTERFACE_HEROES1. The last coloured word ends before the hyphen, so the tag sits inside
  // the compound "Ausrüstungs-Power-ups" and no space may be added there.
  TUTO_INTERFACE_ITEM1 = "Du kannst [#00FF00]Power-ups kaufen[#FFFFFF] und bis zu fünf verschiedene mit in den Kampf nehmen. Power-ups machen deine Spielfiguren [#00FF00]vorübergehend[#FFFFFF] viel [#00FF00]stärker[#FFFFFF]. [#00FF00]Ausrüstungs[#FFFFFF]-Power-ups haben mehrere Stufen und sind [#00FF00]dauerhaft[#FFFFFF].";
  TUTO_INTERFACE_ITEMNEW1 = "Mit Gegenständen machst du deine Spielfiguren [00FF00]vorübergehend stärker[-].";
  TUTO_INTERFACE_SKIN1 = "Gib deinem Helden mit [00FF00]Skins[-] ein neues Aussehen. Sie verändern Werte und Fähigkeiten [FF0000]nicht[-].";
  TUTO_INTERFACE_SKIN2 = "Schalte deinen ersten Skin [00FF00]gratis[-] frei!";
  // Ends in a colon because the refunded amount is expected after it.
  TUTO_REFUND_POWERUPS = "[00FF00]Die Power-ups[-] wurden in dieser Version entfernt. Sie kommen bald zurück.\nHier erhältst du das Geld zurück, das du in sie investiert hattest:";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]Sie sind ein Level aufgestiegen[#FFFFFF] und können eine neue Fähigkeit freischalten!  [#00FF00]Sehen Sie sich die Details der Fähigkeiten[#FFFFFF]  im Pausenmenü an.";
  TUTO_INTERFACE_SYNERGY = "Hier wählen Sie Ihr Team.\nJeder Held hat einzigartige Fähigkeiten und eine Synergie, die ihn gegen eine andere Synergie schwach oder stark macht.";
  // The four synergies form a ring: Macht beats Natur, Natur beats Magie, Magie beats Heilig, and
  // Heilig beats Macht again. Each name keeps one colour at both mentions, so a recoloured synergy
  // needs two edits. The pairs Macht and Magie, and Natur and Heilig, are not covered by the
  // sentence.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]Macht[-] gewinnt [00F900]Natur[-], [00F900]Natur[-] gewinnt [864EFF]Magie[-], [864EFF]Magie[-] gewinnt [00FDFF]Heilig[-] und [00FDFF]Heilig[-] gewinnt [FF2600]Macht[-].";
  // The colours are named in words here, without tags: green for advantage, yellow for neutral,
  // red for disadvantage. They describe the circle in the opponent's health bar and must follow it
  // if its colours change.
  TUTO_LESSON_SYNERGY = "Der Farbkreis in der Lebensleiste des Gegners zeigt, wie die Synergie Ihres Helden gegen seine abschneidet. Grün bedeutet, dass Ihr Held im Vorteil ist. Gelb bedeutet neutral und Rot bedeutet Nachteil.";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "Du hast nicht genug Gold.";
  CRYSTALS_NOTENOUGH = "Du hast nicht genug Kristalle.";
  ORBS_NOTENOUGH = "Du hast nicht genug Kugeln.";
  // The leading space lets this question follow one of the shortage messages above: "Du hast nicht
  // genug Gold. Möchtest du jetzt mehr kaufen?"
  BUY_MORE = " Möchtest du jetzt mehr kaufen?";
  CANT_SWITCH_ITEM = "Du kannst keinen Gegenstand tauschen, der gerade benutzt wird. Wähle ein anderes Feld oder warte, bis seine Abklingzeit vorbei ist.";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "Verschiedene Objekte wurden aus dem Spiel entfernt. Falls du davon welche besessen hast, erhältst du ihren Wert zurückerstattet.\nErhaltene Kristalle: ";
  COMPLETE_LEVEL = "Vollständige Karte ";
  // Ends in a space for the stage number: 2 gives "Beende Phase 2". COMPLETE_TUTORIAL needs no
  // number and is a whole sentence by itself.
  COMPLETE_STAGE = "Beende Phase ";
  COMPLETE_TUTORIAL = "Schließe das Tutorial ab";
}
