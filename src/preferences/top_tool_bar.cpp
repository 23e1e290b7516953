/*
 * Builds the preferences window's toolbar: three buttons with a stretching space on either side.
 * It only creates the actions; the window that owns the bar connects them to its panes.
 */
#include "preferences/top_tool_bar.h"

#include <QAction>
#include <QPixmap>

#include "shell/pictures.h"

namespace preferences {
namespace {

// Two such spaces share the spare width equally, which keeps the buttons between them centred.
QAction* addFlexibleSpace(QToolBar* bar) {
  auto* space = new QWidget(bar);
  space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  QAction* item = bar->addWidget(space);
  item->setText(QStringLiteral("Untitled"));
  return item;
}

QAction* addButton(QToolBar* bar, const QString& text, const QPixmap* icon) {
  QAction* item = bar->addAction(text);
  item->setEnabled(true);
  // Without a picture the button shows its text alone.
  if (icon) item->setIcon(QIcon(*icon));
  return item;
}

}  // namespace

TopToolBar::TopToolBar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(32, 32));
  // Keeps a right click from reaching the main window's own menu, which could hide the toolbar.
  setContextMenuPolicy(Qt::PreventContextMenu);
  ui_.leftSpace = addFlexibleSpace(this);
  ui_.aboutItem = addButton(this, QStringLiteral("About"), app::roundBallIcon32());
  ui_.settingsItem = addButton(this, QStringLiteral("Settings"), app::settingsIcon());
  ui_.defaultsItem = addButton(this, QStringLiteral("Defaults"), app::defaultsIcon());
  ui_.rightSpace = addFlexibleSpace(this);
}

}  // namespace preferences
