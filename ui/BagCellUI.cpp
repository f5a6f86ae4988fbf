/*
 * Each enable drops the cell to its start scale and tweens it back to full size.
 */
#include "ui/BagCellUI.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"

void BagCellUI动画::OnEnable() { PlayDoAni(); }

void BagCellUI动画::PlayDoAni() {
  transform().SetLocalScale({kStartScale, kStartScale, kStartScale});
  wl::Tween::ScaleTo(transform(), {1, 1, 1}, kSeconds, wl::Ease::OutBack, true);
}
