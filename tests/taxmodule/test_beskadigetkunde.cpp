// A damaged customer file opened in the tax module's main window: the user is told the file and
// the byte where its block's reading stopped, and the file is left as it was.
#include <filesystem>
#include <string>

#include "common/kundefilskader.h"
#include "shellfixture.h"

namespace {

class BeskadigetKunde : public ShellTest {};

TEST_F(BeskadigetKunde, TheOpeningNamesTheFileAndTheByte) {
  MakeForm();
  const std::string path = MakeKunde("10004.9D1");
  Form.reset();
  const std::string god = ReadFileBytes(path);
  const int32_t at = kundefilskader::BlokSted(path, "SKATKUNDE").first;
  std::string skadet = god;
  skadet[static_cast<std::size_t>(at)] = static_cast<char>(~skadet[static_cast<std::size_t>(at)]);
  WriteFileBytes(path, skadet);
  MakeForm();
  Prompt->Messages.clear();
  std::string told;
  try {
    Form->OpenKunde(path, true);
  } catch (const std::exception& e) {
    told = e.what();  // what the window layer shows
  }
  for (const std::string& m : Prompt->Messages) told += "\n" + m;
  EXPECT_NE(told.find(path + " er beskadiget ved byte " + std::to_string(at) + ": blokken SKATKUNDE kan ikke læses"),
            std::string::npos)
      << told;
  EXPECT_FALSE(Form->KundeOk) << told;
  Form.reset();
  EXPECT_TRUE(ReadFileBytes(path) == skadet);
}

}  // namespace
