#pragma once

class QWidget;

namespace kestrane {

// Moves a window so that it stands in the middle of its screen.
void CenterOnScreen(QWidget& window);

}  // namespace kestrane
