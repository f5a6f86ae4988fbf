#include "content/StageLayout.h"

namespace {

// Bamboo forest: a wide glade crowded with groves, a few boulders and a shrine wall.
StageLayout BambooForest() {
  StageLayout s;
  s.name = "S1001";
  s.groundColumns = 9;
  s.groundRows = 6;
  s.groundBase = wl::Color::FromHex("#3F6B3A");
  s.sky = wl::Color::FromHex("#1E2E1C");
  s.borderPiece = MapPiece::Tree;
  s.scatterSeed = 1001;
  s.clusters = {{MapPiece::Tree, {-14, 5.5f}, 3, 8},   {MapPiece::Tree, {-6, -6.5f}, 2.5f, 6},
                {MapPiece::Tree, {5, 6.5f}, 3, 8},     {MapPiece::Tree, {14, -5}, 3, 8},
                {MapPiece::Tree, {15.5f, 6.5f}, 2, 5}, {MapPiece::Tree, {-15.5f, -6}, 2, 5},
                {MapPiece::Tree, {7, -7.5f}, 2, 4}};
  s.placements = {{MapPiece::Rock, {-9, 1.5f}, 1.2f},
                  {MapPiece::Rock, {9.5f, 0.5f}, 1},
                  {MapPiece::Rock, {0.5f, -8.5f}, 1.3f},
                  {MapPiece::Rock, {-1, 8}, 0.9f}};
  s.walls = {{{-3.5f, 9.5f}, 3}};
  return s;
}

// Loess plateau: long and open, cut by ruined earthen walls, with rock fields and lone trees.
StageLayout LoessPlateau() {
  StageLayout s;
  s.name = "S1002";
  s.backdrop = true;  // a plateau: the lowland and the far hills show beyond its edge
  s.groundColumns = 11;
  s.groundRows = 6;
  s.groundBase = wl::Color::FromHex("#B8894F");
  s.sky = wl::Color::FromHex("#4A3420");
  s.borderPiece = MapPiece::Rock;
  s.scatterSeed = 1002;
  s.walls = {{{-21, 4}, 4}, {{-12, -5}, 3}, {{8, 5}, 4}, {{14, -4}, 3}, {{-3, -9}, 2}};
  s.clusters = {{MapPiece::Rock, {-18, -6}, 3, 6},
                {MapPiece::Rock, {19, 7.5f}, 3, 6},
                {MapPiece::Rock, {0, 8}, 2.5f, 5},
                {MapPiece::Rock, {5.5f, -8}, 2, 4}};
  s.placements = {{MapPiece::Tree, {-8, 8.5f}, 1},    {MapPiece::Tree, {12, 9.5f}, 1.1f},
                  {MapPiece::Tree, {21, -8}, 0.9f},   {MapPiece::Tree, {-22, 9.5f}, 1},
                  {MapPiece::Rock, {-6.5f, 1}, 1.4f}, {MapPiece::Rock, {6, -1.5f}, 1.2f}};
  return s;
}

// Snowy mountain: a square pass with a walled courtyard round the start, pine groves in the
// corners and rock outcrops between them.
StageLayout SnowyMountain() {
  StageLayout s;
  s.name = "S1003";
  s.groundColumns = 8;
  s.groundRows = 8;
  s.groundBase = wl::Color::FromHex("#DCE3EA");
  s.sky = wl::Color::FromHex("#2A3440");
  s.borderPiece = MapPiece::Tree;
  s.scatterSeed = 1003;
  s.walls = {{{-8, 7}, 3}, {{3.2f, 7}, 3}, {{-8, -7.5f}, 3}, {{3.2f, -7.5f}, 3}};
  s.clusters = {{MapPiece::Tree, {-11.5f, 11}, 3, 6},   {MapPiece::Tree, {11.5f, -11}, 3, 6},
                {MapPiece::Tree, {12, 10.5f}, 2.5f, 4}, {MapPiece::Tree, {-12, -10.5f}, 2.5f, 5},
                {MapPiece::Rock, {0, 12}, 2.5f, 4},     {MapPiece::Rock, {0, -12.5f}, 2.5f, 4},
                {MapPiece::Rock, {-12.5f, 0}, 2, 3},    {MapPiece::Rock, {12.5f, 0}, 2, 3}};
  s.placements = {{MapPiece::Rock, {-5.5f, 3.5f}, 1.2f},
                  {MapPiece::Rock, {5.5f, -3}, 1},
                  {MapPiece::Tree, {-10, 6.5f}, 1},
                  {MapPiece::Tree, {10, -6}, 1}};
  return s;
}

}  // namespace

std::vector<wl::Vec2> StageLayout::SpawnRing() const {
  const wl::Vec2 o = WalkHalf() - wl::Vec2{kSpawnMargin, kSpawnMargin};
  const wl::Vec2 i = FieldHalf();
  return {{-o.x, -o.y}, {o.x, -o.y}, {o.x, o.y}, {-o.x, o.y}, {-o.x, -o.y},
          {-i.x, -i.y}, {-i.x, i.y}, {i.x, i.y}, {i.x, -i.y}, {-i.x, -i.y}};
}

const std::vector<StageLayout>& StageLayouts() {
  static const std::vector<StageLayout> all = {BambooForest(), LoessPlateau(), SnowyMountain()};
  return all;
}

const StageLayout* FindStageLayout(const std::string& name) {
  for (const auto& s : StageLayouts())
    if (s.name == name) return &s;
  return nullptr;
}
