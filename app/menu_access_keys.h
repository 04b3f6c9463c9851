#pragma once
// Access keys of menu items whose captions mark more than one letter: Qt takes
// only the first marked letter of a caption, the others are drawn underlined too.
#include <QMenu>

namespace gw::app {

// Makes every marked letter of menu's item captions choose its item while the menu
// is open, as the first one already does; a letter that another item marks first
// keeps choosing that item.
void AcceptEveryAccessKey(QMenu& menu);

}  // namespace gw::app
