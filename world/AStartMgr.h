#pragma once
// Paths over a grid of walkable and blocked cells: A* over the eight neighbours, straight steps
// costing 1 and diagonal ones 1.4. The estimate to the end is the diagonal distance (never more
// than the true cost, so a path found is a shortest one), a cell reached again more cheaply
// takes the cheaper way, and a diagonal step never squeezes between two blocked cells. Costs are
// counted in tenths, so they add up exactly and the open list can be one bucket per total cost;
// membership is a mark on the cell. A search stays fast on a large grid.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/BaseManager.h"
#include "engine/Math.h"
#include "world/BaseNodes.h"

class AStartMgr : public BaseManager<AStartMgr> {
 public:
  using Path = std::vector<BaseNodes格子基类*>;

  static constexpr float k直走 = 1;
  static constexpr float k斜走 = 1.4f;

  int mapW = 0;
  int mapH = 0;
  std::vector<BaseNodes格子基类> nodes格子容器;  // column-major: [x * mapH + y]
  // Cells to examine, by their f in tenths; the latest offered of a bucket is taken first.
  std::vector<std::vector<BaseNodes格子基类*>> openList开启列表;
  std::vector<BaseNodes格子基类*> closeList关闭列表;  // examined by the last search

  // A w x h grid of walkable cells with their coordinates, replacing the last one.
  std::vector<BaseNodes格子基类>& InitMapInfo初始化网格(int w, int h);
  // nullptr outside the grid.
  BaseNodes格子基类* Node(int x, int y);

  // The cells from start to end inclusive, or none (outside the grid, blocked, or no way). A
  // start equal to the end is the path of that one cell.
  std::optional<Path> FindPath寻路方法(wl::Vec2 start, wl::Vec2 end);

  // The cell coordinates of a cell index, or (-1, -1) outside the grid (with a log line).
  wl::Vec2 Get查找转化世界坐标为路径坐标(int xPos, int yPos);
  static wl::Vec3 转化路径坐标转化为地图坐标(float px, float py, float x0, float y0) { return {px + x0, py + y0, 0}; }

 private:
  friend class BaseManager<AStartMgr>;
  AStartMgr() = default;

  bool Inside(int x, int y) const { return x >= 0 && x < mapW && y >= 0 && y < mapH; }
  // Cell (x, y) in the search arrays, which have a border of blocked cells all round, so the
  // neighbours of any cell can be read without bounds checks.
  int Padded(int x, int y) const { return (x + 1) * (mapH + 2) + (y + 1); }
  void Offer(int from, BaseNodes格子基类& current, int at, int x, int y, int cost, const BaseNodes格子基类& end);

  // Per search: which cells can be walked; per cell, the search that opened or closed it last,
  // so nothing is cleared between searches.
  std::vector<uint8_t> walkable_;
  std::vector<uint32_t> openedIn_, closedIn_;
  std::vector<int> gTenths_;  // the cost from the start of every opened cell
  size_t open_ = 0;           // entries in the open list
  size_t bucket_ = 0;         // no entry lies in a lower bucket
  uint32_t search_ = 0;
};
