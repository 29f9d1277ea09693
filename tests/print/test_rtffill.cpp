// Filling an RTF document of this system: its tables read with their own numbers or refused
// where a placed text could not keep them, the tables written back in place, and the bookmarks
// found with their spans as the document writer marks them.
#include <gtest/gtest.h>

#include "print/rtfplace.h"

TEST(RtfFill, TablesKeepTheDocumentsNumbersOrAreRefused) {
  const struct {
    const char* Name;
    const char* Rtf;
    bool Ok;
    size_t Fonts, Colors;
  } cases[] = {
      {"fonts 0, 1 and two colours", "{\\rtf1{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\froman Times New Roman;}}"
                                     "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}x}",
       true, 2, 2},
      {"no tables", "{\\rtf1 x}", true, 0, 0},
      {"a gap in the fonts", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f2 Courier;}}x}", false, 0, 0},
      {"fonts from 1", "{\\rtf1{\\fonttbl{\\f1 Arial;}}x}", false, 0, 0},
      {"one font twice", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 arial;}}x}", false, 0, 0},
      {"no automatic colour first", "{\\rtf1{\\colortbl\\red1\\green2\\blue3;}x}", false, 0, 0},
      {"one colour twice", "{\\rtf1{\\colortbl;\\red1\\green2\\blue3;\\red1\\green2\\blue3;}x}", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TRtfTables t;
    EXPECT_EQ(ReadRtfTables(c.Rtf, t), c.Ok);
    if (!c.Ok) continue;
    EXPECT_EQ(t.Fonts.size(), c.Fonts);
    EXPECT_EQ(t.Colors.size(), c.Colors);
  }
  TRtfTables t;
  ASSERT_TRUE(ReadRtfTables(cases[0].Rtf, t));
  EXPECT_EQ(t.FontNumber("Times New Roman"), 1);
  EXPECT_EQ(t.ColorNumber(0xFF0000), 2);
}

TEST(RtfFill, TablesAreWrittenBackInPlace) {
  TRtfTables t;
  t.FontNumber("Arial", "\\fnil");
  t.FontNumber("Courier New", "\\fmodern");
  t.ColorNumber(0x0000FF);
  EXPECT_EQ(ReplaceRtfTables("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;}body}", t),
            "{\\rtf1{\\fonttbl{\\f0\\fnil Arial}{\\f1\\fmodern Courier New}}{\\colortbl;\\red255\\green0\\blue0;}body}");
  EXPECT_EQ(ReplaceRtfTables("{\\rtf1{\\fonttbl{\\f0 Arial;}}body}", t),
            "{\\rtf1{\\fonttbl{\\f0\\fnil Arial}{\\f1\\fmodern Courier New}}{\\colortbl;\\red255\\green0\\blue0;}body}");
  EXPECT_EQ(ReplaceRtfTables("{\\rtf1 body}", t),
            "{\\rtf1{\\fonttbl{\\f0\\fnil Arial}{\\f1\\fmodern Courier New}}{\\colortbl;\\red255\\green0\\blue0;} body}");
}

TEST(RtfFill, BookmarksWithTheirSpans) {
  // As the document writer marks an RTF section.
  const std::string doc = "{\\rtf1 a{\\*\\bkmkstart KV_1} {\\*\\bkmkend KV_1}\\pard b}";
  TRtfBookmark b;
  ASSERT_TRUE(FirstRtfBookmark(doc, b));
  EXPECT_EQ(b.Name, "KV_1");
  EXPECT_EQ(doc.substr(b.StartBegin, b.StartEnd - b.StartBegin), "{\\*\\bkmkstart KV_1}");
  EXPECT_EQ(doc.substr(b.EndBegin, b.EndEnd - b.EndBegin), "{\\*\\bkmkend KV_1}");
  // The end of the same name, past another's; a start without an end stands alone.
  const std::string two = "{\\rtf1 {\\*\\bkmkstart A}x{\\*\\bkmkend B}y{\\*\\bkmkend A}}";
  ASSERT_TRUE(FirstRtfBookmark(two, b));
  EXPECT_EQ(two.substr(b.EndBegin, b.EndEnd - b.EndBegin), "{\\*\\bkmkend A}");
  const std::string alone = "{\\rtf1 {\\*\\bkmkstart A}x}";
  ASSERT_TRUE(FirstRtfBookmark(alone, b));
  EXPECT_EQ(b.EndBegin, b.StartBegin);
  EXPECT_EQ(b.EndEnd, b.StartEnd);
  EXPECT_FALSE(FirstRtfBookmark("{\\rtf1 {\\*\\bkmkend A}x}", b));
  // A cut document still gives its bookmark, never a span beyond it.
  const std::string cut = "{\\rtf1 {\\*\\bkmkstart A";
  ASSERT_TRUE(FirstRtfBookmark(cut, b));
  EXPECT_LE(b.StartEnd, cut.size());
}
