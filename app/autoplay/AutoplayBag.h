#pragma once
// The bot's hand on the bag. After a boss drop or a skill-book purchase it opens the bag as the
// HUD's bag button does, wears each piece whose main attribute beats the worn one by tapping its
// cell, switches to the skill books and puts them to use by tapping theirs (so the toolbar binds
// them), sets the recycle grade and recycles once the bag holds more than 20 items, and closes
// the bag. One tap at a time, a press on one frame and the lift on the next.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "app/autoplay/AutoplayFinger.h"
#include "data/ZBinfo.h"

class PanelBag玩家背包面板;

class AutoplayBag {
 public:
  static constexpr size_t k回收门槛 = 20;

  int itemsWorn = 0;
  int itemsRecycled = 0;
  double recycleExperience = 0;

  // Once per frame, in the input step, while no other panel is being tapped. True when it
  // pressed or released this frame.
  bool Feed();
  // Skill books in use now.
  static int BooksInUse();

 private:
  enum class Step { Closed, Opening, Equipment, Recycle, Books, Closing };
  void Tap(wl::GameObject* control);
  void TapControl(const PanelBag玩家背包面板& bag, const char* name);
  bool NextTap(PanelBag玩家背包面板& bag);
  void Settle();
  static wl::GameObject* BetterPieceCell(const PanelBag玩家背包面板& bag);
  static wl::GameObject* UsableBookCell(const PanelBag玩家背包面板& bag);

  Step step_ = Step::Closed;
  size_t bagSeen_ = 0, booksSeen_ = 0;
  int wait_ = 0;  // frames before the next tap, so the panel can act on the last one
  int recycleTaps_ = 0;
  bool recycleSet_ = false;
  bool showingBooks_ = false;
  bool wearPending_ = false;
  std::vector<std::shared_ptr<ZB装备信息info>> wornBefore_;
  bool recyclePending_ = false;
  std::map<std::string, int> beforeRecycle_;  // id -> item level, before the recycle tap
  AutoplayFinger finger_{3};  // the thumb and the button finger are 0 and 1
};
