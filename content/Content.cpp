/*
 * Calls the registration function of each content module in one place, so the rest of the program
 * can ask for scenes and templates by name. A new module needs its header and its call added here,
 * or its names stay unknown.
 */
#include "content/Content.h"

#include "content/AdvertPanel.h"
#include "content/BagPanels.h"
#include "content/DeathPanel.h"
#include "content/DropPrefabs.h"
#include "content/EffectPrefabs.h"
#include "content/EnemyPrefabs.h"
#include "content/HudPanel.h"
#include "content/LevelUpPanels.h"
#include "content/LoadingTemplates.h"
#include "content/LoginPanel.h"
#include "content/PausePanels.h"
#include "content/PlayerPrefab.h"
#include "content/ProjectilePrefabs.h"
#include "content/StagePanels.h"
#include "content/Stages.h"
#include "content/TextPrefabs.h"
#include "content/ToolbarPrefab.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void RegisterContent() {
  RegisterLoadingTemplates();
  RegisterEnemyPrefabs();
  RegisterLevelUpPanels();
  RegisterBagPanels();
  RegisterToolbar();
  RegisterAdvertPanel();
  RegisterDeathPanel();
  RegisterPausePanels();
  RegisterStagePanels();
  RegisterHudPanel();
  RegisterLoginPanel();
  RegisterPlayerPrefab();
  RegisterTextPrefabs();
  RegisterProjectilePrefabs();
  RegisterEffectPrefabs();
  RegisterDropPrefabs();
  RegisterStages();
  // A scene with one bare object; it isn't the one StartSceneName returns.
  wl::SceneManager::Register("Start", [] { wl::GameObject::Create("Start"); });
}

const std::string& StartSceneName() {
  // A local static, so the returned reference stays valid for callers that keep it.
  static const std::string name = "S1003";
  return name;
}
