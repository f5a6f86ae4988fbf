/*
 * Stores each object's placement relative to its parent and derives the world matrix when it is
 * read. Setters only mark the transform dirty; World() climbs to the root and recomputes where the
 * local placement or the parent's stamp has changed. World-space setters convert their argument
 * through the parent and store local values. Reparenting moves the owning pointer between a
 * parent's children and the root list.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace wl {

namespace {
// Shared by all transforms, so no two results carry the same stamp, and a switch to another parent
// shows up as a mismatch too.
uint64_t lastStamp = 0;
}  // namespace

const Affine& Transform::World() const {
  const Transform* parent = owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
  // The parent is brought up to date first: its stamp_ below means nothing until its own World()
  // has run.
  const Affine* parentWorld = parent ? &parent->World() : nullptr;
  const uint64_t from = parent ? parent->stamp_ : 0;
  // If this was computed against parent stamp 7 and the parent now has 9, it is recomputed even
  // though it is not dirty itself.
  if (!dirty_ && stamp_ != 0 && from == parentStamp_) return world_;
  if (dirty_) {
    local_ = Local();
    dirty_ = false;
  }
  world_ = parentWorld ? *parentWorld * local_ : local_;
  parentStamp_ = from;
  stamp_ = ++lastStamp;
  return world_;
}

// The products World() caches, in the same order.
Affine Transform::PeekWorld() const {
  const Affine local = Local();
  return owner_.parent_ ? owner_.parent_->transform_.PeekWorld() * local : local;
}

const Affine& Transform::WorldInverse() const {
  const Affine& world = World();
  if (inverseStamp_ != stamp_) {
    inverse_ = world.Inverse();
    inverseStamp_ = stamp_;
  }
  return inverse_;
}

void Transform::SetLocalPosition(Vec3 p) {
  localPos_ = p;
  MarkDirty();
}

void Transform::SetPosition(Vec3 p) {
  // Undoes the parent's whole placement: under an unrotated parent at x = 10 with scale 2, a world
  // x of 14 is stored as 2.
  localPos_ = owner_.parent_ ? owner_.parent_->transform_.WorldInverse().Point(p) : p;
  MarkDirty();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRot_ = q;
  MarkDirty();
}

Quat Transform::rotation() const {
  Quat q = localRot_;
  // Each ancestor multiplies from the left, nearest first, so the root's rotation is applied last.
  // Scale never enters.
  for (GameObject* p = owner_.parent_; p; p = p->parent_) q = p->transform_.localRot_ * q;
  return q;
}

void Transform::SetRotation(const Quat& q) {
  Quat parentRot = owner_.parent_ ? owner_.parent_->transform_.rotation() : Quat{};
  // World rotation is parent * local, so the local one is the parent's inverse times q.
  SetLocalRotation(parentRot.Inverse() * q);
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* p = owner_.parent_; p; p = p->parent_) s = Vec3::Scale(p->transform_.localScale_, s);
  return s;
}

Vec3 Transform::TransformDirection(Vec3 local) const { return rotation().Rotate(local); }

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->owner_ : nullptr;
  if (np == owner_.parent_) return;
  for (GameObject* a = np; a; a = a->parent_)
    if (a == &owner_) return;  // refuse to make a cycle
  // World values are read before detaching, because TakeFromParent clears parent_.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  auto& w = wl::World::Get();
  // From here until it is inserted again, self is what keeps the owner in existence.
  auto self = w.TakeFromParent(&owner_);
  if (!self) return;
  owner_.parent_ = np;
  if (np) np->children_.push_back(std::move(self));
  else w.InsertRoot(std::move(self));
  if (np) owner_.survives_ = false;
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = np ? np->transform_.lossyScale() : Vec3{1, 1, 1};
    // An axis on which the new parent has zero scale keeps the world value instead of dividing by
    // zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    SetLocalScale({div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)});
  }
  owner_.RefreshActive(np ? np->activeInHierarchy_ : true);
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return &owner_.children_[i]->transform_;
}

int Transform::GetSiblingIndex() const {
  const auto& list = owner_.parent_ ? owner_.parent_->children_ : wl::World::Get().roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return static_cast<int>(i);
  return -1;
}

// The index counts siblings with this one already taken out: moving A to 2 in A, B, C gives B, C,
// A.
void Transform::SetSiblingIndex(int index) {
  auto& w = wl::World::Get();
  GameObject* p = owner_.parent_;
  auto self = w.TakeFromParent(&owner_);
  if (!self) return;
  owner_.parent_ = p;
  if (p) {
    auto& list = p->children_;
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(self));
  } else {
    // InsertRoot reads a negative index as "append", so it is raised to 0 here to mean "first".
    w.InsertRoot(std::move(self), std::max(index, 0));
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes the first undestroyed child matching each name and does not back up to try a namesake if a
// later part fails. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (auto& ch : cur->owner_.children_)
      if (!ch->IsDestroyed() && ch->name() == part) {
        next = &ch->transform_;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* g = &owner_; g; g = g->parent_)
    if (g == &ancestor.owner_) return true;
  return false;
}

}  // namespace wl
