#pragma once
// The word list chosen in the window, kept in the user's settings for the
// program so that the next start loads it again.
#include <QString>

namespace gw::app {

// The remembered choice as core's word-list rules write it (a bare file name for a
// list beside the program, otherwise a path); empty when nothing was chosen.
QString RememberedWordList();

// Remembers setting as the chosen word list for the next start.
void RememberWordList(const QString& setting);

}  // namespace gw::app
