#include "preferences/top_tool_bar.h"

#include <QAction>
#include <QPixmap>

#include "shell/pictures.h"

namespace preferences {
namespace {

QAction* addFlexibleSpace(QToolBar* bar, const char* name) {
  auto* space = new QWidget(bar);
  space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  QAction* item = bar->addWidget(space);
  item->setObjectName(QString::fromLatin1(name));
  item->setText(QStringLiteral("Untitled"));
  return item;
}

QAction* addButton(QToolBar* bar, const char* name, const QPixmap* icon) {
  QAction* item = bar->addAction(QString::fromLatin1(name));
  item->setObjectName(QString::fromLatin1(name));
  item->setEnabled(true);
  if (icon) item->setIcon(QIcon(*icon));
  return item;
}

}  // namespace

TopToolBar::TopToolBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("TopToolBar1"));
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(32, 32));
  setContextMenuPolicy(Qt::PreventContextMenu);
  leftSpace = addFlexibleSpace(this, "ToolItem1");
  About = addButton(this, "About", app::roundBallIcon32());
  Settings = addButton(this, "Settings", app::settingsIcon());
  Defaults = addButton(this, "Defaults", app::defaultsIcon());
  rightSpace = addFlexibleSpace(this, "ToolItem2");
}

}  // namespace preferences
