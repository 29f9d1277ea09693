// The data sources of the Word templates: the files of a group and the main file, byte for byte;
// validation; the groups of the statements; "Dan datagrundlag" with its sample rows and its
// failures; and a spreadsheet reading the files back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/officeconvert.h"
#include "tests/common/tempenv.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/csveksport.h"
#include "base/clock.h"
#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/prompt.h"
#include "base/tpstring.h"

namespace csveksporttest {

namespace fs = std::filesystem;

std::string Mappe(const TTempDir& d) { return d.Path.string() + "/"; }

// The lines of a file without their CR LF; a line not ended by CR LF fails.
std::vector<std::string> Linjer(const std::string& fil) {
  const std::string t = ReadFileBytes(fil);
  std::vector<std::string> l;
  size_t i = 0;
  while (i < t.size()) {
    const size_t e = t.find("\r\n", i);
    if (e == std::string::npos) {
      ADD_FAILURE() << fil << ": a line without CR LF";
      break;
    }
    l.push_back(t.substr(i, e - i));
    i = e + 2;
  }
  return l;
}

// The cells of a line: quoted values, as the files write them, or the bare ones of a spreadsheet.
std::vector<std::string> Celler(const std::string& linje) {
  std::vector<std::string> c;
  std::string cur;
  bool citat = false;
  for (char ch : linje) {
    if (ch == '"') citat = !citat;
    else if (ch == ',' && !citat) {
      c.push_back(cur);
      cur.clear();
    } else cur += ch;
  }
  c.push_back(cur);
  return c;
}

void Raekke(TPRGroup& g, const std::string& tekst, const std::string& nu, const std::string& ex) {
  g.FindField("Tekst")->AddValue(tekst);
  g.FindField("TalNu")->AddValue(nu);
  g.FindField("SumNu")->AddValue("");
  g.FindField("TalEx")->AddValue(ex);
  g.FindField("SumEx")->AddValue("");
}

TEST(CsvFiles, BankGroupOfPerson1MatchesTheGoldenFile) {
  TTempDir d;
  TPRGroup g("Aktiv_Bank", 1);
  g.AddStdFields();
  Raekke(g, "Konto 1", "1000", "900");
  Raekke(g, "Konto 2", "50", "0");
  ASSERT_TRUE(g.WriteFile(Mappe(d)));
  EXPECT_EQ(ReadFileBytes(d.File("Aktiv_Bank_P1.csv")),
            ReadFileBytes(std::string(KV_FIXTURES) + "/csveksport/Aktiv_Bank_P1.csv"));
}

TEST(CsvFiles, ValuesAreQuotedAsHeldInWindows1252) {
  TTempDir d;
  TPRDatafile f("fil");
  f.AddNewField("Tekst", cDataTypeTekst).AddValue("Renter, netto \"ca.\" æøå");
  f.AddNewField("Beloeb", cDataTypeBeloeb).AddValue(FloatToStr(-1234.5));
  f.AddNewField("Tom", cDataTypeTom);
  ASSERT_TRUE(f.WriteFile(Mappe(d)));
  EXPECT_EQ(ReadFileBytes(d.File("fil.csv")),
            "\"Tekst_A\",\"Beloeb_B\",\"Tom_C\"\r\n\"Renter, netto \"ca.\" \xE6\xF8\xE5\",\"-1234,5\",\"\"\r\n");
}

TEST(CsvFiles, TypesSamplesAndSums) {
  const struct {
    uint8_t Type;
    char Letter;
    const char* Sample;
  } types[] = {{0, 'C', ""}, {1, 'B', "999999"}, {2, 'N', "10"}, {3, 'A', "Her indsættes en tekst"}, {4, 'D', "30.12.1899"}};
  for (const auto& t : types) {
    TPRDataField f("F", t.Type);
    EXPECT_EQ(GetDataTypeLetter(t.Type), t.Letter);
    f.FillSample(2);
    EXPECT_EQ(f.GetCount(), 2);
    EXPECT_EQ(f.GetValue(1), t.Sample);
    EXPECT_EQ(f.GetValue(2), "");
  }
  try {
    GetDataTypeLetter(5);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Ukendt datatype");
  }
  TPRDataField bad("F", 9);
  EXPECT_THROW(bad.FillSample(1), Exception);

  TPRDataField a("A", cDataTypeBeloeb), b("B", cDataTypeBeloeb);
  for (const char* v : {"1000,5", "-0,25", "7"}) a.AddValue(v);
  b.AddValue("1e+15");
  TPRSumDataField sum("S", cDataTypeBeloeb);
  sum.AddSource(a);
  EXPECT_EQ(sum.GetValue(0), "0");  // no values of its own
  sum.AddValue("x");
  sum.AddValue("x");
  EXPECT_EQ(sum.GetValue(5), "1000,25");  // its own two rows of the source, on every row
  sum.AddSource(b);
  EXPECT_THROW(sum.GetSum(), EConvertError);  // B has no second value
  a.AddValue("1.5");
  TPRSumDataField punkt("P", cDataTypeBeloeb);
  punkt.AddSource(a);
  for (int i = 0; i < 4; ++i) punkt.AddValue("");
  EXPECT_THROW(punkt.GetSum(), EConvertError);  // our own texts never hold a point
}

TEST(CsvFiles, FourValidationMessagesAndSamplesRestored) {
  std::vector<std::string> m;
  TPRGroup tom("Tom", 0);
  EXPECT_FALSE(tom.Validate(m));
  TPRGroup uden("Uden", 1);
  uden.AddStdFields();
  uden.FindField("Tekst")->AddValue("a");
  EXPECT_FALSE(uden.Validate(m));
  TPRGroup ulige("Ulige", 2);
  ulige.AddNewField("A", cDataTypeTekst).AddValue("a");
  ulige.AddNewField("B", cDataTypeTekst).FillSample(2);
  EXPECT_FALSE(ulige.Validate(m));
  TPRGroup lang("Passiv_Gald_RestZedi_Meget", 1);
  lang.AddNewField("Kort", cDataTypeTekst).FillSample(1);
  lang.AddNewField("Laengere", cDataTypeTekst).FillSample(1);  // 41 characters in its heading
  EXPECT_FALSE(lang.Validate(m));
  const std::vector<std::string> want = {
      "Gruppe Tom_P0: Gruppen indeholder ikke data.",
      "Gruppe Uden_P1: Feltet TalNu indeholder ikke data.",
      "Gruppe Uden_P1: Feltet SumNu indeholder ikke data.",
      "Gruppe Uden_P1: Feltet TalEx indeholder ikke data.",
      "Gruppe Uden_P1: Feltet SumEx indeholder ikke data.",
      "Gruppe Ulige_P2: Felterne har ikke lige mange datasæt.",
      "Gruppe Passiv_Gald_RestZedi_Meget_P1: Feltet Laengere er for langt.",
  };
  EXPECT_EQ(m, want);

  // A group that passes gets its samples back: rows added after the samples go.
  TPRGroup g("Per", 0);
  g.AddStdFields();
  std::mt19937 r(1);
  g.FillSample(r);
  const int32_t n = g.GetField(0).GetCount();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 9);
  for (int i = 0; i < g.GetFieldCount(); ++i) g.GetField(i).AddValue("1");
  m.clear();
  EXPECT_TRUE(g.Validate(m));
  EXPECT_TRUE(m.empty());
  EXPECT_EQ(g.GetField(1).GetCount(), n);
}

