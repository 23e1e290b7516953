/*
 * Creates the Qt application object and returns runTeebrook's result as exit status.
 */
#include <QApplication>

#include "shell/application.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return shell::runTeebrook(application);
}
