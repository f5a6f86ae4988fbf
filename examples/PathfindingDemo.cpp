// "pathfinding": a maze of walls on a floor grid, a walker with the grid pathfinding, and a flag
// (the object tagged "Player" the walker heads for) that moves to the clicked cell; the path
// the walker takes is drawn as a line.
#include "examples/PathfindingDemo.h"

#include <memory>
#include <vector>

#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "world/Atar.h"
#include "world/FloorTileMap.h"

namespace {
using namespace wl;

constexpr int kWidth = 28, kHeight = 16;

// Walls every fifth column with a door that alternates between the top and the bottom, and a
// few loose blocks between them: a way exists to every open cell, but rarely a straight one.
std::vector<Vec2> MazeWalls() {
  std::vector<Vec2> walls;
  for (int x = 4, n = 0; x < kWidth - 2; x += 5, ++n)
    for (int y = 0; y < kHeight; ++y) {
      const bool door = n % 2 == 0 ? y >= kHeight - 3 : y < 3;
      if (!door) walls.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
  for (Vec2 block : {Vec2{2, 5}, Vec2{2, 6}, Vec2{7, 10}, Vec2{8, 10}, Vec2{12, 4}, Vec2{17, 12}, Vec2{21, 7},
                     Vec2{22, 7}, Vec2{26, 3}})
    walls.push_back(block);
  return walls;
}

std::shared_ptr<Texture> Square(Color c) {
  auto t = Texture::Solid(1, 1, c.ToRGBA8());
  t->pixelsPerUnit = 1;
  return t;
}

// Moves the flag to the clicked cell (when it is open) and sends the walker after it, and keeps
// the line on the walker's path.
class ClickToWalk : public Component {
 public:
  Ref<Atar寻路控制器> walker;
  Ref<GameObject> flag;
  Ref<LineRenderer> line;
  Ref<FloorTileMap> map;

  void Update() override {
    if (Input::GetMouseButtonDown(0) && walker && flag && map) {
      const Vec3 at = Input::mouseWorldPosition();
      const Vec2 cell{std::floor(at.x - map->origin.x), std::floor(at.y - map->origin.y)};
      const bool inside = cell.x >= 0 && cell.x < map->width && cell.y >= 0 && cell.y < map->height;
      bool wall = false;
      for (Vec2 w : map->blocked) wall = wall || (w.x == cell.x && w.y == cell.y);
      if (inside && !wall) {
        flag->transform().SetPosition({map->origin.x + cell.x + 0.5f, map->origin.y + cell.y + 0.5f, 0});
        walker->AX寻路();
      }
    }
    if (!walker || !line) return;
    std::vector<Vec3> points;
    for (const BaseNodes格子基类& n : walker->ListPAHT)
      points.push_back({walker->x左下角起始点 + n.x, walker->y左下角起始点 + n.y, 0});
    line->SetPositions(points);
  }
};

void BuildPathfindingDemo() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  camera->orthographicSize = 9;
  camera->backgroundColor = Color::FromHex("#1B1712");

  GameObject* floor = GameObject::Create("Floor");
  auto* map = floor->AddComponent<FloorTileMap>();
  map->origin = {-kWidth / 2.0f, -kHeight / 2.0f};
  map->width = kWidth;
  map->height = kHeight;
  map->blocked = MazeWalls();
  const auto ground = Square(Color::FromHex("#6E5B3E")), groundDark = Square(Color::FromHex("#65533A"));
  for (int x = 0; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y) {
      auto* tile = kit::SpriteChild(floor, "Tile", "", -1000);
      tile->SetSprite((x + y) % 2 ? ground : groundDark);
      tile->transform().SetPosition({map->origin.x + x + 0.5f, map->origin.y + y + 0.5f, 0});
    }
  const auto stone = Square(Color::FromHex("#2E2620"));
  for (Vec2 w : map->blocked) {
    auto* wall = kit::SpriteChild(floor, "Wall", "", -999);
    wall->SetSprite(stone);
    wall->transform().SetPosition({map->origin.x + w.x + 0.5f, map->origin.y + w.y + 0.5f, 0});
    auto* rock = kit::SpriteChild(floor, "Rock", ResourcePaths::StagePicture("S1001", ResourcePaths::kMap岩石),
                                  static_cast<int>(-w.y * 10));
    rock->transform().SetPosition({map->origin.x + w.x + 0.5f, map->origin.y + w.y + 0.2f, 0});
  }

  GameObject* flag = GameObject::Create("Flag");
  flag->SetTag("Player");
  kit::Sprite(flag, Square(Color::FromHex("#E8B84A")), 50)->transform().SetLocalScale({0.6f, 0.6f, 1});
  flag->transform().SetPosition({map->origin.x + kWidth - 1.5f, map->origin.y + 1.5f, 0});

  GameObject* walkerObject = GameObject::Create("Walker");
  kit::Sprite(walkerObject, ResourcePaths::HeroFrame(ResourcePaths::kHeroIdle, 0), 100);
  walkerObject->transform().SetLocalScale({1.6f, 1.6f, 1});
  walkerObject->transform().SetPosition({map->origin.x + 1.5f, map->origin.y + kHeight - 1.5f, 0});
  auto* walker = walkerObject->AddComponent<Atar寻路控制器>();
  walker->MoveSpeed = 4;

  auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
  line->SetWidth(0.12f);
  line->SetColor(Color::FromHex("#4FA3E0").WithAlpha(0.8f));
  line->sortingLayer = 1;

  TextMesh* caption = kit::WorldText(nullptr, "Caption", 0.5f);
  caption->transform().SetPosition({0, kHeight / 2.0f + 0.6f, 0});
  caption->SetText("点击空地:寻路者绕过墙走到旗子处");

  auto* clicks = GameObject::Create("ClickToWalk")->AddComponent<ClickToWalk>();
  clicks->walker = walker;
  clicks->flag = flag;
  clicks->line = line;
  clicks->map = map;
}
}  // namespace

void RegisterPathfindingDemo() { SceneManager::Register("pathfinding", BuildPathfindingDemo); }