TEST(CsvFiles, GroupListNamesFilesAndTheLinesOfTheStatements) {
  TGroupList l;
  EXPECT_EQ(l.GetNameList(), "");
  EXPECT_EQ(l.GetFileList("/m/"), "");
  TPRGroup& p0 = l.AddGroup("Per", 0);
  l.AddGroup("Per", 1);
  EXPECT_EQ(&l.AddGroup("Per", 0), &p0);
  EXPECT_EQ(l.GetCount(), 2);
  EXPECT_EQ(l.GetNameList(), "Per_P0,Per_P1");
  EXPECT_EQ(l.GetFileList("/m/"), "/m/Per_P0.csv,/m/Per_P1.csv");
  EXPECT_EQ(l.FindGroup("per", 0), nullptr);

  p0.AddStdFields();
  AddGruppeLinje("Per", 0, "Løn, netto", nullptr, {1, 2});
  EXPECT_EQ(p0.FindField("Tekst")->GetCount(), 0);
  AddGruppeLinje("Per", 0, "Løn, netto", &l, {1000.5, -0.1});
  AddGruppeLinje("Lig_BeskaeftFradrag", 0, "Beskæftigelsesfradrag", &l, {1, 1});  // no group: no row
  AddGruppeLinje("Per", 2, "x", &l, {1, 1});
  EXPECT_EQ(p0.FindField("Tekst")->GetValue(0), "Løn, netto");
  EXPECT_EQ(p0.FindField("TalNu")->GetValue(0), "1000,5");
  EXPECT_EQ(p0.FindField("TalEx")->GetValue(0), "-0,1");
  EXPECT_EQ(p0.FindField("SumNu")->GetCount(), 0);
  EXPECT_EQ(p0.FindField("TalNu")->GetCount(), 1);
}

