/*
 * Builds a still line-up for judging game feel by eye. Enemies stand in a row near y -2.2, drops
 * lie at 0.6 to 0.8 and numbers float at 2.6. Enemy and Drop each create one object from a
 * template and fill in its data. The hit, the numbers and the tip wait in an OnStart component,
 * because they need the enemies to have run first.
 */
#include "examples/FeelGallery.h"

#include <functional>
#include <memory>
#include <string>

#include "combat/TipsMgr.h"
#include "content/BossWatch.h"
#include "content/DeathSplash.h"
#include "content/EnemyPrefabs.h"
#include "content/PlayerPrefab.h"
#include "content/kit/WorldKit.h"
#include "core/ResourcePaths.h"
#include "data/EnemyInfo.h"
#include "enemies/EnemyController.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "items/ItemDrop.h"
#include "items/ItemMgr.h"
#include "ui/UIManager.h"
#include "examples/OnStart.h"

namespace {
using namespace wl;

// Maximum health is fixed at 100, so the health argument reads as a percentage: 70 starts the
// enemy at 70%. The picture follows the level, not the type. Returns null if the template can't be
// created.
EnemyController显示控制器* Enemy(const std::string& kind, const char* type, int level, float health, Vec2 at) {
  GameObject* e = Resources::Instantiate(kind);
  if (!e) return nullptr;
  e->transform().SetPosition({at.x, at.y, 0});
  auto info = std::make_shared<EnemyInfo>();
  info->type_类型str = type;
  info->sprite_str = ResourcePaths::EnemyPicture(level);
  info->Lv_等级_int = level;
  info->HPmax = 100;
  info->HP = health;
  info->GJ攻击范围 = 0.5f;
  info->GJSD攻击速度 = 1000;  // never in reach anyway
  auto* controller = e->GetComponent<EnemyController显示控制器>();
  controller->Init初始化信息(info);
  return controller;
}

// The growth argument takes effect only when the drop carries equipment data; otherwise it is
// ignored.
Item掉落管理器导入信息* Drop(const char* enemyType, const char* kind, float growth, Vec2 at) {
  GameObject* d = Resources::Instantiate(Item掉落管理器导入信息::Path_掉落物品);
  if (!d) return nullptr;
  d->transform().SetPosition({at.x, at.y, 0});
  auto* drop = d->GetComponent<Item掉落管理器导入信息>();
  drop->Initialized初始化({50, enemyType, kind});
  if (drop->Add装备信息) {  // the grade is drawn at random: show a chosen one instead
    drop->Add装备信息->CZ成长加成 = growth;
    // The icon and the glow are recoloured along with the growth value, or they would still show
    // the grade that was drawn.
    const Color quality = ItemMgr::GetInstance().Getcolor获得物品品质颜色(growth);
    drop->ItemIcon->color = quality;
    drop->FX火->color = quality;
  }
  return drop;
}

void BuildFeelGallery() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 4;

  SpriteRenderer* sand = kit::SpriteChild(nullptr, "Ground", ResourcePaths::StagePicture("S1002", ResourcePaths::kMap地面), -100);
  sand->transform().SetLocalScale({6, 6, 1});

  UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Top高层);
  BossWatch首领提示::Build(UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Bot底层));

  // Levels rise to the right; the elite and the boss differ in size and outline, not only tint.
  Enemy(kEnemy普通预制体, "1001", 1, 100, {-5.6f, -2.2f});
  Enemy(kEnemy普通预制体, "1001", 30, 100, {-4.2f, -2.2f});
  EnemyController显示控制器* struck = Enemy(kEnemy普通预制体, "1001", 60, 70, {-2.6f, -2.2f});
  Enemy(kEnemy普通预制体, "1001", 99, 100, {-0.8f, -2.2f});
  Enemy(kEnemy精英预制体, "1002", 30, 100, {1.4f, -2.2f});
  Enemy(kEnemyBOSS预制体, "1003", 60, 55, {4.4f, -2.5f});
  // The hero with an enemy in front of him: his outlined copy stays in view over it.
  if (GameObject* hero = Resources::Instantiate(kPlayer预制体)) hero->transform().SetPosition({6.6f, -1.6f, 0});
  Enemy(kEnemy普通预制体, "1001", 30, 100, {6.75f, -1.95f});
  DeathSplash墨迹::SpawnAt({-6.4f, -3.4f, 0}, 1, {0.1f, 0.09f, 0.1f, 0.8f});

  const char* equipment = "1004";
  Drop("1001", "1001", 0, {-6.2f, 0.8f});
  Drop("1002", "1001", 0, {-5.3f, 0.8f});
  const float grades[] = {0.6f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
  // Six drops spaced 1.6 apart run from x = -4 to x = 4. The loop count must match the length of
  // grades.
  for (int i = 0; i < 6; ++i) Drop("1003", equipment, grades[i], {-4 + 1.6f * static_cast<float>(i), 0.6f});

  auto* later = GameObject::Create("Hits")->AddComponent<OnStart>();
  // OnStart counts down once per Update: the first sees 1 and passes, the second sees 0 and runs.
  // After that the count is negative, so the hit is not repeated.
  later->frames = 1;  // after the enemies have seen their health once
  // Held as a Ref because the call comes frames later: the enemy may be gone by then, or may never
  // have been created.
  later->run = [struck = Ref<EnemyController显示控制器>(struck)] {
    if (struck) struck->更新敌人血条方法(-12);  // the flash and knock of a fresh hit
    TipsMgr& tips = TipsMgr::GetInstance();
    // The first five numbers share their x with the first five enemies, so each floats above one;
    // move them together. The sixth, at 2.6, stands between the elite and the boss.
    tips.PZ_ImgeNumber图片数字飘血伤害显示(13, {-5.6f, 2.6f, 0}, E_color::红色, "");
    tips.PZ_ImgeNumber图片数字飘血伤害显示(27, {-4.2f, 2.6f, 0}, E_color::红色, "BJ");
    tips.PZ_ImgeNumber图片数字飘血伤害显示(8, {-2.6f, 2.6f, 0}, E_color::绿色, "");
    tips.PZ_ImgeNumber图片数字飘血伤害显示(0, {-0.8f, 2.6f, 0}, E_color::白色, "闪避");
    tips.PZ_ImgeNumber图片数字飘血伤害显示(4, {1.4f, 2.6f, 0}, E_color::紫色, "毒");
    tips.PZ_ImgeNumber图片数字飘血伤害显示(6, {2.6f, 2.6f, 0}, E_color::蓝色, "");
    tips.Get_OnekeyTips提示("已锁定当前技能!!下次随机必然会出现,可以多个锁定但只会出现第一个!!");
  };
}

}  // namespace

void RegisterFeelGallery() { SceneManager::Register("feel-gallery", BuildFeelGallery); }
