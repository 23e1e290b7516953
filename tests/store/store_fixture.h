#pragma once
// Shared set-up of the store tests: a fresh Preferences folder, recorded
// messages, and a run that has seen no data file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

#include "store/data_files.h"
#include "store/plist_value.h"
#include "store/xml_dictionary.h"
#include "store/xml_preferences.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace store_test {

class StoreTest : public ::testing::Test {
 protected:
  // The entries of a file as the property-list reader gives them.
  plist::Dictionary entriesOf(const QString& name) const {
    plist::Dictionary d;
    EXPECT_TRUE(xml_dictionary::loadXml(d, prefs.path(name))) << name.toStdString();
    return d;
  }
  QStringList folderListing() const {
    return QDir(prefs.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

  testsupport::TempPreferences prefs;
  testsupport::RecordingInteraction ui;
  // The data files this test's run has seen.
  data_files::FilesSeen seen;
};

inline const plist::Value* entry(const plist::Dictionary& d, std::string_view key) { return d.find(key); }

// Text of an entry, or nullptr when the entry is missing or not text.
inline const std::string* textEntry(const plist::Dictionary& d, std::string_view key) {
  const plist::Value* v = d.find(key);
  return v ? v->text() : nullptr;
}

// Runs `body` in a child process in which no file can grow beyond `limit`
// bytes (a full disk after that many bytes); returns the child's exit code.
inline int runWithFileSizeLimit(rlim_t limit, const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit rl{limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    _exit(body());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace store_test
