/*
 * Reads and writes the remembered word-list choice under one settings key; a missing key reads as
 * an empty string.
 */
#include "app/word_list_memory.h"

#include "app/program_settings.h"

namespace gw::app {
namespace {

constexpr char kWordListKey[] = "wordList";

}  // namespace

QString RememberedWordList() {
  return ProgramSettings().value(QLatin1String(kWordListKey)).toString();
}

void RememberWordList(const QString& setting) {
  ProgramSettings().setValue(QLatin1String(kWordListKey), setting);
}

}  // namespace gw::app
