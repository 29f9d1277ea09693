// A damaged customer file opened in the tax module's main window: the user is told the file and
// the byte where its block's reading stopped, and the file is left as it was.
#include <filesystem>
#include <string>
#include <vector>

#include "accounts/core/records/prkunde.h"
#include "common/kundefilskader.h"
#include "data/privdata.h"
#include "data/underskud.h"
#include "data/virkkunde.h"
#include "shellfixture.h"

namespace {

// A damaged file, and what every opener says of it.
struct TKind {
  std::string Navn, Bytes, Tekst;
};

// The directory's entries renamed to another block of the file, and bytes before the first block.
std::vector<TKind> MapSkader(const std::string& god, const std::string& path) {
  std::vector<TKind> kinds;
  for (const kundefilskader::TOmdoebning& o : kundefilskader::Omdoebninger()) {
    std::size_t at = 0;
    kinds.push_back({std::string(o.Fra) + " as " + o.Til, kundefilskader::MedNavnOmdoebt(god, o.Fra, o.Til, at),
                     kundefilskader::DobbeltNavnTekst(path, at, o)});
  }
  kinds.push_back({"bytes before the first block", kundefilskader::MedNulBytes(god, 268, 1000),
                   path + " er beskadiget ved byte 268: byte 268 til 1268 hører ikke til nogen blok"});
  // The business block's entry pointing into the accounts block or into its own; bytes behind the
  // records of the business and the accounts blocks, which the tax module does not work on.
  const auto [pr, prSlut] = kundefilskader::BlokSted(path, "PRKUNDE");
  const auto [virk, virkSlut] = kundefilskader::BlokSted(path, "VIRKKUNDE");
  for (const int32_t til : {pr + 1, pr + (prSlut - pr) / 2, virk + 1})
    kinds.push_back({"the business entry at " + std::to_string(til),
                     kundefilskader::MedBogmaerke(god, "VIRKKUNDE", [til](int32_t, const std::string&) { return til; }),
                     path + " er beskadiget: blokken VIRKKUNDE begynder ikke ved byte " + std::to_string(til)});
  for (const auto& [blok, slut] : {std::pair<std::string, int32_t>{"VIRKKUNDE", virkSlut}, {"PRKUNDE", prSlut}})
    kinds.push_back({"bytes behind " + blok,
                     kundefilskader::MedBytes(god, static_cast<std::size_t>(slut), kundefilskader::TilfaeldigeBytes(16)),
                     path + " er beskadiget: blokken " + blok + " slutter ved byte " + std::to_string(slut + 16) +
                         ", men dens poster slutter ved byte " + std::to_string(slut)});
  // A record damaged inside the accounts and the business blocks, which the tax module reads only
  // to judge them.
  for (const char* blok : {"PRKUNDE", "VIRKKUNDE"}) {
    std::size_t at = 0;
    kinds.push_back({std::string("a record inside ") + blok, kundefilskader::MedPostSkadet(god, blok, at),
                     kundefilskader::PostSkadeTekst(path, blok)});
  }
  return kinds;
}

class BeskadigetKunde : public ShellTest {
protected:
  // What the window told of an open of Path: the error it raised and the messages it showed.
  std::string OpenAndTell(const std::string& path) {
    Prompt->Messages.clear();
    std::string told;
    try {
      Form->OpenKunde(path, true);
    } catch (const std::exception& e) {
      told = e.what();  // what the window layer shows
    }
    for (const std::string& m : Prompt->Messages) told += "\n" + m;
    return told;
  }
  // A customer with accounts, a business and losses beside the tax and master data; no window open.
  std::string MakeKundeMedBlokke(const std::string& name) {
    MakeForm();
    const std::string path = MakeKunde(name);
    Form.reset();
    TPrvdPRKundeObj pr;
    TPrvdVirkKundeObj virk;
    TPrvdUnderskudObjNext tab;
    EXPECT_TRUE(SaveBlocksToFile(path, {&pr, &virk, &tab}));
    return path;
  }
};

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
  const std::string told = OpenAndTell(path);
  EXPECT_NE(told.find(path + " er beskadiget ved byte " + std::to_string(at) + ": blokken SKATKUNDE kan ikke læses"),
            std::string::npos)
      << told;
  EXPECT_FALSE(Form->KundeOk) << told;
  Form.reset();
  EXPECT_TRUE(ReadFileBytes(path) == skadet);
}

