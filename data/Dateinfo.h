#pragma once
// The permanent record: it survives the deletion of a character.
#include "engine/Json.h"

struct Dateinfo永久不删档信息 {
  int SWnum玩家死亡次数 = 0;  // characters that died for good on this device
};
WL_JSON_RECORD(Dateinfo永久不删档信息, SWnum玩家死亡次数)
