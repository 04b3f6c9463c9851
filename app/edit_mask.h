#pragma once
// Edit masks in the classic notation the board's edit-mask handler speaks, and
// their translation into Qt input masks.
#include <QString>

namespace gw::app {

// The Qt input mask for edit_mask. Understood: L a letter, l an optional letter,
// A a letter or digit and a an optional one, C any character and c
// an optional one, 0 a digit and 9 an optional one, > upper case from here, < lower
// case from here, <> no case change, \ takes the next character as itself. Every
// other character stands for itself. The part from the first ";" on is ignored.
QString ToQtInputMask(const QString& edit_mask);

}  // namespace gw::app
