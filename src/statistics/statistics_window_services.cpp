/*
 * Stores a callback in the main window's shared services that fetches the statistics window for
 * the calling main window and shows it.
 */
#include "statistics/statistics_window_services.h"

#include "shell/main_window.h"
#include "statistics/statistics_window.h"

namespace statistics {

void registerStatistics() {
  shell::MainWindow::services().showStatistics = [](shell::MainWindow& main) {
    StatisticsWindow::instance(main).show();
  };
}

}  // namespace statistics
