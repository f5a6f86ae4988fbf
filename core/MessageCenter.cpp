/*
 * Keeps a listener list per id and calls it with the broadcast arguments.
 */
#include "core/MessageCenter.h"

void MessageCenter::AddListerner(int id, Action<const Arguments&> callback) { dic[id].Add(std::move(callback)); }

void MessageCenter::Brocast(int id, const Arguments& arguments) {
  // Unlike dic[id], find adds no entry for an unknown id.
  auto it = dic.find(id);
  if (it != dic.end() && !it->second.empty()) it->second(arguments);
}

void MessageCenter::AddTestMessage(const std::string& text) { strTestMessage += text; }
