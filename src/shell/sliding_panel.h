#pragma once
// A summary panel under a list that slides shut into the list's foot and
// open again, one step a timer tick; the list grows and shrinks with it.
#include <QTimer>
#include <QWidget>
#include <vector>

namespace shell {

class SlidingPanel {
 public:
  struct Parts {
    QWidget* panel = nullptr;
    QWidget* list = nullptr;         // above the panel, sharing its height
    std::vector<QWidget*> contents;  // hidden while the panel is not fully open
    int step = 0;                    // pixels a tick
    QTimer* hideTimer = nullptr;
    QTimer* showTimer = nullptr;
  };

  SlidingPanel() = default;
  SlidingPanel(const SlidingPanel&) = delete;
  SlidingPanel& operator=(const SlidingPanel&) = delete;
  // Takes the parts and connects the timers' ticks, one millisecond apart,
  // to the steps for as long as `context` lives.
  void attach(Parts parts, QObject* context);

  void startHiding();
  void startShowing();
  void stop();
  // Shuts the panel at once, as a collapsed panel is restored at start-up.
  void collapse();

  // One tick of each timer.
  void hideStep();
  void showStep();

 private:
  Parts parts_;
};

}  // namespace shell
