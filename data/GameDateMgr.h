#pragma once
// Holds the player's save for the whole run: four records, each one file in the persistent
// data folder. Awards experience and merit, runs the level-up routine, pauses and resumes game
// time and quits. Other code reads and changes the records in place and calls
// SaveWJ保存玩家存档方法 when something worth keeping changed.
#include <functional>
#include <string>

#include "core/Action.h"
#include "core/BaseManager.h"
#include "data/Dateinfo.h"
#include "data/PlayerJninfo.h"
#include "data/Playerinfo.h"
#include "data/PlayerinfoItems.h"
#include "engine/Routine.h"

class GameDateMgr玩家数据管理 : public BaseManager<GameDateMgr玩家数据管理> {
 public:
  ::Playerinfo& Playerinfo() { return _Playerinfo; }
  Playerinfo玩家拥有的物品信息& Get_Playerinfo玩家拥有的物品信息() { return _Playerinfo玩家拥有的物品信息; }
  PlayerJninfo玩家成长技能信息& Get_PlayerJninfo玩家成长技能信息() { return _PlayerJninfo玩家成长技能信息; }
  Dateinfo永久不删档信息& GetPlayerDateinfo永久不删档信息() { return _Dateinfo永久不删档信息; }

  // True while a level-up choice is open; the choice clears it when it closes.
  bool is等待玩完成家天赋选取 = false;

  // Opens the level-up choice on the middle layer; the choice's panel layout sets this when it
  // is registered. Unset (or its owner destroyed), a level-up only counts.
  inline static Action<> Show成长技能面板;

  // Shows the player a one-line text; set by the start-up, which knows the tips. A save that
  // fails is shown once, until a save succeeds again.
  inline static std::function<void(const std::string&)> Show存档失败提示;

  // Subscribes the two award events (once, however often it runs), finishes a save a kill
  // interrupted, loads the four records and saves them, so missing files exist from then on.
  void Init初始化数据方法();
  // Writes the four files as one set: all of them change, or none (false, logged and shown).
  bool SaveWJ保存玩家存档方法();
  // True once Init初始化数据方法 has loaded the records, so they are worth saving.
  bool is存档已加载() const { return loaded_; }
  // Deletes the character's three files and their previous generations; the permanent file and
  // the records in memory stay.
  void RemoveP1ayerInfo删除玩家存档();
  // A restart: the character's files are deleted and its records in memory start anew too, so
  // a save before the next stage has loaded cannot write the old character back.
  void Restart删除角色重新开始();
  // 0 pauses; anything else resumes at the chosen game speed.
  void ZT_Game_开始or暂停游戏方法(int T);
  void TC_Game_Exit_退出游戏方法();
  void Set防止屏幕息屏();

  void GetChangeJYZ奖励玩家经验值(float f);
  // Negative to spend.
  void GetChangegx杀敌功勋点方法(float f);
  void ChangeJYZ(float num);
  void Changegx杀敌功勋点(float f);

  // Experience that level lv needs: (lv - 1)^3.5 + 100.
  static float Get升级所需经验值(float lv);
  // Above level 60, awards are halved once the running total has reached this.
  float Get玩家每天经验值上限() const;

  // Grants one level per open choice, one pass per frame, until the experience runs short.
  wl::Routine 触发升级();

 private:
  friend class BaseManager<GameDateMgr玩家数据管理>;
  GameDateMgr玩家数据管理() = default;

  ::Playerinfo _Playerinfo;
  Playerinfo玩家拥有的物品信息 _Playerinfo玩家拥有的物品信息;
  PlayerJninfo玩家成长技能信息 _PlayerJninfo玩家成长技能信息;
  Dateinfo永久不删档信息 _Dateinfo永久不删档信息;
  bool saveFailureShown_ = false;
  bool loaded_ = false;
};
