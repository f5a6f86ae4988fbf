#pragma once
// Placement of a scene object relative to its parent. Owned by its GameObject (one each).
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
  Vec3 InverseTransformPoint(Vec3 world) const { return World().Inverse().Point(world); }
  Vec3 TransformDirection(Vec3 local) const;
  const Affine& localToWorld() const { return World(); }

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
  const Affine& World() const;
  void MarkDirty();

  GameObject& owner_;
  Vec3 localPos_;
  Quat localRot_;
  Vec3 localScale_{1, 1, 1};
  mutable Affine world_;
  mutable bool dirty_ = true;
};

}  // namespace wl
