/*
 * Checks ToQtInputMask, which turns an edit mask into a Qt input mask: each placeholder maps to
 * its Qt counterpart, an escaped character becomes plain, a character that is mask syntax in Qt
 * gets escaped, and any ';' fields are dropped. A QLineEdit then shows what the board's ">L<" mask
 * accepts.
 */
#include "app/edit_mask.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace gw::app {
namespace {

TEST(EditMask, TranslatesToQtInputMasks) {
  const struct {
    const char* edit_mask;
    const char* qt_mask;
  } cases[] = {
      {">L<", ">A<"},
      {"LLl", "AAa"},
      {"Aa", "Nn"},
      {"Cc", "Xx"},
      {"(999) 000-0000", "(000) 999-9999"},
      {"<>L", "!A"},
      {"\\L-L", "L-A"},  // an escaped L is the letter L itself
      {"H#", "\\H\\#"},  // literal here, mask syntax in Qt
      {"000;1;_", "999"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToQtInputMask(c.edit_mask), c.qt_mask) << c.edit_mask;
}

TEST(EditMask, TheBoardsMaskTakesOneLetterInUpperCase) {
  QLineEdit editor;
  editor.setInputMask(ToQtInputMask(">L<"));
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"q", "Q"}, {"Q", "Q"}, {"7", ""}, {" ", ""}, {"#", ""}, {"ab", "A"}};
  // Each case starts from an empty editor with the cursor at 0, so earlier input cannot remain.
  for (const auto& c : cases) {
    editor.clear();
    editor.setCursorPosition(0);
    // Typing "ab" keeps only "A", because the mask has room for just one letter and the '>' turns
    // it to upper case.
    editor.insert(c.typed);
    EXPECT_EQ(editor.text(), c.kept) << c.typed;
  }
}

}  // namespace
}  // namespace gw::app
