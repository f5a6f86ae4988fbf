#pragma once
// A plain bag item. The save keeps a list of them; nothing in the game adds to it yet.
#include <memory>
#include <string>
#include <vector>

#include "data/SharedRecordJson.h"
#include "engine/Json.h"

struct Iteminfo {
  int id = 0;
  std::string id_str;
  std::string name_str;
};
WL_JSON_RECORD(Iteminfo, id, id_str, name_str)

struct Iteminfos {
  std::vector<std::shared_ptr<Iteminfo>> Listinfo;
};
WL_JSON_RECORD(Iteminfos, Listinfo)
