/*
 * Copies the picture in Awake, so itemsprite has to be set before that runs.
 */
#include "items/ItemShaow.h"

#include "engine/GameObject.h"

void ItemShaow::Awake() {
  shaodwsprite = GetComponent<wl::SpriteRenderer>();
  if (!shaodwsprite) return;
  if (itemsprite) shaodwsprite->sprite = itemsprite->sprite;
  shaodwsprite->color = wl::Color(0, 0, 0, 0.3f);
}
