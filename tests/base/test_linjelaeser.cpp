// The line reader of outside text files: line ends, the code page and the count.
#include <gtest/gtest.h>

#include <sstream>

#include "base/linjelaeser.h"

TEST(LinjeLaeser, LineEndsCodePageAndCount) {
  std::istringstream in(std::string("a\r\nb\n\r\n\xe6\xf8\xe5 x\rz\nsidst"));
  TLinjeLaeser l(in);
  std::string s;
  std::vector<std::string> linjer;
  while (l.ReadLine(s)) linjer.push_back(s);
  EXPECT_EQ(linjer, (std::vector<std::string>{"a", "b", "", "æøå x\rz", "sidst"}));
  EXPECT_EQ(l.LineNo(), 5);
  EXPECT_EQ(l.RawLine(), "");
  EXPECT_FALSE(l.ReadLine(s));
}

TEST(LinjeLaeser, EmptyAndMissingFiles) {
  std::istringstream tom("");
  TLinjeLaeser l(tom);
  std::string s;
  EXPECT_FALSE(l.ReadLine(s));
  EXPECT_EQ(l.LineNo(), 0);
  TLinjeLaeser mangler("/findes/ikke.txt");
  EXPECT_FALSE(mangler.Open());
  EXPECT_FALSE(mangler.ReadLine(s));
}
