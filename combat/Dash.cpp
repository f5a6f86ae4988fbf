/*
 * Shows a fading after-image of the player. OnEnable copies the player's picture and placement at
 * half scale and restarts alpha and the clock, since a pooled object comes back with its old
 * values; FixedUpdate then fades it and returns it to the pool when its time is up.
 */
#include "combat/Dash.h"

#include "core/PoolMgr.h"
#include "engine/Time.h"

void Dash残影预制体::OnEnable() {
  thisSprite = GetComponent<wl::SpriteRenderer>();
  Player = wl::GameObject::FindWithTag("Player");
  if (!Player || !thisSprite) return;
  wl::Transform& root = Player->transform();
  // The player's first child carries the picture; its third is mirrored with the body.
  if (is是否采集玩家spr && root.childCount() > 0) {
    playerSprite = root.GetChild(0)->gameObject().GetComponent<wl::SpriteRenderer>();
    if (playerSprite) {
      thisSprite->sprite = playerSprite->sprite;
      thisSprite->flipX = playerSprite->flipX;
    }
  }
  // Overrides the flip copied from the picture above.
  if (root.childCount() > 2) thisSprite->flipX = root.GetChild(2)->localScale().x == -1;
  alpha = alphaSet初始透明度;
  transform().SetPosition(root.position());
  transform().SetLocalScale(root.localScale() * 0.5f);
  transform().SetRotation(root.rotation());
  Start初始时间 = wl::Time::time();
}

void Dash残影预制体::FixedUpdate() {
  alpha *= alpha透明系数;
  color = wl::Color(0.5f, 0.5f, 1, alpha);
  if (thisSprite) thisSprite->color = color;
  if (wl::Time::time() >= Start初始时间 + 持续Time) PoolMgr::GetInstance().PushObject(&gameObject());
}
