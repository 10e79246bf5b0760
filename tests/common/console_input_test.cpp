/*
 * Checks how ToOemText turns Windows-1252 bytes into code page 850 bytes.
 */
#include "common/console_input.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

TEST(ToOemText, ConvertsToCodePage850) {
  EXPECT_EQ(ToOemText("Z\xFCrich"), "Z\x81rich");
  EXPECT_EQ(ToOemText("plain ASCII 123"), "plain ASCII 123");
  EXPECT_EQ(ToOemText("\x80\x96"), "E\xF0");
  EXPECT_EQ(ToOemText("\x83\x9F\xAD\xA0\x81"), "\x9F\x9F\xAD\xA0\x81");  // florin; Y-umlaut kept; unmapped kept
  EXPECT_EQ(ToOemText("\xC4\xD6\xDC\xE4\xF6\xDF"), "\x8E\x99\x9A\x84\x94\xE1");
  // The explicit length keeps the embedded NUL; a plain literal would end after "a".
  EXPECT_EQ(ToOemText(std::string("a\0b", 3)).size(), 3u);
}

}  // namespace
}  // namespace fk
