#pragma once
// The 2D physics world: moves bodies and detects trigger overlaps on every fixed step, and
// answers ray, point and circle queries. Layers are 0..31; masks are bit sets of layers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace wl {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr int kAllLayers = ~0;

  // Queries see enabled colliders on active objects, triggers included.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = kAllLayers);
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, int layerMask = kAllLayers);

  // Whether colliders on these two layers meet: solids block each other and a trigger reports
  // the other (all meet by default). Keeping crowds of triggers apart keeps their pairs out of
  // every step.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);

  // Layer names, for masks in content code.
  static void SetLayerName(int layer, std::string name);
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static int GetMask(std::initializer_list<std::string_view> names);

  static void Step(float dt);  // installed as the engine's physics step
  static int ColliderCount();
  static int ContactCount();  // trigger pairs overlapping now
  // Changes whenever a body is enabled or disabled, or colliders move between objects.
  static uint64_t BodyVersion();

  // What is wrong with the collider and body lists and the trigger contacts, empty when sound:
  // each enabled collider listed once, and every contact a pair of listed colliders stored under
  // the key of its two ids.
  static std::string Validate();

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  static void Add(Collider2D* c);
  static void Remove(Collider2D* c);
  static void AddBody(Rigidbody2D* b);
  static void RemoveBody(Rigidbody2D* b);
};

}  // namespace wl
