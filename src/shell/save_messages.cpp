/*
 * Shows the store's messages as boxes in their order, followed by the write failures: one box each
 * for a single save, or one box for them all when several saves are told together.
 */
#include "shell/save_messages.h"

#include "platform/interaction.h"
#include "store/xml_preferences.h"

namespace shell {

void tellMessages(const QStringList& messages) {
  for (const QString& message : messages) platform::showMessage(message);
}

void tellSaveOutcome(const store::SaveOutcome& outcome) {
  tellMessages(outcome.messages);
  for (const store::SaveOutcome::Failure& failure : outcome.failures) platform::showMessage(failure.message);
}

void tellSavesOutcome(const store::SaveOutcome& outcome) {
  tellMessages(outcome.messages);
  if (!outcome.failures.isEmpty()) platform::showMessage(xml_preferences::saveFailuresText(outcome.failedFiles()));
}

}  // namespace shell
