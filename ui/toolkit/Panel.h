// SPDX-License-Identifier: MIT
#pragma once

// TPanel: a container whose edge is drawn as up to two bevels, the outer
// one around the inner one. Its controls are placed relative to its own
// corner, bevels included.

#include <string>

#include "Control.h"

namespace kestrane {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent);

  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel BevelOuter() const { return bevelOuter_; }
  void SetBevelInner(TPanelBevel bevel);
  TPanelBevel BevelInner() const { return bevelInner_; }
  void SetBevelWidth(int width);
  int BevelWidth() const { return bevelWidth_; }
  // Drawn centred inside the bevels; empty for none.
  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }

 private:
  void Repaint();

  TPanelBevel bevelOuter_ = TPanelBevel::bvRaised;
  TPanelBevel bevelInner_ = TPanelBevel::bvNone;
  int bevelWidth_ = 1;
  std::string caption_;
};

}  // namespace kestrane
