/*
 * Start loads the floor map into the shared grid and then begins the first walk. World positions
 * become cells through CellAt, the grid's search turns two cells into a path, and a coroutine
 * moves the walker along a copy of it. The player's cell is read once per search, so a moving
 * player is followed only by calling AX寻路 again.
 */
#include "world/Atar.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "world/AStartMgr.h"

namespace {
std::string Text(wl::Vec3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}
}  // namespace

void Atar寻路控制器::Start() {
  初始化地图数据();
  AX寻路();
}

void Atar寻路控制器::初始化地图数据() {
  if (!地图) 地图 = FloorTileMap::Find();
  if (!地图) {
    wl::Log::Warning("没有找到地面格子地图");
    return;
  }
  width = 地图->width;
  height = 地图->height;
  // The map's origin is the corner of cell (0, 0), so its centre lies half a unit further in.
  x左下角起始点 = 地图->origin.x + 0.5f;
  y左下角起始点 = 地图->origin.y + 0.5f;
  // Needs the two values just set, since CellAt measures from them.
  Set在网格中心();
  wl::Log::Info("地图的宽度" + std::to_string(width) + "地图的高度 " + std::to_string(height));
  auto& grid = AStartMgr::GetInstance();
  grid.InitMapInfo初始化网格(width, height);
  // Blocked entries outside the grid give no node and are skipped.
  for (wl::Vec2 cell : 地图->blocked)
    if (auto* n = grid.Node(static_cast<int>(cell.x), static_cast<int>(cell.y))) n->type = E_Node_Type::Stop不能走的格子;
}

// With the first centre at -3.5, a world x of 1.2 gives floor(5.2) = 5, the cell centred on 1.5.
wl::Vec2 Atar寻路控制器::CellAt(wl::Vec3 world) const {
  // Nearest cell centre: the centres lie on whole steps from the first one.
  return {std::floor(world.x - x左下角起始点 + 0.5f), std::floor(world.y - y左下角起始点 + 0.5f)};
}

void Atar寻路控制器::Set在网格中心() {
  const wl::Vec2 cell = CellAt(transform().position());
  transform().SetPosition({x左下角起始点 + cell.x, y左下角起始点 + cell.y, 0});
  wl::Log::Info("网格中心" + Text(transform().position()));
}

void Atar寻路控制器::AX寻路() {
  // Stopped before ListPAHT and index are reset, because the coroutine reads both; if no path is
  // found, the walker stays where it is.
  walking_.Stop();
  auto& grid = AStartMgr::GetInstance();
  wl::GameObject* player = wl::GameObject::FindWithTag("Player");
  const wl::Vec2 from = CellAt(transform().position());
  // Without a player, (-1, -1) lies outside every grid, so the check below ends the search.
  const wl::Vec2 to = player ? CellAt(player->transform().position()) : wl::Vec2{-1, -1};
  StarNode = grid.Get查找转化世界坐标为路径坐标(static_cast<int>(from.x), static_cast<int>(from.y));
  EndNode = grid.Get查找转化世界坐标为路径坐标(static_cast<int>(to.x), static_cast<int>(to.y));
  if (StarNode.x < 0 || EndNode.x < 0) {
    wl::Log::Info("数据为空 没找到开始的信息");
    return;
  }
  ListPAHT.clear();
  index = 0;
  auto path = grid.FindPath寻路方法(StarNode, EndNode);
  if (!path) return;
  // Copied by value, so a later search on the shared grid can't change the walk under way.
  for (const BaseNodes格子基类* n : *path) ListPAHT.push_back(*n);
  walking_ = StartCoroutine(MoveObjectAtPath());
}

wl::Routine Atar寻路控制器::MoveObjectAtPath() {
  wl::Log::Info("路径长度" + std::to_string(ListPAHT.size()));
  while (index < static_cast<int>(ListPAHT.size())) {
    const BaseNodes格子基类& cell = ListPAHT[static_cast<size_t>(index)];
    const wl::Vec3 target = AStartMgr::转化路径坐标转化为地图坐标(static_cast<float>(cell.x), static_cast<float>(cell.y),
                                                               x左下角起始点, y左下角起始点);
    wl::Log::Info("下一个目标点" + Text(target));
    for (;;) {
      const wl::Vec3 at = transform().position();
      const wl::Vec3 d = target - at;
      const float left = std::sqrt(d.x * d.x + d.y * d.y);
      const float step = MoveSpeed * wl::Time::deltaTime();
      // Lands exactly on the centre when this frame's step reaches it; this also catches a
      // distance of 0 before the division below.
      if (left <= step) {
        transform().SetPosition(target);
        break;
      }
      transform().SetPosition(at + d * (step / left));
      co_await wl::NextFrame{};
    }
    ++index;
    // Each cell reached ends the frame's movement; the first is usually the walker's own and takes
    // just this one frame.
    co_await wl::NextFrame{};
  }
  wl::Log::Info("抵达目标点");
}