TEST(CsvFiles, MainFileTakesTheCountAndTheFirstRowsOfAGroup) {
  TPRGroup g("Kap_Reg", 1);
  g.AddNewField("A", cDataTypeTekst).FillSample(3);
  g.AddNewField("B", cDataTypeAntal).FillSample(1);
  g.AddNewField("C", cDataTypeTekst).FillSample(3);
  TPRDatafile main("hovedfil");
  g.CopyToMain(main, 2, true);
  ASSERT_EQ(main.GetFieldCount(), 4);
  EXPECT_EQ(main.GetField(0).Name, "Kap_Reg_P1__Antal");
  EXPECT_EQ(main.GetField(0).DataType, cDataTypeAntal);
  EXPECT_EQ(main.GetField(0).GetCount(), 2);
  EXPECT_EQ(main.GetField(0).GetValue(1), "3");
  EXPECT_EQ(main.GetField(1).GetCount(), 2);
  // The short column cuts the rows of those after it too.
  EXPECT_EQ(main.GetField(2).GetCount(), 1);
  EXPECT_EQ(main.GetField(3).Name, "Kap_Reg_P1__C");
  EXPECT_EQ(main.GetField(3).GetCount(), 1);
  TPRDatafile main2("hovedfil");
  g.CopyToMain(main2, 1, false);
  EXPECT_EQ(main2.GetField(0).Name, "Kap_Reg_P1__A");
}

TEST(CsvFiles, EmptyGroupListWritesOnlyTheMainFileWithItsLayoutHeadings) {
  TTempDir d;
  const std::string folder = Mappe(d) + "ny/grundlag/";
  TCSVExportControl c(folder);
  std::string fejl = "x";
  ASSERT_TRUE(c.Export(fejl));
  EXPECT_EQ(fejl, "");
  std::vector<std::string> filer;
  for (const auto& e : fs::directory_iterator(folder)) filer.push_back(e.path().filename().string());
  EXPECT_EQ(filer, std::vector<std::string>{"hovedfil.csv"});
  EXPECT_EQ(ReadFileBytes(folder + "hovedfil.csv"),
            "\"GROUP_C\",\"LAST_LINE_C\",\"VALUE_LAST_C\",\"SINGLE_LINE_C\",\"END_GROUP_C\",\"BLOCK_C\","
            "\"END_BLOCK_C\",\"IF_C\",\"ELSE_C\",\"END_IF_C\",\"SPEC_C\",\"SHOW_ZERO_C\"\r\n");
}

// ---- "Dan datagrundlag" ----

struct TKoersel {
  std::vector<std::string> Filer;  // in the order of the group list
  std::map<std::string, std::string> Indhold;
};

TKoersel Koer(const TPRKundeSession& s, const std::string& folder) {
  EXPECT_TRUE(DanDatagrundlag(s, folder));
  TKoersel k;
  TCSVExportControl c(folder);
  RegisterCSVGroups(s, c);
  for (int32_t i = 0; i < c.Groups.GetCount(); ++i) k.Filer.push_back(c.Groups.GetGroup(i).GetFileName());
  for (const auto& e : fs::directory_iterator(folder)) k.Indhold[e.path().filename().string()] = ReadFileBytes(e.path());
  return k;
}

class Datagrundlag : public ::testing::Test {
protected:
  void SetUp() override { S.StamData.CivilSt = 1; }
  void Enlig() { S.StamData.CivilSt = 2; }
  TPRKundeSession S;
  TTempDir D;
  TClockOverride Ur{40179.5};  // noon of 1 January 2010
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride Scope{Prompt};
};

