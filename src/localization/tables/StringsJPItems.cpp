/*
 * Fills the Japanese item texts by assigning literals to fields of StringsJP, mostly a short name
 * followed by its description. One call to LoadItemTexts sets the whole group; it has no branches
 * and reads no other text field, so the order of its lines does not matter and a second call
 * stores the same texts again. Effect sizes are written into the sentences as plain digits instead
 * of {0} marks. Related items repeat one sentence pattern and differ in the number, which makes a
 * family easy to compare when a value changes.
 */
#include "localization/tables/StringsJP.h"

void StringsJP::LoadItemTexts() {
  // Equipment-like items with five levels
  ITEM_SHADOW_DAGGER_NAME = "シャドウダガー";
  // The descriptions from here down to the plate mail say what an item does but give no amounts.
  // With several levels per item, a fixed number could fit just one of them.
  ITEM_SHADOW_DAGGER_DESCRIPTION = "この陰険な武器は、ヒーローが獲物に近づき仕留めるのを助ける";
  ITEM_LIFE_PENDANT_NAME = "ライフペンダント";
  ITEM_LIFE_PENDANT_DESCRIPTION = "このペンダントは、ヒーローが戦場で絶えず回復する力を与える";
  ITEM_FIRE_STAFF_NAME = "ファイアスタッフ";
  ITEM_FIRE_STAFF_DESCRIPTION = "この杖でヒーローはスキルをより頻繁に使え、強力なファイアボールも放てる";
  ITEM_SCROLL_OF_GEOMANCY_NAME = "ジオマンシーの巻物";
  ITEM_SCROLL_OF_GEOMANCY_DESCRIPTION = "この不思議な巻物は、ヒーローの移動と詠唱を速め、ソースへのテレポートも可能にする";
  ITEM_NEXUS_SWORD_NAME = "ネクサスソード";
  ITEM_NEXUS_SWORD_DESCRIPTION = "多元宇宙で最も鋭い刃が、ヒーローに戦いでの優位を与える";
  ITEM_BOOTS_OF_SPEED_NAME = "スピードブーツ";
  ITEM_BOOTS_OF_SPEED_DESCRIPTION = "冒険者の必需品。このブーツでヒーローは速く移動できる";
  ITEM_BLOOD_AMULET_NAME = "ブラッドアミュレット";
  ITEM_BLOOD_AMULET_DESCRIPTION = "このアミュレットを身につけると、ヒーローの耐久力が大きく上がる";
  ITEM_MANY_POINTED_CHARM_NAME = "多角のお守り";
  ITEM_MANY_POINTED_CHARM_DESCRIPTION = "最初はスキルに役立ち、強化するたびにヒーローにさらなるボーナスを与えるお守り";
  ITEM_SILVER_MAIL_NAME = "シルバーメイル";
  ITEM_SILVER_MAIL_DESCRIPTION = "とても軽く、着るとかえって速く動けるようになる鎖かたびら";
  ITEM_PLATE_MAIL_NAME = "プレートメイル";
  ITEM_PLATE_MAIL_DESCRIPTION = "お金では買えない、最も厚く最も頑丈な鎧";

  // Armors, potions, weapons and boots
  ITEM_FINE_ARMOR_NAME = "上質な鎧";
  // Three grades share this sentence, with armor +2, +4 and +7. The digits are part of the text,
  // so a changed bonus has to be edited here by hand.
  ITEM_FINE_ARMOR_DESCRIPTION = "厚い鎧でキャラクターを頑丈に！アーマー+2";
  ITEM_SUPERIOR_ARMOR_NAME = "高級な鎧";
  ITEM_SUPERIOR_ARMOR_DESCRIPTION = "厚い鎧でキャラクターを頑丈に！アーマー+4";
  ITEM_PERFECT_ARMOR_NAME = "完璧な鎧";
  ITEM_PERFECT_ARMOR_DESCRIPTION = "厚い鎧でキャラクターを頑丈に！アーマー+7";
  ITEM_MINOR_HEALING_NAME = "小回復";
  // Healing runs 50, 100, 200 HP, each grade doubling the one before. The rest of the sentence
  // stays the same across the three.
  ITEM_MINOR_HEALING_DESCRIPTION = "ポーション1本で50HP回復できるなら、アルターに戻る必要はない！";
  ITEM_HEALING_NAME = "回復";
  ITEM_HEALING_DESCRIPTION = "ポーション1本で100HP回復できるなら、アルターに戻る必要はない！";
  ITEM_MAJOR_HEALING_NAME = "大回復";
  ITEM_MAJOR_HEALING_DESCRIPTION = "ポーション1本で200HP回復できるなら、アルターに戻る必要はない！";
  ITEM_FINE_WEAPON_NAME = "上質な武器";
  ITEM_FINE_WEAPON_DESCRIPTION = "良い武器でもっと強く打て。アタック+3";
  ITEM_SUPERIOR_WEAPON_NAME = "高級な武器";
  ITEM_SUPERIOR_WEAPON_DESCRIPTION = "良い武器でもっと強く打て。アタック+6";
  ITEM_PERFECT_WEAPON_NAME = "完璧な武器";
  ITEM_PERFECT_WEAPON_DESCRIPTION = "良い武器でもっと強く打て。アタック+12";
  ITEM_FINE_BOOTS_NAME = "上質なブーツ";
  ITEM_FINE_BOOTS_DESCRIPTION = "良い靴ならもっと速く着く！動作+20";
  ITEM_SUPERIOR_BOOTS_NAME = "高級なブーツ";
  ITEM_SUPERIOR_BOOTS_DESCRIPTION = "良い靴ならもっと速く着く！動作+35";
  ITEM_PERFECT_BOOTS_NAME = "完璧なブーツ";
  ITEM_PERFECT_BOOTS_DESCRIPTION = "良い靴ならもっと速く着く！動作+50";
  ITEM_MINOR_FOCUS_POTION_NAME = "小集中ポーション ";
  ITEM_MINOR_FOCUS_POTION_DESCRIPTION = "スキルクールダウン+30で、すべてのスキルをずっと頻繁に使おう";
  ITEM_FOCUS_POTION_NAME = "集中ポーション";
  ITEM_FOCUS_POTION_DESCRIPTION = "スキルクールダウン+55で、すべてのスキルをずっと頻繁に使おう";
  ITEM_MAJOR_FOCUS_POTION_NAME = "大集中ポーション";
  ITEM_MAJOR_FOCUS_POTION_DESCRIPTION = "スキルクールダウン+80で、すべてのスキルをずっと頻繁に使おう";

  // Teleports
  ITEM_TOWNGATE_NAME = "タウンゲート";
  ITEM_TOWNGATE_DESCRIPTION = "ベースに戻るのに時間を無駄にするな。タウンゲートならすぐそこだ";
  ITEM_TELEPORT_ENGINE_NAME = "テレポートエンジン";
  ITEM_TELEPORT_ENGINE_DESCRIPTION = "テレポートエンジンがあれば、戦場のどこでもすぐそこだ";

  // Symbols, marks and emblems
  ITEM_SYMBOL_OF_CAUTION_NAME = "用心のシンボル";
  // The team version promises the same steps, +2, +4 and +7, as the single-character armors.
  // Healing, attack, movement and cooldown are paired the same way, so compare both groups when
  // editing an amount.
  ITEM_SYMBOL_OF_CAUTION_DESCRIPTION = "さらなる頑丈さでチームを前進させよう！近くの全員にアーマー+2";
  ITEM_MARK_OF_CAUTION_NAME = "用心のマーク";
  ITEM_MARK_OF_CAUTION_DESCRIPTION = "さらなる頑丈さでチームを前進させよう！近くの全員にアーマー+4";
  ITEM_EMBLEM_OF_CAUTION_NAME = "用心のエンブレム";
  ITEM_EMBLEM_OF_CAUTION_DESCRIPTION = "さらなる頑丈さでチームを前進させよう！近くの全員にアーマー+7";
  ITEM_SYMBOL_OF_LIFE_NAME = "生命のシンボル";
  // Unlike the armor, attack and speed emblems, the life and focus texts do not say that allies
  // must be nearby. Add that wording only if the effect has such a range.
  ITEM_SYMBOL_OF_LIFE_DESCRIPTION = "素早い50HPでチームを戦いに留めよう！";
  ITEM_MARK_OF_LIFE_NAME = "生命のマーク";
  ITEM_MARK_OF_LIFE_DESCRIPTION = "素早い100HPでチームを戦いに留めよう！";
  ITEM_EMBLEM_OF_LIFE_NAME = "生命のエンブレム";
  ITEM_EMBLEM_OF_LIFE_DESCRIPTION = "素早い200HPでチームを戦いに留めよう！";
  ITEM_SYMBOL_OF_WRATH_NAME = "怒りのシンボル";
  ITEM_SYMBOL_OF_WRATH_DESCRIPTION = "近くの味方全員にアタック+3で、敵の一日を台無しにしよう";
  ITEM_MARK_OF_WRATH_NAME = "怒りのマーク";
  ITEM_MARK_OF_WRATH_DESCRIPTION = "近くの味方全員にアタック+6で、敵の一日を台無しにしよう";
  ITEM_EMBLEM_OF_WRATH_NAME = "怒りのエンブレム";
  ITEM_EMBLEM_OF_WRATH_DESCRIPTION = "近くの味方全員にアタック+12で、敵の一日を台無しにしよう";
  ITEM_SYMBOL_OF_SPEED_NAME = "速さのシンボル";
  ITEM_SYMBOL_OF_SPEED_DESCRIPTION = "近くの味方全員に動作+20を与えて、チーム全体を連れて行こう";
  ITEM_MARK_OF_SPEED_NAME = "速さのマーク";
  ITEM_MARK_OF_SPEED_DESCRIPTION = "近くの味方全員に動作+35を与えて、チーム全体を連れて行こう";
  ITEM_EMBLEM_OF_SPEED_NAME = "速さのエンブレム";
  ITEM_EMBLEM_OF_SPEED_DESCRIPTION = "近くの味方全員に動作+50を与えて、チーム全体を連れて行こう";
  ITEM_SYMBOL_OF_FOCUS_NAME = "集中のシンボル";
  ITEM_SYMBOL_OF_FOCUS_DESCRIPTION = "スキルクールダウン+30で、味方を戦いに集中させよう";
  ITEM_MARK_OF_FOCUS_NAME = "集中のマーク";
  ITEM_MARK_OF_FOCUS_DESCRIPTION = "スキルクールダウン+55で、味方を戦いに集中させよう";
  ITEM_EMBLEM_OF_FOCUS_NAME = "集中のエンブレム";
  ITEM_EMBLEM_OF_FOCUS_DESCRIPTION = "スキルクールダウン+80で、味方を戦いに集中させよう";

  // Potions, orbs, bombs, repairs, wands and staves
  ITEM_CORROSIVE_POTION_NAME = "腐食ポーション";
  // The stronger acid potion doubles both figures: 64 damage becomes 128, and armor -2 becomes -4.
  ITEM_CORROSIVE_POTION_DESCRIPTION = "酸のポーションで敵を溶かせ！合計64ダメージとアーマー-2";
  ITEM_ACID_POTION_NAME = "酸のポーション";
  ITEM_ACID_POTION_DESCRIPTION = "酸のポーションで敵を溶かせ！合計128ダメージとアーマー-4";
  ITEM_ORB_OF_TREMOR_NAME = "震動のオーブ";
  ITEM_ORB_OF_TREMOR_DESCRIPTION = "敵のヒーロー、ミニオン、建物すべてに30ダメージを与えて敵を倒せ";
  ITEM_ORB_OF_EARTHQUAKE_NAME = "地震のオーブ";
  ITEM_ORB_OF_EARTHQUAKE_DESCRIPTION = "敵のヒーロー、ミニオン、建物すべてに60ダメージを与えて敵を倒せ";
  ITEM_DWARVEN_BOMB_NAME = "ドワーフの爆弾";
  ITEM_DWARVEN_BOMB_DESCRIPTION = "50ダメージとノックバックで敵を吹き飛ばせ！";
  ITEM_GIANT_BOMB_NAME = "巨大爆弾";
  ITEM_GIANT_BOMB_DESCRIPTION = "100ダメージとノックバックで敵を吹き飛ばせ！";
  ITEM_REPAIR_SPELL_NAME = "修理の呪文";
  ITEM_REPAIR_SPELL_DESCRIPTION = "建物を60HP修復して、ベースを守り抜け！";
  ITEM_GREATER_REPAIR_NAME = "大修理";
  ITEM_GREATER_REPAIR_DESCRIPTION = "建物を120HP修復して、ベースを守り抜け！";
  ITEM_EVERFROST_WAND_NAME = "常冬の杖";
  // The freeze lasts 3 seconds here and 5 for the stronger wand, so this pair does not follow the
  // doubling seen in the potions, orbs, bombs and repairs.
  ITEM_EVERFROST_WAND_DESCRIPTION = "この杖で敵を3秒間その場に凍りつかせろ！";
  ITEM_PERMAFROST_WAND_NAME = "永久凍土の杖";
  ITEM_PERMAFROST_WAND_DESCRIPTION = "この杖で敵を5秒間その場に凍りつかせろ！";
  ITEM_VACUUM_STAFF_NAME = "真空の杖";
  // 最大 marks 40 as an upper limit, and 80 for the stronger staff. Dropping the word would promise
  // the full damage on each use.
  ITEM_VACUUM_STAFF_DESCRIPTION = "この杖で敵を閉じ込め、最大40HPのダメージを与えろ！";
  ITEM_VOID_STAFF_NAME = "虚空の杖";
  ITEM_VOID_STAFF_DESCRIPTION = "この杖で敵を閉じ込め、最大80HPのダメージを与えろ！";

  // Item limit and the header of the level texts
  ITEM_MAX = "1試合につきアイテムは最大3個";
  STATS_PERMANENT_EQUIPMENT = "試合中の恒久的";
  MENU_EQUIPMENT = "装備";
}
