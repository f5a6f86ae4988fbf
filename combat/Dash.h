#pragma once
// One dash afterimage: a tinted copy of the player's picture that fades on every fixed step and
// goes back to the pool after its life time.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

class Dash残影预制体 : public wl::Component {
 public:
  wl::Color color;
  wl::Ref<wl::GameObject> Player;  // the player's root
  wl::Ref<wl::SpriteRenderer> thisSprite;
  wl::Ref<wl::SpriteRenderer> playerSprite;
  float 持续Time = 0;  // life time in seconds (the template sets it)
  float Start初始时间 = 0;
  float alpha = 1;
  float alphaSet初始透明度 = 1;
  float alpha透明系数 = 0.65f;
  bool is是否采集玩家spr = false;  // copy the player's picture (the template sets it)

  void OnEnable() override;
  void FixedUpdate() override;
};