TEST_F(Datagrundlag, CoupleGetsEveryGroupOfThreePersonsWithSampleRows) {
  const TKoersel k = Koer(S, Mappe(D));
  ASSERT_EQ(k.Filer.size(), 315u);
  EXPECT_EQ(k.Filer.front(), "Per_P0.csv");
  EXPECT_EQ(k.Filer[105], "Per_P1.csv");
  EXPECT_EQ(k.Filer.back(), "Kap_Ult_P2.csv");
  EXPECT_EQ(k.Indhold.size(), 316u);
  std::set<size_t> antal;
  for (const std::string& fil : k.Filer) {
    SCOPED_TRACE(fil);
    ASSERT_TRUE(k.Indhold.count(fil));
    const std::vector<std::string> l = Linjer(Mappe(D) + fil);
    ASSERT_GE(l.size(), 2u);
    ASSERT_LE(l.size(), 10u);
    antal.insert(l.size());
    const std::string navn = fil.substr(0, fil.size() - 4);
    EXPECT_EQ(Celler(l[0]), (std::vector<std::string>{navn + "__Tekst_A", navn + "__TalNu_B", navn + "__SumNu_B",
                                                        navn + "__TalEx_B", navn + "__SumEx_B", "Antal_N"}));
    const std::string rows = std::to_string(l.size() - 1);
    const std::string total = FloatToStr(999999.0 * static_cast<double>(l.size() - 1));
    for (size_t r = 1; r < l.size(); ++r)
      EXPECT_EQ(Celler(Cp1252ToUtf8(l[r])),
                (std::vector<std::string>{"Her indsættes en tekst", "999999", total, "999999", total, rows}));
  }
  EXPECT_GT(antal.size(), 1u);  // the row counts are drawn
  const std::vector<std::string> hoved = Linjer(Mappe(D) + "hovedfil.csv");
  ASSERT_EQ(hoved.size(), 2u);
  const std::vector<std::string> overskrift = Celler(hoved[0]);
  ASSERT_EQ(overskrift.size(), 315u * 6 + 12);
  EXPECT_EQ(overskrift[0], "Per_P0__Antal_N");
  EXPECT_EQ(overskrift[1], "Per_P0__Tekst_A");
  EXPECT_EQ(overskrift[3], "Per_P0__SumNu_B");
  EXPECT_EQ(overskrift[6], "KaI_P0__Antal_N");
  EXPECT_EQ(overskrift[315 * 6], "GROUP_C");
  EXPECT_EQ(overskrift.back(), "SHOW_ZERO_C");
  const std::vector<std::string> data = Celler(Cp1252ToUtf8(hoved[1]));
  ASSERT_EQ(data.size(), overskrift.size());
  const size_t per = Linjer(Mappe(D) + "Per_P0.csv").size() - 1;
  EXPECT_EQ(data[0], std::to_string(per));
  EXPECT_EQ(data[1], "Her indsættes en tekst");
  EXPECT_EQ(data[3], FloatToStr(999999.0 * static_cast<double>(per)));
  EXPECT_EQ(data.back(), "");
  EXPECT_TRUE(Prompt->Messages.empty());
}

TEST_F(Datagrundlag, OnePersonGetsHisGroupsAndAFixedClockTheSameBytes) {
  Enlig();
  const TKoersel a = Koer(S, Mappe(D) + "a/");
  EXPECT_EQ(a.Filer.size(), 105u);
  EXPECT_EQ(a.Indhold.size(), 106u);
  for (const std::string& f : a.Filer) EXPECT_EQ(f.substr(f.size() - 7), "_P1.csv") << f;
  const TKoersel b = Koer(S, Mappe(D) + "b/");
  EXPECT_TRUE(a.Indhold == b.Indhold);
}

