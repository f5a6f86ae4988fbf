#pragma once
// Placement of a scene object relative to its parent. Owned by its GameObject (one each).
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace wl {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPos_; }
  void SetLocalPosition(Vec3 p);
  Vec3 position() const { return World().t; }
  void SetPosition(Vec3 p);
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

  Quat localRotation() const { return localRot_; }
  void SetLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return localRot_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 lossyScale() const;  // world scale, ignoring skew

  Vec3 right() const { return World().Vector({1, 0, 0}).Normalized(); }
  Vec3 up() const { return World().Vector({0, 1, 0}).Normalized(); }
  Vec3 TransformPoint(Vec3 local) const { return World().Point(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldInverse().Point(world); }
  Vec3 TransformDirection(Vec3 local) const;
  const Affine& localToWorld() const { return World(); }
  // The same placement, bit for bit, worked out afresh from the local placements up the chain
  // without reading or filling any cache: several threads may ask at once while nothing moves.
  Affine PeekWorld() const;
  // New whenever the world placement may have changed since the last read; never 0. Lets a
  // cache of something worked out from the placement keep it while this stays the same.
  uint64_t worldStamp() const {
    World();
    return stamp_;
  }

  // Hierarchy (children are owned by the parent's GameObject).
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a slash-separated path of names ("Body/Hand"), active or not.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  friend class GameObject;
  // Placement is computed when read: a write only marks this transform, and a read checks the
  // chain up to the root, so moving an object with many descendants costs nothing until one
  // of them is asked where it is.
  const Affine& World() const;
  const Affine& WorldInverse() const;
  Affine Local() const { return Affine::TRS(localPos_, localRot_, localScale_); }
  void MarkDirty() { dirty_ = true; }

  GameObject& owner_;
  Vec3 localPos_;
  Quat localRot_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine local_;  // the local placement as a matrix, once per change
  mutable Affine world_;
  mutable Affine inverse_;
  mutable uint64_t stamp_ = 0;         // new each time world_ is computed; 0 before the first
  mutable uint64_t parentStamp_ = 0;   // the parent's stamp world_ was computed from
  mutable uint64_t inverseStamp_ = 0;  // the stamp inverse_ was computed for
  mutable bool dirty_ = true;          // the local placement changed since local_ was made
};

}  // namespace wl
