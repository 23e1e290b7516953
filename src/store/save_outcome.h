#pragma once
// What a save did, for its caller to tell the user. A save shows nothing
// itself, so no message stands between writing a file and putting it in
// place.
#include <QList>
#include <QString>
#include <QStringList>

namespace store {

struct SaveOutcome {
  // A file that could not be created or written, with the store's message
  // for it.
  struct Failure {
    QString path;
    QString message;
  };

  // What the user is to be told, in the order it arose; the failures come
  // after it.
  QStringList messages;
  // Each file once, in order.
  QList<Failure> failures;
  // Set when the save did not run at all (another one was under way): it
  // wrote nothing, so it is no save.
  bool notRun = false;

  bool saved() const { return !notRun && failures.isEmpty(); }
  explicit operator bool() const { return saved(); }

  QStringList failedFiles() const {
    QStringList paths;
    for (const Failure& failure : failures) paths.append(failure.path);
    return paths;
  }

  void addFailure(const QString& path, const QString& message) {
    for (const Failure& failure : failures)
      if (failure.path == path) return;
    failures.append({path, message});
  }

  // Adds what a later save did.
  SaveOutcome& operator+=(const SaveOutcome& later) {
    messages += later.messages;
    notRun = notRun || later.notRun;
    for (const Failure& failure : later.failures) addFailure(failure.path, failure.message);
    return *this;
  }
};

// What a save tells of what stood under a file's name and was no file it
// could write: `file` is "The TeeBrook preferences file" and the like.
inline QString keptUnreadableMessage(const QString& file, const QString& keptAs) {
  return file + QStringLiteral(" could not be read. It was kept as \u201C") + keptAs + QStringLiteral("\u201D.");
}

}  // namespace store
