/*
 * Turns the outcome of opening the two lists into one message for the user. openingReport() first
 * handles the case without damage, where the only thing to tell is that a backup stood in for a
 * file. Once either list has met damage, aboutOne() writes a paragraph for each list and the empty
 * ones are dropped. Nothing is kept between calls.
 */
#include "store/opening_report.h"

#include <QStringList>

#include "platform/line_end.h"

namespace data_files {
namespace {

bool usedBackup(const Opening& o) { return o.from() == Opening::From::Backup; }

using FileState = Opening::FileState;

// A missing file is not damage, so on its own it leads to the short messages of openingReport().
bool damaged(FileState state) { return state == FileState::Unreadable || state == FileState::ReadWithRepairs; }

bool foundDamage(const Opening& o) { return damaged(o.current) || damaged(o.backup); }

QString quoted(const QString& path) { return QStringLiteral("\u201C") + path + QStringLiteral("\u201D"); }

// "120 scorecards were read from it."
QString recordsRead(qint64 records, const QString& kind) {
  // The singular is the plural without its last letter, "courses" to "course", so a kind must be a
  // noun that works this way. Zero takes the plural.
  const QString noun = records == 1 ? kind.chopped(1) : kind;
  return QString::number(records) + QLatin1Char(' ') + noun +
         (records == 1 ? QStringLiteral(" was read from it.") : QStringLiteral(" were read from it."));
}

// "120 scorecards", "1 scorecard".
QString counted(qint64 records, const QString& kind) {
  return QString::number(records) + QLatin1Char(' ') + (records == 1 ? kind.chopped(1) : kind);
}

// "Only 120 scorecards could be read from it."
QString onlyRead(qint64 records, const QString& kind) {
  if (records == 0) return QStringLiteral("No ") + kind + QStringLiteral(" could be read from it.");
  return QStringLiteral("Only ") + counted(records, kind) + QStringLiteral(" could be read from it.");
}

// The sentences about one list; empty when its current file was read as it was.
QString aboutOne(const Opening& o, const QString& kind) {
  // The text is also empty for a missing file whose backup was neither used nor unreadable.
  const QString file = QStringLiteral("The TeeBrook ") + kind + QStringLiteral(" file");
  const QString backupUsed = QStringLiteral(" The most recent automatic backup file was used instead.");
  QString text;
  // The order of the tests matters: each narrower case stands before the wider one that would also
  // match it. Here two counts are told apart: with 40 salvaged records and 120 in the list in use,
  // the text says only 40 could be read and the backup holds 120.
  if (o.current == FileState::ReadWithRepairs && usedBackup(o))
    text = file + QStringLiteral(" was damaged. ") + onlyRead(o.salvagedRecords, kind) +
           QStringLiteral(" The most recent automatic backup file holds ") + counted(o.recordsRead, kind) +
           QStringLiteral(" and was used instead.");
  else if (o.current == FileState::ReadWithRepairs)
    text = file + QStringLiteral(" was damaged. ") + recordsRead(o.recordsRead, kind);
  else if (o.current == FileState::Missing && usedBackup(o))
    text = file + QStringLiteral(" could not be located.") + backupUsed;
  else if (o.current == FileState::Missing && o.backup == FileState::Unreadable)
    text = file + QStringLiteral(" could not be located, and its most recent automatic backup file could not be read.");
  else if (o.current == FileState::Unreadable && usedBackup(o))
    text = file + QStringLiteral(" could not be read.") + backupUsed;
  else if (o.current == FileState::Unreadable && o.backup == FileState::Unreadable)
    text = file + QStringLiteral(" and its most recent automatic backup file could not be read.");
  else if (o.current == FileState::Unreadable)
    text = file + QStringLiteral(" could not be read, and there is no automatic backup file to use instead.");
  else
    return {};
  if (o.backup == FileState::ReadWithRepairs)
    text += QStringLiteral(" That backup file was damaged. ") + recordsRead(o.recordsRead, kind);

  QStringList kept;
  // A damaged file with no kept path gets its sentence at once, so that sentence comes before the
  // one naming a kept file. At most two paths are gathered, which the two branches below cover.
  for (const auto& [wasDamaged, keptAs] :
       {std::pair{damaged(o.current), o.currentKeptAs}, std::pair{damaged(o.backup), o.backupKeptAs}}) {
    if (!wasDamaged) continue;
    if (keptAs.isEmpty())
      text += QStringLiteral(" The damaged file could not be copied and was left where it was.");
    else
      kept.append(quoted(keptAs));
  }
  if (kept.size() == 1)
    text += QStringLiteral(" The damaged file was kept as ") + kept[0] + QLatin1Char('.');
  else if (kept.size() == 2)
    text += QStringLiteral(" The damaged files were kept as ") + kept[0] + QStringLiteral(" and ") + kept[1] +
            QLatin1Char('.');
  return text;
}

}  // namespace

QString openingReport(const Opening& courses, const Opening& scorecards) {
  // With damage ruled out, a backup in use is put down to a current file that was not found, so
  // these texts need no counts and no kept paths.
  if (!foundDamage(courses) && !foundDamage(scorecards)) {
    if (usedBackup(courses) && usedBackup(scorecards))
      return QStringLiteral(
          "The TeeBrook courses and rounds files could not be located. The most recent automatic backup files were "
          "used instead.");
    if (usedBackup(courses))
      return QStringLiteral(
          "The TeeBrook courses file could not be located. The most recent automatic backup file was used instead.");
    if (usedBackup(scorecards))
      return QStringLiteral(
          "The TeeBrook scorecards file could not be located. The most recent automatic backup file was used "
          "instead.");
    return {};
  }
  QStringList parts;
  // Courses come first. A list without damage is asked too, since its file may be missing while
  // the other list is the damaged one.
  for (const QString& part :
       {aboutOne(courses, QStringLiteral("courses")), aboutOne(scorecards, QStringLiteral("scorecards"))})
    if (!part.isEmpty()) parts.append(part);
  // Two line ends leave a blank line between paragraphs. If the damage was only in a backup while
  // the current file was read as it was, there may be no parts and the result is empty.
  return parts.join(platform::lineEnd() + platform::lineEnd());
}

}  // namespace data_files
