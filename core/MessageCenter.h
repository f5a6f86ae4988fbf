#pragma once
// A tiny hub keyed by integer id that passes an untyped argument list (the tutorial guide's).
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/Multicast.h"
#include "core/Singleton.h"

class MessageCenter : public Singleton<MessageCenter> {
 public:
  using Arguments = std::vector<std::any>;

  void AddListerner(int id, Action<const Arguments&> callback);
  // An empty list stands for "no arguments".
  void Brocast(int id, const Arguments& arguments = {});
  void AddTestMessage(const std::string& text);

  std::map<int, Multicast<const Arguments&>> dic;
  std::string strTestMessage;

 private:
  friend class Singleton<MessageCenter>;
  MessageCenter() = default;
};
