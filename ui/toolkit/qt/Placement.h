// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace kestrane {

// Moves a window so that it stands in the middle of its screen.
void CenterOnScreen(QWidget& window);

// Makes a window that the work area of its screen cannot hold smaller, as
// far as its smallest size allows, and moves it inside, so that it shows
// whole.
void FitOnScreen(QWidget& window);

// Makes window, shown from now on, a window that the window manager keeps
// above the main form and activates in its place: the owner of every other
// window of the program. Call before the window is shown.
void OwnByMainForm(QWidget& window);

}  // namespace kestrane
