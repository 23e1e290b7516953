#include <QApplication>

#include "app/start_up.h"
#include "store/program_records.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Every window of the run works on these; they outlive the main window.
  store::ProgramRecords records;
  return app::runTeebrook(application, records);
}
