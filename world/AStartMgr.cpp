/*
 * InitMapInfo初始化网格 builds the cells and the padded search arrays, and must run before a search can
 * succeed. FindPath寻路方法 takes cells from the cheapest bucket, closes them and passes their
 * neighbours to Offer, which records a cheaper way and files the cell under its new total.
 * Reaching the goal, it follows the father links back to the start and reverses them. The cells
 * are shared by all searches, so each search overwrites the links and costs it touches.
 */
#include "world/AStartMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"

namespace {
// Ordered for std::push_heap as a min-heap on f; among equals the one nearer the end first.
constexpr int kStraight = 10, kDiagonal = 14;  // the step costs in tenths

// Takes as many diagonal steps as the shorter side allows and goes straight for the rest: for (5,
// 2), 3 * 10 + 2 * 14 = 58.
int Estimate(int dx, int dy) {
  dx = std::abs(dx);
  dy = std::abs(dy);
  return kStraight * (std::max(dx, dy) - std::min(dx, dy)) + kDiagonal * std::min(dx, dy);
}

float Units(int tenths) { return static_cast<float>(tenths) / 10; }
}  // namespace

std::vector<BaseNodes格子基类>& AStartMgr::InitMapInfo初始化网格(int w, int h) {
  mapW = std::max(w, 0);
  mapH = std::max(h, 0);
  // Destroys the old cells, so node pointers and paths from the previous grid must not be used
  // after this.
  nodes格子容器.clear();
  nodes格子容器.reserve(static_cast<size_t>(mapW) * mapH);
  for (int x = 0; x < mapW; ++x)
    for (int y = 0; y < mapH; ++y) nodes格子容器.emplace_back(x, y, E_Node_Type::Walk可以走的格子);
  // One extra cell on each side: a 4 x 3 grid gets 6 * 5 = 30 entries, and cell (2, 1) is node 7
  // but padded index 17.
  const size_t padded = static_cast<size_t>(mapW + 2) * (mapH + 2);
  walkable_.assign(padded, 0);
  openedIn_.assign(padded, 0);
  closedIn_.assign(padded, 0);
  gTenths_.assign(padded, 0);
  search_ = 0;
  openList开启列表.clear();
  closeList关闭列表.clear();
  return nodes格子容器;
}

BaseNodes格子基类* AStartMgr::Node(int x, int y) {
  return Inside(x, y) ? &nodes格子容器[static_cast<size_t>(x) * mapH + y] : nullptr;
}

