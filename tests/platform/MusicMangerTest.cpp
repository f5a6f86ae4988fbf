// The music manager: button taps click at random pitches in [0.8, 1.2], and a name the sound
// table lacks plays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/LoadingTemplates.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "platform/MusicManger.h"
#include "tests/support/game/GameTest.h"
#include "ui/BaseUI.h"
#include "ui/UIManager.h"

namespace {

// Builds a manager whose sound table holds the click alone, so any other name counts as missing.
class MusicMangerTest : public wl::test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RegisterLoadingTemplates();
    wl::GameObject* root = wl::GameObject::Create("MusicManger");
    music = root->AddComponent<MusicManger>();
    AudioDate click;
    click.Soundname = E_MusicName::点击音效;
    // The clip is synthetic, 960 samples of a constant 0.1, so no sound file is needed.
    click.Clip = std::make_shared<wl::AudioClip>("click", std::vector<float>(960, 0.1f));
    music->AudioDate_toList_DateSO.List播放音效.push_back(click);
    music->BgmMusicPlayer = wl::GameObject::Create("Bgm", root)->AddComponent<wl::AudioSource>();
    music->SoundFXPlayer = wl::GameObject::Create("Sfx", root)->AddComponent<wl::AudioSource>();
    // The table and both players are in place before the manager gets its first frame.
    Step();
  }

  // A panel with one button in the middle of the screen, on the middle layer.
  wl::Button* PanelWithButton() {
    wl::GameObject* panel = wl::GameObject::Create("Panel", UIManager::GetInstance().Get_UI_layerFather(E_UI显示层::Mid中层));
    panel->AddComponent<wl::UIRect>()->StretchToParent();
    wl::GameObject* face = wl::GameObject::Create("Btn", panel);
    // The button covers 300 by 120 around the centre of its panel, so taps at {960, 540} land on
    // it.
    face->AddComponent<wl::UIRect>()->SetSizeDelta({300, 120});
    face->AddComponent<wl::Image>();
    auto* button = face->AddComponent<wl::Button>();
    // The panel component goes on last, once the button is below it. The test itself connects no
    // sound to the button.
    panel->AddComponent<BaseUI基类>();
    return button;
  }

  MusicManger* music = nullptr;
};

TEST_F(MusicMangerTest, TapsClickAtRandomPitchesWithinTheRange) {
  wl::Button* button = PanelWithButton();
  Step();
  // The counter is static and carries over from earlier tests, so only its growth is compared.
  const uint64_t before = MusicManger::已播放音效数;
  std::vector<float> pitches;
  // Press and release each get a frame of their own, and the pitch is read after every tap because
  // the next one overwrites it.
  for (int i = 0; i < 12; ++i) {
    PointerDown({960, 540});
    Step();
    PointerUp({960, 540});
    Step();
    pitches.push_back(music->SoundFXPlayer->pitch());
  }
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(MusicManger::已播放音效数 - before, 12u);
  for (float p : pitches) {
    EXPECT_GE(p, MusicManger::MIN_PITCH);
    EXPECT_LE(p, MusicManger::MAX_PITCH);
  }
  // Staying in range would also hold for a fixed pitch. A spread of more than 0.01 over twelve
  // taps shows that it varies.
  EXPECT_GT(*std::max_element(pitches.begin(), pitches.end()) - *std::min_element(pitches.begin(), pitches.end()),
            0.01f);
}

// A name that is not in the table must leave both the counter and the effects player untouched,
// with no fallback to the click.
TEST_F(MusicMangerTest, ANameMissingFromTheTablePlaysNothing) {
  const uint64_t before = MusicManger::已播放音效数;
  music->PlaySound播放音效随机高低音(E_MusicName::武器音效);
  EXPECT_EQ(MusicManger::已播放音效数, before);
  EXPECT_FALSE(music->SoundFXPlayer->isPlaying());
}

}  // namespace
