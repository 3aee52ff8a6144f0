// SPDX-License-Identifier: MIT
#pragma once

// TObject: what every toolkit object is, so that an event handler can be
// told which one sent it. TComponent: an object that belongs to an owner,
// which destroys it along with itself.

#include <vector>

namespace kestrane {

class TObject {
 public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
};

class TComponent : public TObject {
 public:
  // owner may be null: the component is then its maker's to destroy.
  explicit TComponent(TComponent* owner);
  // Destroys the components it owns, the last made first, and leaves its
  // owner's list.
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(index); }

 protected:
  // Destroys the owned components now: a control calls it before its own
  // window goes, so that its children's windows go first.
  void DestroyComponents();

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

}  // namespace kestrane