// One bit flipped in the name of each of five blocks in the file's bookmarks, an entry renamed to
// another block of the file, bytes of no block: the window refuses the customer, naming the file,
// the byte and what is wrong, instead of opening it without that block; and a save of a customer
// whose file is damaged so while it is open writes nothing.
TEST_F(BeskadigetKunde, ADamagedBlockNameRefusesTheCustomerAndItsSave) {
  const std::string path = MakeKundeMedBlokke("10005.9D1");
  const std::string god = ReadFileBytes(path);
  std::vector<TKind> kinds = MapSkader(god, path);
  for (const std::string& navn : kundefilskader::BlokNavne()) {
    std::size_t at = 0;
    std::string skadet;
    const std::string bytes = kundefilskader::MedNavnSkadet(god, navn, at, skadet);
    kinds.push_back({navn, bytes, kundefilskader::NavnSkadeTekst(path, at, skadet)});
  }
  for (const TKind& k : kinds) {
    SCOPED_TRACE(k.Navn);
    const std::string& bytes = k.Bytes;
    const std::string& tekst = k.Tekst;
    WriteFileBytes(path, bytes);
    MakeForm();
    const std::string told = OpenAndTell(path);
    EXPECT_TRUE(kundefilskader::Siger(told, tekst)) << told;
    EXPECT_FALSE(Form->KundeOk) << told;
    Form.reset();
    EXPECT_TRUE(ReadFileBytes(path) == bytes);

    // Damaged behind the open window's back: its save is refused and told.
    WriteFileBytes(path, god);
    MakeForm();
    Form->OpenKunde(path, true);
    ASSERT_TRUE(Form->KundeOk);
    WriteFileBytes(path, bytes);
    SetLoen(1, 123456);
    Form->SetDataChanged(true);
    Prompt->Messages.clear();
    EXPECT_FALSE(Form->SaveKunde());
    std::string saveTold;
    for (const std::string& m : Prompt->Messages) saveTold += "\n" + m;
    EXPECT_TRUE(kundefilskader::Siger(saveTold, tekst)) << saveTold;
    EXPECT_TRUE(ReadFileBytes(path) == bytes);
    Form.reset();
    EXPECT_TRUE(ReadFileBytes(path) == bytes);
  }
}

// Each kind of damage opened in the window: one box that names the file and the cause, nothing
// raised to the window layer (whose fault box and fault report are for the program's own faults),
// no customer open and the file as it was.
TEST_F(BeskadigetKunde, EachDamageIsOneBoxWithTheFileAndNoFault) {
  const std::string path = MakeKundeMedBlokke("10006.9D1");
  const std::string god = ReadFileBytes(path);
  std::vector<TKind> kinds = MapSkader(god, path);
  {
    const int32_t at = kundefilskader::BlokSted(path, "SKATKUNDE").first;
    std::string b = god;
    b[static_cast<std::size_t>(at)] = static_cast<char>(~b[static_cast<std::size_t>(at)]);
    kinds.push_back({"class id flipped", b,
                     path + " er beskadiget ved byte " + std::to_string(at) +
                         ": blokken SKATKUNDE kan ikke læses: en post har typenummeret"});
  }
  {
    std::size_t at = 0;
    std::string skadet;
    const std::string b = kundefilskader::MedNavnSkadet(god, "SKATKUNDE", at, skadet);
    kinds.push_back({"name flipped", b, kundefilskader::NavnSkadeTekst(path, at, skadet)});
  }
  const std::size_t tail = kundefilskader::TailSted(god);
  kinds.push_back({"bytes behind the last block", kundefilskader::MedNulBytes(god, tail, 5000),
                   path + " er beskadiget: blokken …slutter ved byte " + std::to_string(tail + 5000)});
  for (const kundefilskader::TSkade& c : kundefilskader::Skader())
    kinds.push_back({c.Navn, c.Lav(god), (c.NavngiverFil ? path + "…" : std::string()) + c.Tekst});
  for (const TKind& k : kinds) {
    SCOPED_TRACE(k.Navn);
    WriteFileBytes(path, k.Bytes);
    MakeForm();
    Prompt->Messages.clear();
    EXPECT_NO_THROW(Form->OpenKunde(path, true));
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_TRUE(kundefilskader::Siger(Prompt->Messages[0], k.Tekst)) << Prompt->Messages[0];
    EXPECT_EQ(Prompt->Messages[0].find("TStrmDskObj"), std::string::npos) << Prompt->Messages[0];
    EXPECT_FALSE(Form->KundeOk);
    Form.reset();
    EXPECT_TRUE(ReadFileBytes(path) == k.Bytes);
  }
}

}  // namespace
