/*
 * Builds the music manager object under a given holder, fills its sound table from a fixed list of
 * names and clip paths, and hangs its two audio sources on child objects of their own.
 */
#include "content/SoundTable.h"

#include <utility>

#include "core/ResourcePaths.h"
#include "core/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "platform/MusicManger.h"

namespace {
namespace rp = ResourcePaths;

// One clip per sound name; a clip that is missing leaves its sound silent.
AudioDate_toList_DateSO SoundTable() {
  // A sound name left out of this list gets no entry in the table, so a new one needs its pair
  // here.
  const std::pair<E_MusicName, const char*> clips[] = {
      {E_MusicName::背景音效, rp::kMusic背景音效}, {E_MusicName::点击音效, rp::kSfx点击音效},
      {E_MusicName::升级音效, rp::kSfx升级音效},   {E_MusicName::武器音效, rp::kSfx武器音效},
      {E_MusicName::弓箭音效, rp::kSfx弓箭音效},   {E_MusicName::施法音效, rp::kSfx施法音效},
      {E_MusicName::拾取音效, rp::kSfx拾取音效},
  };
  AudioDate_toList_DateSO table;
  for (const auto& [name, path] : clips) {
    AudioDate entry;
    entry.Soundname = name;
    // The entry is added even when no clip loads, so its name stays in the table.
    entry.Clip = wl::Resources::TryLoad<wl::AudioClip>(path);
    table.List播放音效.push_back(std::move(entry));
  }
  return table;
}
}  // namespace

void BuildMusicManager(wl::GameObject* holder) {
  wl::GameObject* root = wl::GameObject::Create(TypeName<MusicManger>(), holder);
  auto* music = root->AddComponent<MusicManger>();
  music->AudioDate_toList_DateSO = SoundTable();
  music->BgmMusicPlayer = wl::GameObject::Create("BgmMusicPlayer", root)->AddComponent<wl::AudioSource>();
  music->SoundFXPlayer = wl::GameObject::Create("SoundFXPlayer", root)->AddComponent<wl::AudioSource>();
}
