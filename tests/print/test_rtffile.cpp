// The free texts' RTF files: what is written for a text, reading it back byte for byte, and a
// missing file read or deleted.
#include <gtest/gtest.h>

#include <string>

#include "common/tempenv.h"
#include "print/rtffile.h"

namespace rtffiltest {

TEST(RtfFil, WriteReadAndDelete) {
  TTempDir dir;
  struct TCase {
    const char* Navn;
    std::string Text, File;
  };
  const TCase cases[] = {
      {"empty text", "", "{\\rtf1}"},
      {"a mark before the text is left out", "*x*{\\rtf1 a}", "{\\rtf1 a}"},
      {"raw bytes stay", "{\\rtf1 \xe6\xf8\xe5}", "{\\rtf1 \xe6\xf8\xe5}"},
      {"more than one block", std::string(2500, 'a'), std::string(2500, 'a')},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    const std::string fil = dir.File("t.rtf");
    CreateRTFFile(fil, c.Text);
    std::string back;
    EXPECT_TRUE(ReadRTFFile(fil, back));
    EXPECT_EQ(back, c.File);
    EXPECT_TRUE(DeleteRTFFile(fil));
    EXPECT_FALSE(ReadRTFFile(fil, back));
    EXPECT_EQ(back, "");
  }
  EXPECT_FALSE(DeleteRTFFile(dir.File("t.rtf")));
}

}  // namespace rtffiltest
