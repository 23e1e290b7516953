#include <QApplication>
#include <QMainWindow>

#include "store/file_types.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Teebrook"));
  QApplication::setApplicationDisplayName(QStringLiteral("Teebrook"));
  FileTypes::Init();
  QMainWindow window;  // stand-in until the main window lands
  window.setWindowTitle(QStringLiteral("Teebrook"));
  window.resize(616, 344);
  window.show();
  return application.exec();
}
