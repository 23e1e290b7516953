#pragma once
// Keeping a window, its frame included, on the screen and over the window it
// belongs to, and giving the activation back to that window when it closes.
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

// The window's own area of `size`, its frame centred over `ownerFrame`.
QRect centredOver(const QSize& size, const QMargins& frame, const QRect& ownerFrame);

// The frame the window system draws around a top-level window; none while
// it is not known yet (before the window was first shown).
QMargins frameMarginsOf(const QWidget& window);

// The window a top-level window belongs to: its parent's window; none for
// a window of its own, such as the main window.
QWidget* ownerOf(const QWidget& window);

// From now on every window that belongs to another is placed over it when
// it is first shown, kept wholly on its screen, frame included, when it is
// shown or changes its size, and gives the activation back to the window
// underneath when it closes. Installing again does nothing.
void keepWindowsPlaced();

// The program's main window: the owner of a message shown while no window
// of the program is in front.
void setHomeWindow(QWidget* window);

// The window a message box or chooser opened now belongs to: the modal
// window in front, else the active window, else the home window; none when
// none of them is shown.
QWidget* messageOwner();

}  // namespace platform
