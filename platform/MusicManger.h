#pragma once
// Background music and sound effects of a stage. Sounds are looked up by name in the sound
// table; volumes come from the save; every effect plays at a random pitch in [0.8, 1.2] so
// repeated hits do not sound the same. While it lives it is the sound of button taps and
// toggles, the player's attacks and level-ups; drops play their pickup sound through it.
#include <cstdint>

#include "core/MonoMgrAuoto.h"
#include "engine/Object.h"
#include "engine/audio/AudioSource.h"
#include "platform/AudioDate.h"

class MusicManger : public MonoMgrAuoto自动挂载继承单例<MusicManger> {
 public:
  static constexpr float MIN_PITCH = 0.8f;
  static constexpr float MAX_PITCH = 1.2f;

  ::AudioDate_toList_DateSO AudioDate_toList_DateSO;  // named after its type
  wl::Ref<wl::AudioSource> BgmMusicPlayer;
  wl::Ref<wl::AudioSource> SoundFXPlayer;
  float MusicVolume音量 = 0;
  float SoundVolume音量 = 0;

  // Effects played by any manager of the run, for the run's summary.
  inline static uint64_t 已播放音效数 = 0;

  // The first entry of the table with that name, or none.
  const AudioDate* GetSoundDate获得生意信息(E_MusicName name) const;
  // (Re)starts the background music at the saved music volume.
  void PlayMusic播放背景音乐(bool loop);
  // One effect over whatever plays, at the saved effect volume and a random pitch.
  void PlaySound播放音效随机高低音(E_MusicName name);

  void Awake() override;
  // The music starts at the saved volume.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void 升级音效();
};
