// The three battle stages. Each holds, in this order: the start-up component (so the save is
// loaded before anything reads it), the panel manager's canvas and input dispatcher, the map
// (bounded tiled ground and the obstacles), the main camera with the follow camera bounded by
// the ground, the minimap camera, the scene managers (enemy spawner with its spawn ring, crowd
// manager, equipping, item throwing, growth-skill triggers, music, keyboard mode), the skill
// toolbar, the player, the depth sorting of whatever stands on the ground, and the store sign-in.
// The map stays hidden until the player enters from the login panel.
#include "content/Stages.h"

#include <utility>

#include "combat/KeyboardControl.h"
#include "content/BossWatch.h"
#include "content/EnemyPrefabs.h"
#include "content/LoginPanel.h"
#include "content/MapGround.h"
#include "content/MapObstacles.h"
#include "content/PlayerPrefab.h"
#include "content/SoundTable.h"
#include "content/StageBackdrop.h"
#include "content/StageLayout.h"
#include "content/StagePanels.h"
#include "content/ToolbarPrefab.h"
#include "core/MonoMgr.h"
#include "core/TypeName.h"
#include "enemies/EnemyMgr.h"
#include "enemies/RVOManager.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "items/ItemPush.h"
#include "items/ZBmgr.h"
#include "skills/Jnmgr.h"
#include "ui/UIManager.h"
#include "world/CameraManger.h"
#include "world/Load.h"
#include "world/MapManger.h"
#include "world/MiniMapCameraManger.h"
#include "world/PanelDL.h"
#include "world/PauseKey.h"
#include "world/StageDepthSort.h"

namespace {

constexpr float kViewSize = 6;  // half the view height in world units, as a new save's zoom setting
constexpr float kMiniMapViewSize = 14;

template <class Manager>
Manager* AddManager(wl::GameObject* holder) {
  return wl::GameObject::Create(TypeName<Manager>(), holder)->template AddComponent<Manager>();
}

void BuildCameras(const StageLayout& stage, wl::SpriteRenderer* ground) {
  wl::GameObject* main = wl::GameObject::Create("Main Camera");
  main->SetTag("MainCamera");
  main->transform().SetPosition({0, 0, -10});
  auto* camera = main->AddComponent<wl::Camera>();
  camera->orthographicSize = kViewSize;
  camera->backgroundColor = stage.sky;
  auto* follow = main->AddComponent<CameraManger跟随相机>();
  follow->is是否开启相机范围限制 = !stage.backdrop;  // with a backdrop the view may go past the edge
  follow->自适应对象spr = ground;

  wl::GameObject* mini = wl::GameObject::Create("MiniMap Camera");
  mini->transform().SetPosition({0, 0, -10});
  auto* miniCamera = mini->AddComponent<wl::Camera>();
  miniCamera->orthographicSize = kMiniMapViewSize;
  miniCamera->viewport = {0.76f, 0.66f, 0.22f, 0.32f};
  miniCamera->depth = 1;
  miniCamera->backgroundColor = stage.sky;
  auto* miniFollow = mini->AddComponent<MiniMapCameraManger>();
  miniFollow->is是否开启相机跟随玩家移动 = true;
  miniFollow->is是否开启相机范围限制 = true;
  miniFollow->自适应对象spr = ground;
}

void BuildManagers(const StageLayout& stage) {
  wl::GameObject* holder = wl::GameObject::Create("Managers");
  auto* spawner = AddManager<EnemyMgr生成管理器>(holder);
  spawner->Enemy普通预制体 = kEnemy普通预制体;
  spawner->Enemy精英预制体 = kEnemy精英预制体;
  spawner->EnemyBOSS预制体 = kEnemyBOSS预制体;
  spawner->生成范围多边形 = stage.SpawnRing();
  spawner->is持续生成保持普通怪物数量 = true;
  AddManager<RVO动态避障测试Manager>(holder);
  AddManager<ZBmgr装备管理器>(holder);
  AddManager<ItemPush物品丢弃管理器Mgr>(holder);
  AddManager<Jnmgr玩家技能管理器>(holder);
  holder->AddComponent<PauseKey暂停按键>();
  AddManager<KeyboardControl键盘控制切换>(holder);
  BuildMusicManager(holder);
}

void BuildStage(const StageLayout& stage) {
  wl::GameObject::Create("Load")->AddComponent<Load启动加载游戏数据>();
  UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);  // canvas and input dispatcher
  BossWatch首领提示::Build(UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Bot底层));

  wl::GameObject* map = wl::GameObject::Create("Map");
  map->AddComponent<MapManger>();
  wl::SpriteRenderer* ground = BuildMapGround(stage, map);
  BuildMapObstacles(stage, map);
  BuildStagePads(map);
  BuildCameras(stage, ground);
  BuildStageBackdrop(stage);
  BuildManagers(stage);
  wl::Resources::Instantiate(kToolbar预制体);

  wl::Resources::Instantiate(kPlayer预制体);  // at the origin, in the middle of the start clearing
  wl::GameObject::Create("DepthSort")->AddComponent<StageDepthSort>();
  BuildLoginNotices();
}

}  // namespace

namespace {
// In past the login screen as its button does, then the screen to look at.
wl::Routine EnterThenOpen(std::function<void()> open) {
  for (int frame = 0; frame < 120; ++frame) {
    co_await wl::NextFrame{};
    auto* login = UIManager::GetInstance().GetPanel得到面板<PanelDL登录面板>();
    auto* enter = login ? login->GetControlUIZJ组件<wl::Button>("Btn登录按钮") : nullptr;
    if (!enter || !login->isActiveAndEnabled()) continue;
    co_await wl::NextFrame{};  // its button is wired when it starts
    enter->onClick.Invoke();
    break;
  }
  co_await wl::NextFrame{};
  open();
}
}  // namespace

void RegisterStageShowcase(const std::string& sceneName, std::function<void()> open) {
  wl::SceneManager::Register(sceneName, [open = std::move(open)] {
    if (const StageLayout* stage = FindStageLayout("S1003")) BuildStage(*stage);
    MonoMgr::GetInstance().StartCoroutine开启协程(EnterThenOpen(open));
  });
}

void RegisterStages() {
  for (const StageLayout& stage : StageLayouts())
    wl::SceneManager::Register(stage.name, [&stage] { BuildStage(stage); });
}