TEST_F(Datagrundlag, SurvivorsGroupsAndRowsDrawnFromTheClock) {
  const struct {
    uint8_t DodPerson;
    const char* Foerste;
    const char* Sidste;
  } cases[] = {{2, "Per_P2", "Kap_Ult_P2"}, {3, "Per_P1", "Kap_Ult_P1"}};
  S.StamData.DodSkifte = 1;
  for (const auto& c : cases) {
    S.StamData.DodPerson = c.DodPerson;
    TCSVExportControl ctl("/ikke/brugt/");
    RegisterCSVGroups(S, ctl);
    ASSERT_EQ(ctl.Groups.GetCount(), 105);
    EXPECT_EQ(ctl.Groups.GetGroup(0).GetName(), c.Foerste);
    EXPECT_EQ(ctl.Groups.GetGroup(104).GetName(), c.Sidste);
  }
  auto raekker = [&](TDateTime t) {
    TClockOverride ur(t);
    TCSVExportControl ctl("/ikke/brugt/");
    RegisterCSVGroups(S, ctl);
    ctl.Groups.FillSample();
    std::vector<int32_t> n;
    for (int32_t i = 0; i < ctl.Groups.GetCount(); ++i) n.push_back(ctl.Groups.GetGroup(i).GetField(0).GetCount());
    return n;
  };
  EXPECT_EQ(raekker(40179.5), raekker(40179.5));
  EXPECT_NE(raekker(40179.5), raekker(40179.75));
}

TEST_F(Datagrundlag, UnwritableFolderOrFileIsReportedAndLeavesNoHalfFile) {
  Enlig();
  std::ofstream(D.File("fil")) << "x";
  EXPECT_FALSE(DanDatagrundlag(S, D.File("fil") + "/grundlag"));
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_EQ(Prompt->Messages[0], "Datagrundlaget kunne ikke dannes: " + D.File("fil") + "/grundlag/");

  // A folder in the place of a group file: the files before it are whole, nothing after it.
  const std::string folder = Mappe(D) + "m/";
  fs::create_directories(folder + "Skp_P1.csv");
  EXPECT_FALSE(DanDatagrundlag(S, folder));
  ASSERT_EQ(Prompt->Messages.size(), 2u);
  EXPECT_EQ(Prompt->Messages[1], "Datagrundlaget kunne ikke dannes: " + folder + "Skp_P1.csv");
  std::vector<std::string> filer;
  for (const auto& e : fs::directory_iterator(folder)) filer.push_back(e.path().filename().string());
  std::sort(filer.begin(), filer.end());
  EXPECT_EQ(filer, (std::vector<std::string>{"KaI_P1.csv", "Lig_P1.csv", "Per_P1.csv", "Skp_P1.csv"}));
  for (const char* f : {"KaI_P1.csv", "Lig_P1.csv", "Per_P1.csv"}) EXPECT_GE(Linjer(folder + f).size(), 2u) << f;
}

// ---- Read back by a spreadsheet ----

// The cells LibreOffice Calc finds in a comma-separated Windows-1252 file, rows of UTF-8 cells.
std::vector<std::vector<std::string>> RegnearkCeller(const std::string& folder, const std::string& fil) {
  const std::string ud = folder + "/ud";
  fs::create_directories(ud);
  OfficeRun(folder, "--infilter=CSV:44,34,1,1 --convert-to " + ShellQuote("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true") +
                        " --outdir ud " + ShellQuote(fil),
            {ud + "/" + fil});
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(ReadFileBytes(ud + "/" + fil));
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("\xEF\xBB\xBF", 0) == 0) l.erase(0, 3);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    rows.push_back(Celler(l));
  }
  return rows;
}

std::vector<std::vector<std::string>> FilCeller(const std::string& fil) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& l : Linjer(fil)) rows.push_back(Celler(Cp1252ToUtf8(l)));
  return rows;
}

TEST_F(Datagrundlag, SpreadsheetReadsTheMainFileAndTheBankGroupAsWritten) {
  Enlig();
  const std::string folder = Mappe(D);
  ASSERT_TRUE(DanDatagrundlag(S, folder));
  fs::copy_file(std::string(KV_FIXTURES) + "/csveksport/Aktiv_Bank_P1.csv", folder + "Aktiv_Bank_P1.csv",
                fs::copy_options::overwrite_existing);
  for (const char* fil : {"hovedfil.csv", "Aktiv_Bank_P1.csv"}) {
    SCOPED_TRACE(fil);
    const auto skrevet = FilCeller(folder + fil);
    const auto laest = RegnearkCeller(D.Path.string(), fil);
    ASSERT_EQ(laest.size(), skrevet.size());
    for (size_t r = 0; r < skrevet.size(); ++r) EXPECT_EQ(laest[r], skrevet[r]) << "row " << r;
  }
}

}  // namespace csveksporttest
