/*
 * Lays out the menu bar as one constant table and finds any command's row in it. Small builders
 * fill the rows, a second table derived from the first maps commands to row positions, and a
 * compile-time check ties both to the Command enum. Menu::build() walks menuEntries() in order to
 * create menus and actions; Menu::dispatch() later asks menuEntry() who handles a chosen command.
 */
#include "shell/menu_commands.h"

#include <array>

namespace shell {
namespace {

using Type = MenuEntry::Type;
using enum Command;
using enum HandledBy;
using enum Enabling;

// The empty command is value 0, the same as NewScorecard, so code must check the type before it
// uses a row's command. A title has to precede its items, because Menu::build() adds rows to the
// latest menu.
constexpr MenuEntry menu(const char* title) { return {Type::Menu, title, {}, "", Window, WhenBound, nullptr}; }

constexpr MenuEntry separator() { return {Type::Separator, "-", {}, "", Window, WhenBound, nullptr}; }

// Pass "" for no shortcut, not null, because Menu::build() dereferences it. The slot stays null,
// so commands for the focused text field belong in textItem().
constexpr MenuEntry item(Command command, const char* text, const char* shortcut, HandledBy handledBy,
                         Enabling enabling) {
  return {Type::Item, text, command, shortcut, handledBy, enabling, nullptr};
}

// An Edit command that the focused text field carries out with its slot.
constexpr MenuEntry textItem(Command command, const char* text, const char* shortcut, const char* slot) {
  // The slot is invoked by name at run time, so it must be one that QLineEdit, QPlainTextEdit and
  // QTextEdit all have.
  return {Type::Item, text, command, shortcut, TextField, WhileEditingText, slot};
}

// With no application menu, the Help menu keeps About, Preferences and the
// update check in build order; Quit stays in File.
constexpr MenuEntry kMenuBar[] = {
    menu("File"),
    item(NewScorecard, "New Scorecard...", "Cmd+N", Window, WhenBound),
    item(NewCourse, "New Course...", "Cmd+Shift+Option+N", Window, WhenBound),
    item(ImportKivraXmlFile, "Import Kivra XML File...", "", Window, WhenBound),
    separator(),
    item(CloseWindow, "Close Window", "Cmd+W", Window, WhenBound),
    separator(),
    item(CreateScorecardBackup, "Create Backup of Scorecards...", "", Window, WhenBound),
    item(CreateCourseBackup, "Create Backup of Courses...", "", Window, WhenBound),
    item(RecoverScorecardBackup, "Recover From Scorecard Backup...", "", Window, WhenBound),
    item(RecoverCourseBackup, "Recover From Courses Backup...", "", Window, WhenBound),
    separator(),
    item(PageSetup, "Page Setup...", "", Application, WhenBound),
    item(Print, "Print Scorecard...", "Cmd+P", Window, WhenBound),
    separator(),
    item(Quit, "Quit", "Cmd+Q", Window, WhenBound),

    menu("Edit"),
    textItem(Cut, "Cut", "Cmd+X", "cut"),
    textItem(Copy, "Copy", "Cmd+C", "copy"),
    textItem(Paste, "Paste", "Cmd+V", "paste"),
    textItem(SelectAll, "Select All", "Cmd+A", "selectAll"),
    separator(),
    textItem(Clear, "Clear", "", "clear"),
    item(DeleteScorecard, "Delete Scorecard", "", Window, WhenBound),
    item(DeleteCourse, "Delete Course", "", Window, WhenBound),
    separator(),

    menu("View"),
    item(ViewAndEditScorecard, "View and Edit Scorecard...", "Cmd+I", Window, ByWindow),
    item(ViewAndEditCourse, "View and Edit Course...", "Cmd+Option+I", Window, ByWindow),
    separator(),
    item(ViewStatistics, "View Statistics...", "Cmd+Shift+I", Window, WhenBound),
    separator(),
    item(ScorecardListViewOptions, "Scorecard List View Options...", "Cmd+J", Window, WhenBound),
    separator(),
    item(RestoreDefaultScorecardView, "Restore Default Scorecard View", "Cmd+Shift+J", Window, WhenBound),

    menu("Help"),
    item(About, "About Teebrook", "", Application, WhenBound),
    item(VeldstoneWebsite, "Veldstone Website", "", Application, WhenBound),
    separator(),
    item(SubmitQuestion, "Submit A Question...", "", Application, WhenBound),
    separator(),
    item(Preferences, "Teebrook Preferences", "Cmd+,", Application, WhenBound),
    separator(),
    item(CheckForUpdates, "Check For Updates", "", Application, WhenBound),
};

// Where each command's item stands in the bar.
constexpr std::array<int, kCommandCount> indexOfEachCommand() {
  std::array<int, kCommandCount> index{};
  // 0 is a real position (the File title), so -1 marks a command without a row.
  index.fill(-1);
  // Without the type test, titles and separators would overwrite the entry of NewScorecard. With
  // it, NewScorecard gets 1 and CloseWindow gets 5.
  for (int i = 0; i < static_cast<int>(std::size(kMenuBar)); ++i)
    if (kMenuBar[i].type == Type::Item) index[static_cast<int>(kMenuBar[i].command)] = i;
  return index;
}
constexpr std::array<int, kCommandCount> kIndexOfCommand = indexOfEachCommand();

// Both tests are needed: a left-out command keeps its -1, while a repeated one only shows in the
// count, as 29 items for 28 commands.
constexpr bool eachCommandOnce() {
  int items = 0;
  for (const MenuEntry& entry : kMenuBar) items += entry.type == Type::Item ? 1 : 0;
  for (const int index : kIndexOfCommand)
    if (index < 0) return false;
  return items == kCommandCount;
}
static_assert(eachCommandOnce(), "every command has one item in the bar");

}  // namespace

std::span<const MenuEntry> menuEntries() { return kMenuBar; }

const MenuEntry& menuEntry(Command command) { return kMenuBar[kIndexOfCommand[static_cast<int>(command)]]; }

}  // namespace shell
