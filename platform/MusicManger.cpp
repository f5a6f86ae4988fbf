/*
 * Plays the stage's music and effects through two audio sources, one for each. Both look their
 * clip up in the sound table and reread the volume from the save on every call, so a changed
 * setting counts from the next sound. Other classes reach the effects through static function
 * hooks set in Awake, while level-ups arrive as an event between OnEnable and OnDisable.
 */
#include "platform/MusicManger.h"

#include <string>

#include "combat/Player_Attack.h"
#include "core/EventCenter.h"
#include "data/GameDateMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "ui/BaseUI.h"

namespace {
// The hooks of the lower layers reach this manager only while it exists.
std::function<void(E_MusicName)> SoundHook(wl::Ref<MusicManger> self) {
  return [self](E_MusicName name) {
    if (self) self->PlaySound播放音效随机高低音(name);
  };
}
}  // namespace

// The result points into the table's vector, so it must not be kept across a change to that table.
const AudioDate* MusicManger::GetSoundDate获得生意信息(E_MusicName name) const {
  for (const AudioDate& entry : AudioDate_toList_DateSO.List播放音效)
    if (entry.Soundname == name) return &entry;
  return nullptr;
}

void MusicManger::PlayMusic播放背景音乐(bool loop) {
  MusicVolume音量 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().SZ背景音量;
  const AudioDate* entry = GetSoundDate获得生意信息(E_MusicName::背景音效);
  if (!entry || !BgmMusicPlayer) return;
  BgmMusicPlayer->SetClip(entry->Clip);
  BgmMusicPlayer->SetVolume(MusicVolume音量);
  // An inactive source still receives the clip and volume, but playback is not started.
  if (!BgmMusicPlayer->isActiveAndEnabled()) return;
  BgmMusicPlayer->Play();
  BgmMusicPlayer->SetLoop(loop);
}

void MusicManger::PlaySound播放音效随机高低音(E_MusicName name) {
  SoundVolume音量 = GameDateMgr玩家数据管理::GetInstance().Playerinfo().SZ音效音量;
  const AudioDate* entry = GetSoundDate获得生意信息(name);
  // A name without an entry or clip is skipped silently, so the table may leave sounds out.
  if (!entry || !entry->Clip || !SoundFXPlayer) return;
  // The pitch is set on the source, while the volume goes with the single shot.
  SoundFXPlayer->SetPitch(wl::Random::Range(MIN_PITCH, MAX_PITCH));
  if (!SoundFXPlayer->isActiveAndEnabled()) return;
  SoundFXPlayer->PlayOneShot(entry->Clip, SoundVolume音量);
  // Counts only effects handed to the source; those stopped by the checks above are left out.
  ++已播放音效数;
  // Info, not a warning: every tap and swing plays one, and the console shows warnings.
  wl::Log::Info("播放音效:" + std::to_string(static_cast<int>(name)));
}

void MusicManger::Awake() {
  MonoMgrAuoto自动挂载继承单例<MusicManger>::Awake();
  // The hooks hold this reference instead of a bare pointer, which lets them test whether the
  // manager still exists when a sound is requested.
  wl::Ref<MusicManger> self = this;
  Player_Attack战斗管理器::Play攻击音效 = SoundHook(self);
  BaseUI基类::Play点击音效 = SoundHook(self);
}

void MusicManger::Start() { PlayMusic播放背景音乐(true); }

void MusicManger::OnEnable() {
  auto& events = EventCenter事件监听::GetInstance();
  events.AddEventListener<>(EventName::更新等级显示, {this, &MusicManger::升级音效});
}

void MusicManger::OnDisable() {
  auto& events = EventCenter事件监听::GetInstance();
  events.RemoveEventListener<>(EventName::更新等级显示, {this, &MusicManger::升级音效});
}

void MusicManger::OnDestroy() {
  // A newer manager may have taken the hooks over already.
  if (GetInstance() && GetInstance() != this) return;
  Player_Attack战斗管理器::Play攻击音效 = nullptr;
  BaseUI基类::Play点击音效 = nullptr;
}

// The level event carries no sound name, so this supplies it.
void MusicManger::升级音效() { PlaySound播放音效随机高低音(E_MusicName::升级音效); }
