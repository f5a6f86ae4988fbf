/*
 * Gives a run its own save folder, resets the state shared across the process and mutes the
 * console. The folder and the silence last as long as their objects, while StartFromNothing is a
 * single call that belongs before the scene is built, since it resets the engine.
 */
#include "app/autoplay/FreshRun.h"

#include <cstdlib>
#include <filesystem>

#include "combat/SkillLedger.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "enemies/RVO/RvoSimulator.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "skills/SkillManager.h"
#include "world/SceneServices.h"

TemporarySaveFolder::TemporarySaveFolder() {
  std::error_code ec;
  const auto temp = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error_ = "no temporary folder for the run's saves (" + ec.message() + ")";
    return;
  }
  std::string pattern = (temp / "wulin-run-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real folder.
  if (!mkdtemp(pattern.data())) {
    error_ = "cannot make a temporary folder for the run's saves in " + temp.string();
    return;
  }
  path_ = pattern;
  wl::Device::SetPersistentDataPath(path_);
}

TemporarySaveFolder::~TemporarySaveFolder() {
  std::error_code ignored;
  // path_ is set only once the folder exists; the error code keeps remove_all from throwing out of
  // a destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

void StartFromNothing(uint64_t seed) {
  wl::Engine::Get().Reset();
  ClearSceneServices();
  RVO::RVO动态避障器管理器Mgr::Instance().Clear();
  GameDateMgr玩家数据管理::GetInstance().is等待玩完成家天赋选取 = false;
  wl::Input::Reset();
  wl::Random::Seed(seed);
  SkillManager技能触发管理器::GetInstance().Reset重新开始();
  SkillLedger技能战绩::Clear();
}

SilentConsole::SilentConsole() { wl::Log::SetConsoleEnabled(false); }
SilentConsole::~SilentConsole() { wl::Log::SetConsoleEnabled(true); }
