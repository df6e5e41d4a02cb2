#pragma once

#include <string>
#include <vector>

#include "ItemsFixture.h"

class InGameStoreManager;
class ItemTemplateInGame;

// The in-match store as the match scene lays it out (its objects read from "InitialScene"), over
// the item slots of ItemsFixture, with the menus' and hints' answers recorded instead of shown.
class StoreFixture : public ItemsFixture {
 protected:
  void SetUp() override;

  // The store's objects of the match scene, built and started; before Load, as in a match.
  void BuildStore();
  // The purse of the save.
  static void SetPurse(int gold, int crystals);
  static int Gold();
  static int Stock(const std::string& name);
  static void SetStock(const std::string& name, int stock);
  // The row offering `id`, first of its id; null when none.
  ItemTemplateInGame* Row(int id) const;
  void Buy(int id);

  InGameStoreManager* store_ = nullptr;
  std::vector<std::string> messages_;
  int hudHidden_ = 0, hudShown_ = 0;
  bool changeHeroHint_ = false;
  int shopOpened_ = 0;
  int paused_ = 0;
};
