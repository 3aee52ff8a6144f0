// SPDX-License-Identifier: MIT
#pragma once

// The windows' controls as designed, one table a window, held by the window
// tests of both toolkits against what each shows; and the relations that a
// layout keeps whatever its numbers: every control of a window in its table,
// inside its parent (within a panel's bevels), apart from the controls beside
// it, a framed list inside its frame.

#include <string>
#include <vector>

#include "About.h"
#include "Bevel.h"
#include "Buttons.h"
#include "ConvertFileDlgUnit.h"
#include "Image.h"
#include "Label.h"
#include "ListBox.h"
#include "Memo.h"
#include "Panel.h"
#include "ReportFormUnit.h"

namespace kestrane::test {

struct TDesignedPlace {
  const char* name;
  const TControl* control;
  const TControl* parent;  // nullptr: the form's client area
  int left, top, width, height;
  // An auto-sized label keeps its place and takes the size of its text,
  // which the designed size holds.
  bool fitsItsText = false;
  // The bevel that frames the control: it stands inside it, not apart.
  const TControl* frame = nullptr;
};

inline std::vector<TDesignedPlace> DesignedLayout(const TAboutBox& box) {
  const TControl* panel = box.Panel1;
  return {
      {"OK", box.OK, nullptr, 166, 388, 77, 26},
      {"Panel1", box.Panel1, nullptr, 8, 8, 385, 370},
      {"Image1", box.Image1, panel, 2, 2, 237, 172},
      {"Labela2", box.Labela2, panel, 245, 14, 120, 16, true},
      {"Labela1", box.Labela1, panel, 250, 42, 108, 16, true},
      {"Label4", box.Label4, panel, 243, 74, 129, 84},
      {"Label6", box.Label6, panel, 6, 186, 145, 16, true},
      {"Label1", box.Label1, panel, 6, 205, 366, 16},
      {"Label3", box.Label3, panel, 6, 224, 202, 16, true},
      {"Labela3", box.Labela3, panel, 8, 285, 358, 53},
      {"Label2", box.Label2, panel, 13, 344, 353, 16},
  };
}

inline std::vector<TDesignedPlace> DesignedLayout(const TConvertFilesDlg& dialog) {
  return {
      {"OKBtn", dialog.OKBtn, nullptr, 80, 245, 76, 25},
      {"CancelBtn", dialog.CancelBtn, nullptr, 161, 245, 75, 25},
      {"FileListBox", dialog.FileListBox, nullptr, 16, 16, 281, 209, false, dialog.Bevel1},
      {"Bevel1", dialog.Bevel1, nullptr, 8, 8, 297, 225},
  };
}

inline std::vector<TDesignedPlace> DesignedLayout(const TReportForm& report) {
  return {
      {"ReportMemo", report.ReportMemo, nullptr, 8, 8, 744, 328},
      {"OKBtn", report.OKBtn, nullptr, 342, 346, 76, 25},
      {"MapBtn", report.MapBtn, nullptr, 8, 346, 76, 25},
  };
}

namespace layout {

struct TBox {
  int left, top, right, bottom;
};

inline TBox BoxOf(const TControl& control) {
  return {control.Left(), control.Top(), control.Left() + control.Width(),
          control.Top() + control.Height()};
}

inline bool Inside(const TBox& inner, const TBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

inline bool Apart(const TBox& a, const TBox& b) {
  return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

inline std::string Text(const TBox& box) {
  return std::to_string(box.left) + "," + std::to_string(box.top) + " to " +
         std::to_string(box.right) + "," + std::to_string(box.bottom);
}

// The part of parent's client area that its children may take: a panel's
// bevels are drawn inside its edge.
inline TBox ClientArea(const TForm& form, const TControl* parent) {
  if (!parent) return {0, 0, form.ClientWidth(), form.ClientHeight()};
  int inset = 0;
  if (const auto* panel = dynamic_cast<const TPanel*>(parent))
    inset = panel->BevelWidth() * ((panel->BevelOuter() != TPanelBevel::bvNone) +
                                   (panel->BevelInner() != TPanelBevel::bvNone));
  return {inset, inset, parent->Width() - inset, parent->Height() - inset};
}

inline void AddControls(const TComponent& owner, std::vector<const TControl*>& controls) {
  for (int i = 0; i < owner.ComponentCount(); ++i) {
    if (const auto* control = dynamic_cast<const TControl*>(owner.Components(i))) {
      controls.push_back(control);
      AddControls(*control, controls);
    }
  }
}

}  // namespace layout

// What breaks the relations, one line each; empty when the layout keeps
// them. Read from the toolkit's own places, after any auto-sizing.
inline std::vector<std::string> LayoutFaults(const TForm& form,
                                             const std::vector<TDesignedPlace>& places) {
  using namespace layout;
  std::vector<std::string> faults;
  std::vector<const TControl*> controls;
  AddControls(form, controls);
  for (const TControl* control : controls) {
    bool listed = false;
    for (const TDesignedPlace& place : places) listed = listed || place.control == control;
    if (!listed) faults.push_back("a control at " + Text(BoxOf(*control)) + " is not in the table");
  }
  for (const TDesignedPlace& place : places) {
    const TBox box = BoxOf(*place.control);
    const TControl* parent = place.control->Parent() == &form ? nullptr : place.control->Parent();
    if (parent != place.parent) faults.push_back(std::string(place.name) + " has another parent");
    if (!Inside(box, ClientArea(form, parent)))
      faults.push_back(std::string(place.name) + " at " + Text(box) + " leaves its parent");
    if (place.frame && !Inside(box, BoxOf(*place.frame)))
      faults.push_back(std::string(place.name) + " at " + Text(box) + " leaves its frame");
    for (const TDesignedPlace& other : places) {
      if (&other <= &place || other.parent != place.parent || place.frame == other.control ||
          other.frame == place.control)
        continue;
      if (!Apart(box, BoxOf(*other.control)))
        faults.push_back(std::string(place.name) + " at " + Text(box) + " overlaps " + other.name +
                         " at " + Text(BoxOf(*other.control)));
    }
  }
  return faults;
}

}  // namespace kestrane::test
