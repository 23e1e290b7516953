#pragma once
// Plugs the statistics window into the main window.
namespace statistics {

// Sets the main window's statistics service; call before the main window is
// created.
void registerStatistics();

}  // namespace statistics