std::optional<AStartMgr::Path> AStartMgr::FindPath寻路方法(wl::Vec2 start, wl::Vec2 end) {
  const int sx = static_cast<int>(start.x), sy = static_cast<int>(start.y);
  const int ex = static_cast<int>(end.x), ey = static_cast<int>(end.y);
  if (!Inside(sx, sy) || !Inside(ex, ey)) {
    wl::Log::Warning("开始或者结束点在地图格子范围外");
    return std::nullopt;
  }
  BaseNodes格子基类& first = *Node(sx, sy);
  BaseNodes格子基类& goal = *Node(ex, ey);
  if (first.type == E_Node_Type::Stop不能走的格子 || goal.type == E_Node_Type::Stop不能走的格子) {
    wl::Log::Warning("开始或者结束点是阻挡");
    return std::nullopt;
  }
  if (++search_ == 0) {  // the marks wrapped round: start them over
    std::fill(openedIn_.begin(), openedIn_.end(), 0);
    std::fill(closedIn_.begin(), closedIn_.end(), 0);
    search_ = 1;
  }
  // Read afresh for each search, so a changed cell type counts from the next search on.
  for (const BaseNodes格子基类& n : nodes格子容器)
    walkable_[static_cast<size_t>(Padded(n.x, n.y))] = n.type == E_Node_Type::Walk可以走的格子;
  for (auto& bucket : openList开启列表) bucket.clear();
  open_ = 0;
  closeList关闭列表.clear();
  const int h0 = Estimate(ex - sx, ey - sy);
  // The null father marks the start and ends the walk back; a link left from an earlier search
  // would carry the path on past it.
  first.father当前格子的父对象 = nullptr;
  first.g起点距离 = 0;
  first.h终点距离 = first.f消耗距离 = Units(h0);
  const int start0 = Padded(sx, sy);
  gTenths_[static_cast<size_t>(start0)] = 0;
  openedIn_[static_cast<size_t>(start0)] = search_;
  if (openList开启列表.size() <= static_cast<size_t>(h0)) openList开启列表.resize(static_cast<size_t>(h0) + 1);
  openList开启列表[static_cast<size_t>(h0)].push_back(&first);
  open_ = 1;
  // Padded distance between neighbouring columns; neighbouring rows are 1 apart.
  const int stride = mapH + 2;

  // Totals never fall along the search (the estimate is consistent), so the buckets are
  // mostly taken in order; an offer below the current bucket moves it back.
  bucket_ = static_cast<size_t>(h0);
  // open_ counts outdated entries too, so while it is above zero the scan for a filled bucket is
  // bound to find one.
  while (open_ > 0) {
    while (openList开启列表[bucket_].empty()) ++bucket_;
    BaseNodes格子基类* current = openList开启列表[bucket_].back();
    openList开启列表[bucket_].pop_back();
    --open_;
    const int at = Padded(current->x, current->y);
    uint32_t& closed = closedIn_[static_cast<size_t>(at)];
    if (closed == search_) continue;  // an older, dearer entry of a cell already taken
    closed = search_;
    closeList关闭列表.push_back(current);
    if (current == &goal) {
      Path path;
      for (BaseNodes格子基类* n = current; n; n = n->father当前格子的父对象) path.push_back(n);
      std::reverse(path.begin(), path.end());
      return path;
    }
    const int x = current->x, y = current->y;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const bool diagonal = dx != 0 && dy != 0;
        // From (2, 2) to (3, 3) this looks at (3, 2) and (2, 3); one blocked side still lets the
        // step through.
        if (diagonal && !walkable_[static_cast<size_t>(at + dx * stride)] && !walkable_[static_cast<size_t>(at + dy)])
          continue;
        Offer(at, *current, at + dx * stride + dy, x + dx, y + dy, diagonal ? kDiagonal : kStraight, goal);
      }
  }
  wl::Log::Info("死路");
  return std::nullopt;
}

void AStartMgr::Offer(int from, BaseNodes格子基类& current, int padded, int x, int y, int cost,
                      const BaseNodes格子基类& end) {
  const auto at = static_cast<size_t>(padded);
  // Border cells are never walkable, so they are turned away before x and y index the real grid.
  if (!walkable_[at] || closedIn_[at] == search_) return;
  const int g = gTenths_[static_cast<size_t>(from)] + cost;
  // Older marks count as unopened, which keeps a cost left by an earlier search from being
  // compared.
  if (openedIn_[at] == search_ && g >= gTenths_[at]) return;
  openedIn_[at] = search_;
  gTenths_[at] = g;
  const int h = Estimate(end.x - x, end.y - y);
  BaseNodes格子基类& n = nodes格子容器[static_cast<size_t>(x) * mapH + y];
  n.father当前格子的父对象 = &current;
  n.g起点距离 = Units(g);
  n.h终点距离 = Units(h);
  n.f消耗距离 = Units(g + h);
  const auto f = static_cast<size_t>(g + h);
  if (openList开启列表.size() <= f) openList开启列表.resize(f + 1);
  // A cheaper way adds a second entry and leaves the old one in its bucket, to be dropped when it
  // comes up after the cell is closed.
  openList开启列表[f].push_back(&n);
  bucket_ = std::min(bucket_, f);
  ++open_;
}

wl::Vec2 AStartMgr::Get查找转化世界坐标为路径坐标(int xPos, int yPos) {
  if (!Inside(xPos, yPos)) {
    wl::Log::Info("当前坐标超出网格范围,不存在对应坐标");
    return {-1, -1};
  }
  return {static_cast<float>(xPos), static_cast<float>(yPos)};
}
