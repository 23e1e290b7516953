#pragma once
// The menu bar's commands and the one table its menus are built from.
#include <span>

namespace shell {

// Every command of the menu bar, in the bar's order.
enum class Command {
  NewScorecard,
  NewCourse,
  ImportKivraXmlFile,
  CloseWindow,
  CreateScorecardBackup,
  CreateCourseBackup,
  RecoverScorecardBackup,
  RecoverCourseBackup,
  PageSetup,
  Print,
  Quit,
  Cut,
  Copy,
  Paste,
  SelectAll,
  Clear,
  DeleteScorecard,
  DeleteCourse,
  ViewAndEditScorecard,
  ViewAndEditCourse,
  ViewStatistics,
  ScorecardListViewOptions,
  RestoreDefaultScorecardView,
  About,
  VeldstoneWebsite,
  SubmitQuestion,
  Preferences,
  CheckForUpdates,
};
inline constexpr int kCommandCount = static_cast<int>(Command::CheckForUpdates) + 1;

// Where a chosen item goes.
enum class HandledBy {
  Window,       // the handlers of the window in front
  Application,  // the application's handlers, whatever window is in front
  TextField,    // the focused text field's own slot
};

// When an item is enabled; it is disabled otherwise.
enum class Enabling {
  WhenBound,         // while the window in front or the application binds it
  ByWindow,          // while the condition the window in front gives for it holds
  WhileEditingText,  // while a text field has the focus
};

// One row of the menu bar: a menu's title, a separator or an item.
struct MenuEntry {
  enum class Type { Menu, Separator, Item };
  Type type;
  const char* text;  // the title or the item's text
  Command command;
  const char* shortcut;  // as "Cmd+Shift+Option+N"; empty for none
  HandledBy handledBy;
  Enabling enabling;
  const char* textFieldSlot;  // for HandledBy::TextField
};

// The whole bar in display order; each command occurs once.
std::span<const MenuEntry> menuEntries();
// The item of the command.
const MenuEntry& menuEntry(Command command);

}  // namespace shell
