/*
 * Sets the animator's flag when an object tagged as the player enters the trigger.
 */
#include "world/Portal.h"

#include "engine/GameObject.h"

void 传送门控制器::OnTriggerEnter2D(wl::Collider2D& other) {
  if (other.gameObject().CompareTag("Player") && animator) animator->SetBool("isOn", true);
}
