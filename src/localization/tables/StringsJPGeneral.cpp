/*
 * Fills the Japanese wording for currencies, store requests, feedback, rewarded videos, the
 * tutorial and unlock conditions. The assignments come from literals and do not read each other,
 * so their order is free. Much of the care lies in the edges of the strings: a leading or trailing
 * space, percent sign or colon shows where a number or name is meant to join. The tutorial also
 * quotes rules and skill names that are defined elsewhere.
 */
#include "localization/tables/StringsJP.h"

void StringsJP::LoadGeneralTexts() {
  // General, currencies and store requests.
  BACK_TO_MENU = "メニューに戻りますか？";
  GOLD = "ゴールド";
  CRYSTALS = "クリスタル";
  FREE_HERO = "本日の無料ヒーロー";
  FREE_NEXT_HERO = "明日無料";
  FREE_HERO_WARN = "*無料ヒーローは試合と試合の間に進行状況を保存しません。";
  // The trailing space separates this from whatever follows it, so keep it when editing.
  TRIAL_TRY = "お試し ";
  FREE_HERO_UNLOCKWARN = "*進行状況を残すにはこのヒーローをアンロックしてください。";
  IAP_WAITING = "お待ちください...\n リクエストを処理中です。";
  IAP_FAIL = "ストアのリクエストを完了できませんでした。\n インターネット接続を確認して、後でもう一度お試しください。";
  IAP_SUCCESS = "商品の購入が完了しました";
  IAP_PURCHASED = "購入済み";
  IAP_CONVERSIONERROR = "You do not have enough crystals to convert into gold.";
  // Starts with the percent sign, so the number goes in front: 20 gives "20% オフ".
  IAP_DISCOUNT = "% オフ";
  IAP_FREE = "無料";

  // Feedback: kept in English.
  FEEDBACK_TITLE = "Feedback";
  // {0} takes the name of the game.
  FEEDBACK_DESC = "We want to hear from you!\nWhat would make [F3BF19FF]{0}[-] a [F3BF19FF]5-Star[-] game? ";
  FEEDBACK_SUCCESS = "We will keep working hard to improve the game.";
  // {0} is again the game's name, while {1} follows "at" and takes the place where it is rated.
  // Swapping the two values would still format but would read wrongly.
  FEEDBACK_SUCCESS_REVIEW = "[b]Please help us to keep updating the game, [F3BF19FF]rate {0}[-] at [F3BF19FF]{1}![-]";
  FEEDBACK_CONNECTION_FAIL = "We were unable to send your feedback.\n Please make sure you have Internet connectivity and try again later.";
  FEEDBACK_SUGESTION = "Insert your suggestions…";
  FEEDBACK_RATE = "Rate the game:";

  // Rewarded videos and offer wall.
  ADCOLONY_CONFIRMATION = "ビデオを見て無料のクリスタルを受け取りますか？";
  ADCOLONY_NOTREADY = "申し訳ありません、この機能は現在ご利用いただけません。後でもう一度お試しください。";
  // Same words as ADCOLONY_NOTREADY, so the player cannot tell the two states apart from the
  // message.
  ADCOLONY_NOTAVAILABLE = "申し訳ありません、この機能は現在ご利用いただけません。後でもう一度お試しください。";
  ADCOLONY_RECEIVED = "このビデオを見てゲットされたクリスタル。";
  ADCOLONY_PLAYVIDEO = "ビデオを再生";
  TAPJOY_SHOWOFFERWALL = "アクションを表示";
  // Starts with a space and a counter word, so the amount goes in front: 50 gives "50 個のクリスタル...".
  // It cannot stand alone as a sentence.
  TAPJOY_RECEIVEDPOINTS = " 個のクリスタルを前回のアクションで受け取りました。";
  TAPJOY_NOTRECEIVED = "次回ゲームを起動したときにクリスタルを受け取れるかもしれません。";

  // Tutorial lessons.
  TUTO_WELCOME = "[#00FF00]Brightmarch[#FFFFFF]へようこそ！";
  // This tag form has a # and ends a highlight by setting the colour to white, FFFFFF. Other texts
  // here write the colour without # and end it with [-]. Keep each text in the form it already
  // uses.
  TUTO_LESSON_SOURCE = "Brightmarchでは、チームを率いる[#00FF00]ヒーローを操作[#FFFFFF]します。敵の[#00FF00]ソース[#FFFFFF]を破壊しながら、[#00FF00]自分のソースを守らなければなりません[#FFFFFF] - この大きな建物です - 。";
  TUTO_LESSON_OBJECTIVE = "自分のタワーを守り、敵のタワーを攻撃して、最後に[#00FF00]敵のソースまでたどり着けば[#FFFFFF][#00FF00]勝利[#FFFFFF]です。";
  TUTO_LESSON_WALK = "[#00FF00]クリック/タップしてドラッグ[#FFFFFF]すると、ヒーローが移動します。";
  // Stick version of TUTO_LESSON_WALK. Movement and attack have one text for touch and one for the
  // stick, so a changed lesson needs both.
  TUTO_LESSON_WALK_JOYSTICK = "[#00FF00]ジョイスティック[#FFFFFF]を使ってヒーローを移動させましょう。";
  TUTO_LESSON_WALK_COMPLETED = "その調子！";
  TUTO_LESSON_ATTACK = "敵を[#00FF00]タップ[#FFFFFF]すると[#00FF00]攻撃[#FFFFFF]します。この2体で試してみましょう。";
  // Unlike the touch version, where the player taps a target, this says the button chooses one: a
  // near enemy or tower with the lowest HP.
  TUTO_LESSON_ATTACK_JOYSTICK = "攻撃ボタンをタップすると、HPが一番低い最も近い敵かタワーを攻撃します。";
  TUTO_LESSON_ATTACK_COMPLETED = "キャラクターが[#00FF00]レベルアップ[#FFFFFF]しました。";
  TUTO_LESSON_SELECTSKILL = "キャラクターがレベルアップしました。スキルを強化しましょう。";
  TUTO_LESSON_CASTSKILL = "[#00FF00]スキルをクリック/タップして地面をドラッグ[#FFFFFF]し、ターゲットを選びます。両方に当ててみましょう。";
  TUTO_LESSON_CASTSKILL_COMPLETED = "お見事！ほとんどのスキルは、クリック/タップの代わりに[#00FF00]ドラッグ[#FFFFFF]して、[#00FF00]ターゲットを正確に選ぶ[#FFFFFF]ことができます。[#00FF00]一部のスキル[#FFFFFF]はターゲットが不要で、[#00FF00]すぐに発動します[#FFFFFF]。";
  TUTO_LESSON_CASTSKILL_AUX = "新しいスキルを使ってみましょう！[#00FF00]スキルをクリック/タップして地面をドラッグ[#FFFFFF]し、ターゲットを選びます。敵に当ててみましょう。";
  TUTO_LESSON_COOLDOWN = "[#00FF00]スキルを使う[#FFFFFF]と、再び使えるまで[#00FF00]クールダウン[#FFFFFF]を待つ必要があります。1つがクールダウン中でも、[#00FF00]他のスキル[#FFFFFF]は[#00FF00]普通に使えます[#FFFFFF]。";
  // The tags show the very colours being explained: red for attack, blue for defence and green for
  // support. If the icon colours change, both the words and the tags must follow.
  TUTO_LESSON_SKILL_COLOR = "[#00FF00]スキルのアイコンは色分けされています[#FFFFFF]。[#FF0000]攻撃[#FFFFFF]スキルは赤、[#1e90FF]防御[#FFFFFF]スキルは青、[#00FF00]補助・万能[#FFFFFF]スキルは緑です。";
  // Quotes the skill by the name stored in SKILL_RAVAGER_LEAP_NAME, typed by hand. Rename both or
  // the player is told to use a skill that has no such label.
  TUTO_LESSON_CASTSKILL_FAILED = "[#00FF00]リープ[#FFFFFF]を使って相手を倒しましょう。";
  TUTO_LESSON_ALTAR = "ヒーローが[#00FF00]負傷[#FFFFFF]しました。スタートした[#00FF00]アルターに戻って[#FFFFFF]回復できます。[#00FF00]キャラクターのアイコン[#FFFFFF]を[#00FF00]長押し[#FFFFFF]すると[#00FF00]アルターへ帰還[#FFFFFF]します。";
  TUTO_LESSON_BASE = "ここは[#00FF00]あなたのベース[#FFFFFF]と呼ばれる場所です。もう出発できます。この方向へ[#00FF00]移動[#FFFFFF]しましょう";
  TUTO_LESSON_BASE_COMPLETED = "ソースウォーでは、[#00FF00]ミニオンの波について行って[#FFFFFF]敵の建物を壊し、まず[#00FF00]タワー[#FFFFFF]、最後に敵の[#00FF00]ソース[#FFFFFF]を破壊すれば勝利です。[#00FF00]ミニオンは操作できません[#FFFFFF]。";
  // The 40-second wait for new minions is typed into the text and has to match the actual spawn
  // time.
  TUTO_LESSON_TOWER = "[#00FF00]青いミニオン[#FFFFFF]はあなたのチームです。敵のタワーまで[#00FF00]ついて行きましょう[#FFFFFF]。新しいミニオンは40秒後に現れます。";
  TUTO_LESSON_TOWER_WARN = "[#00FF00]タワー[#FFFFFF]はヒーローを[#00FF00]すぐに[#FFFFFF][#00FF00]倒して[#FFFFFF]しまいます。[#00FF00]ミニオンを先に進ませましょう[#FFFFFF]。";
  TUTO_LESSON_ALONE = "一人で敵と戦わないで！\nタワーまで下がって、ミニオンの群れを待ちましょう。";
  TUTO_LESSON_ITEM = "パワーアップを受け取りました。画面下のスロットにある[#00FF00]アイコンをクリック/タップ[#FFFFFF]すると[#00FF00]パワーアップが発動[#FFFFFF]します。発動したパワーアップは消費されます。";
  TUTO_LESSON_ITEM_WARN = "[#00FF00]パワーアップ[#FFFFFF]は通常[#00FF00]試合の合間に手に入り[#FFFFFF]、いつでも発動できます。[#00FF00]すべてのキャラクターが使える力です。[#FFFFFF]";
  TUTO_LESSON_CHANGEHERO = "[#00FF00]アイコンをタップ[#FFFFFF]すると、操作する[#00FF00]ヒーロー[#FFFFFF]を[#00FF00]切り替え[#FFFFFF]られます。";
  TUTO_LESSON_CHANGEHERO_COMPLETED = "準備完了です！\n[#00FF00]敵のソースを破壊[#FFFFFF]して試合に勝ちましょう。";
  TUTO_LESSON_HERO_RANGED = "このヒーローは遠距離ヒーローです。接近戦は避けましょう！";
  TUTO_COMPLETED = "[#00FF00]おめでとう、チュートリアル完了です！[#FFFFFF]";

  // Interface tutorial and synergy rules.
  TUTO_INTERFACE_MAP1 = "ここで[00FF00]プレイする試合[-]を選びます。どの試合にも勝つための[00FF00]主目標[-]があります。";
  TUTO_INTERFACE_MAP2 = "そして[00FF00]バッジと報酬[-]がもらえる[00FF00]副目標[-]もあります。";
  // States that three characters are needed for each match. TUTO_INTERFACE_ITEM1 likewise states a
  // limit of five kinds of power-up, so both texts depend on game rules.
  TUTO_INTERFACE_HEROES1 = "[#00FF00]試合ごとに3人のキャラクターを選ぶ必要があります[#FFFFFF]。選び直すには、左下のキャラクターのアイコンをクリック/タップしてください";
  TUTO_INTERFACE_HEROES2 = "[00FF00]スキルのアイコン[-]をクリック/タップすると効果を確認できます。";
  TUTO_INTERFACE_HERO_RANGED = "遠距離ヒーローを試してみましょう。";
  TUTO_INTERFACE_ITEM1 = "[#00FF00]パワーアップを買って[#FFFFFF]、5種類まで試合に持ち込めます。パワーアップはキャラクターを[#00FF00]一時的に[#FFFFFF][#00FF00]強く[#FFFFFF]します。[#00FF00]装備[#FFFFFF]パワーアップは複数のレベルがあり、[#00FF00]永続的[#FFFFFF]です。";
  TUTO_INTERFACE_ITEMNEW1 = "アイテムはキャラクターを[00FF00]一時的に[-][00FF00]強く[-]します。";
  TUTO_INTERFACE_SKIN1 = "[00FF00]スキン[-]でヒーローの見た目を変えましょう。ステータスや能力は[FF0000]変わりません[-]。";
  TUTO_INTERFACE_SKIN2 = "最初のスキンを[00FF00]無料で[-]アンロックしましょう！";
  TUTO_REFUND_POWERUPS = "[00FF00]パワーアップ[-]はこのバージョンで削除されました。すぐに戻ってきます。\nパワーアップに使ったお金をお返しします：";
  TUTO_LESSON_FIRSTLEVELUP = "[#00FF00]レベルアップ[#FFFFFF]して新しいスキルをアンロックできます！[#00FF00]スキルの詳細[#FFFFFF]はポーズメニューで確認できます。";
  TUTO_INTERFACE_SYNERGY = "ここでチームを選びます。\nヒーローにはそれぞれ固有のスキルと、別のシナジーに対して弱くも強くもなるシナジーがあります。";
  // The four synergies form a ring in which each beats the next: power, nature, magic, divine,
  // then power again. Pairs that are not neighbours, such as power and magic, are not mentioned.
  // Each name keeps one colour throughout.
  TUTO_INTERFACE_SYNERGY_RULES = "[FF2600]力[-]は[00F900]自然[-]を破ります, [00F900]自然[-]は[864EFF]魔法[-]を破ります, [864EFF]魔法[-]は[00FDFF]神聖[-]を破ります, [00FDFF]神聖[-]は[FF2600]力[-]を破ります。";
  // Names the ring colours in words only: green for an advantage, yellow for even and red for a
  // disadvantage, seen from the player's own hero.
  TUTO_LESSON_SYNERGY = "敵の体力バーの色の輪は、あなたのヒーローのシナジーが相手に対してどうかを示します。緑は有利、黄色は互角、赤は不利です。";

  // Not-enough messages and item switching.
  GOLD_NOTENOUGH = "ゴールドが足りません。";
  CRYSTALS_NOTENOUGH = "クリスタルが足りません。";
  ORBS_NOTENOUGH = "オーブが足りません。";
  BUY_MORE = "今すぐ追加購入する？";
  CANT_SWITCH_ITEM = "使用中のアイテムは交換できません。別のスロットを選ぶか、クールダウンが終わるまで待ってください。";

  // Removed items and unlock conditions.
  DEPRECIATE_WARNING = "いくつかのアイテムがゲームから削除されました。持っていた場合は、その価値が返金されます。\n受け取ったクリスタル: ";
  // This and COMPLETE_STAGE end in a space, ready for a map or stage to follow. COMPLETE_TUTORIAL
  // is whole and takes nothing after it.
  COMPLETE_LEVEL = "完全な地図 ";
  COMPLETE_STAGE = "完全なフェーズ ";
  COMPLETE_TUTORIAL = "チュートリアルを完了";
}
