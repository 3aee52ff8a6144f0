// SPDX-License-Identifier: MIT
#include "Object.h"

#include <algorithm>

namespace kestrane {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  DestroyComponents();
  if (owner_) std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Its destructor takes it off the list.
    delete last;
  }
}

}  // namespace kestrane
