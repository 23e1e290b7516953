#pragma once
// Keeping a window, its frame included, on the screen.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The window's own area (without its frame) moved, and made smaller when it
// is too large, so that the window and its frame lie inside `available`,
// never smaller than `minimum`. A window that cannot fit keeps its top left
// corner (the title bar) on the screen.
QRect fitWindowOnScreen(const QRect& window, const QMargins& frame, const QRect& available, const QSize& minimum);

// The frame the window system draws around a top-level window; none while
// it is not known yet (before the window was first shown).
QMargins frameMarginsOf(const QWidget& window);

}  // namespace platform
