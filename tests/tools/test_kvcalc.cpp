#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/kundefilskader.h"
#include "common/tempenv.h"
#include "common/unprivileged.h"
#include "data/filfejl.h"
#include "platform/lockfile.h"
#include "tools/common/kvtool.h"
#include "tools/kvcalc/kvcalcrun.h"
#include "toolrun.h"

namespace {

TUdfald Kald(const std::vector<std::string>& args) { return KoerTool(RunKvcalc, args); }

// A customer file made by the tool, in a settings sandbox.
class KvcalcTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(Kald({"--new", Fil, "--set", "1201/1/1=300000"}).Kode, 0); }
  TSettingsSandbox Box;
  const std::string Fil = Box.Dir.File("1234567.9D1");
  const std::string NyFil = Box.Dir.File("7654321.9D1");
};

TEST_F(KvcalcTest, ExitCodesAndNothingSavedOnAFailure) {
  const std::string f = Fil;
  const TToolCase cases[] = {
      {{}, 2, "brug:"},
      {{f, "--bogus"}, 2, "ukendt tilvalg"},
      {{f, "--set"}, 2, "mangler sin værdi"},
      {{f, "--set", "1201"}, 2, "NAVN=VÆRDI"},
      {{f, "--recalc", "--compute"}, 2, "udelukker"},
      {{f, Box.Dir.File("x.9D1")}, 2, "mere end én"},
      {{f, "--set", "2901/1/2=1"}, 1, "har ingen kolonne"},
      {{f, "--set", "1201/1/1=5", "--print", "nosuch"}, 1, "ukendt navn"},
      {{f, "--set", "1201/1/1=5", "--stamdata", "nosuch=1"}, 1, "ukendt stamdata"},
      {{f, "--set", "1201/1/1=nan"}, 1, "ikke et beløb"},
      {{f, "--set", "1201/1/1=-inf"}, 1, "ikke et beløb"},
      {{f, "--set", "1201/1/1=99.999.999.999.999"}, 1, "for stort"},
      {{f, "--set", "1201/1/1=1e64"}, 1, "ikke et beløb"},
      {{f, "--set", "1201/1/1=462.000.5"}, 1, "komma decimaler"},
      {{f, "--ejendom", "1:Vaerdi2001=1e300"}, 1, "ikke et beløb"},
      {{f, "--ejendom", "1:Vaerdi2001=99.999.999.999.999"}, 1, "for stort"},
      {{f, "--stamdata", "KommunePct/1=inf"}, 1, "ikke et beløb"},
      {{f, "--stamdata", "Pgf48E/1=256"}, 1, "0..255"},
      {{f, "--stamdata", "KommuneNr/1=40000"}, 1, "-32768..32767"},
      {{f, "--stamdata", "KommunePct=25"}, 1, "KommunePct/PERSON"},
      {{f, "--stamdata", "Adresse/1=Vej 1"}, 1, "Adresse/PERSON/LINJE"},
      {{f, "--stamdata", "Ukendt0=1"}, 1, "ukendt stamdata"},
      {{f, "--stamdata", "OprOpr=ABCD"}, 1, "højst 3 tegn"},
      {{f, "--stamdata", "CprNr1=3102701234"}, 1, "Fødselsdato-format er forkert"},
      {{f, "--stamdata", "CprNr1=01017012"}, 1, "Fødselsdato-format er forkert"},
      {{f, "--udland", "5:Land=28"}, 1, "landekoden 28 findes ikke i landetabellen: 5:Land"},
      {{f, "--print", "Bundskat/1"}, 1, "--compute"},
      // A name is told by its part before "/" and, for a result, before "[": the rest is checked
      // only for a name found; an index is read first.
      {{f, "--compute", "--print", "Zazi"}, 1, "resultatet Zazi kræver /PERSON"},
      {{f, "--compute", "--print", "Zazi/1/2"}, 1, "resultatet Zazi kræver /PERSON"},
      {{f, "--compute", "--print", "Zazi/3"}, 1, "ikke et tal i 1..2: 3"},
      {{f, "--compute", "--print", "Zazi[0]/1"}, 1, "resultatet Zazi har intet indeks"},
      {{f, "--compute", "--print", "ZediTrin1/1"}, 1, "resultatet ZediTrin1 kræver [INDEKS]"},
      {{f, "--compute", "--print", "ZediTrin1[5]/1"}, 1, "indeks uden for 0..4: ZediTrin1[5]/1"},
      {{f, "--compute", "--print", "Fyld/1"}, 1, "resultatet Fyld har ingen værdi"},
      {{f, "--compute", "--print", "Ukendt[x]/1"}, 1, "ikke et tal i 0..255: x"},
      {{f, "--compute", "--print", "Zaz/1"}, 1, "ukendt navn: Zaz/1"},
      {{f, "--compute", "--print", "/1"}, 1, "ukendt navn: /1"},
      {{f, "--print", "LiableDays"}, 1, "LiableDays kræver /PERSON"},
      {{f, "--print", "KommunePct"}, 1, "KommunePct/PERSON"},
      {{f, "--print", "Kommune/1"}, 1, "ukendt navn: Kommune/1"},
      {{f, "--print", "Summer76/1"}, 1, "--compute"},
      {{f, "--set", "0433/1/1=46000,01", "--compute"}, 3, "20101"},
      {{f, "--set", "1201/1/1=5"}, 0, ""},
      {{"--help"}, 0, ""},
  };
  CheckToolCases(RunKvcalc, Fil, cases);
}

// A customer file's folder and name, as std::filesystem cuts the path, whatever its separators.
TEST(KvtoolSti, FolderAndNameAsTheFileSystemLibraryCutsThem) {
  for (const char* sti : {"/d/2009/12345.9D1", "/12345.9D1", "//12345.9D1", "/d//2009///12345.9D1", "/d/2009/",
                          "/d/2009//", "/d/./x", "/d/..", "/", "//", "", "12345.9D1", "d/12345.9D1", "d//x",
                          "./x", "/a b/æ ø/1 2.9D1"}) {
    const std::filesystem::path p(sti);
    EXPECT_EQ(KundeFilMappeOgNavn(sti), std::make_pair(p.parent_path().string(), p.filename().string())) << sti;
  }
}

// The figures the tools print: the computation's last-bit noise does not show, a figure to the
// øre keeps its øre; and the members' amounts as they are typed.
TEST(KvtoolTal, FiguresPrintCleanAndMembersReadAsTyped) {
  const std::pair<double, const char*> vist[] = {
      {-502.662 - 2.842170943040401e-14, "-502.662"}, {0.1 + 0.2, "0.3"}, {360637.72000000003, "360637.72"},
      {59510.869565217392, "59510.8695652174"},      {1234.5, "1234.5"}, {-0.01, "-0.01"},
      {9999999999999.99, "9999999999999.99"},        {0, "0"},           {400000, "400000"}};
  for (auto [v, t] : vist) EXPECT_EQ(Amount(v), t) << v;
  const std::pair<const char*, double> laest[] = {{"400.000", 400000}, {"2.450", 2450},   {"1.234,50", 1234.5},
                                                  {"-1.234.567", -1234567}, {"250000.5", 250000.5}, {"0.87", 0.87},
                                                  {"12,5", 12.5}};
  for (auto [t, v] : laest) EXPECT_EQ(ParseNumber(t), v) << t;
  for (const char* t : {"1,234.5", "1e5", "nan", "inf", "", "1.234.56"}) EXPECT_THROW(ParseNumber(t), EKvTool) << t;
}

TEST_F(KvcalcTest, AFailedNewLeavesNoFile) {
  const std::vector<std::string> rest[] = {
      {"--set", "1201/1/1=nan"},
      {"--stamdata", "nosuch=1"},
      {"--stamdata", "CprNr1=999999"},
      {"--ejendom", "1:Nosuch=1"},
      {"--print", "nosuch"},
      {"--compute", "--set", "0433/1/1=46000,01"},
  };
  for (const auto& r : rest) {
    std::vector<std::string> args = {"--new", NyFil};
    args.insert(args.end(), r.begin(), r.end());
    SCOPED_TRACE(r.front() + " " + r.back());
    EXPECT_NE(Kald(args).Kode, 0);
    EXPECT_FALSE(std::filesystem::exists(NyFil));
  }
  EXPECT_FALSE(std::filesystem::exists(Box.Dir.File("7654321.LCK")));
}

// A customer file named from the current folder is the same file as by its whole path: the run
// reserves it in that folder and saves it there.
TEST_F(KvcalcTest, ARelativeNameIsTheFileInTheCurrentFolder) {
  const std::filesystem::path foer = std::filesystem::current_path();
  std::filesystem::current_path(Box.Dir.Path);
  const TUdfald sat = Kald({"1234567.9D1", "--set", "1201/1/1=250000", "--print", "1201/1/1"});
  std::filesystem::current_path(foer);
  EXPECT_EQ(sat.Kode, 0) << sat.Err;
  EXPECT_EQ(sat.Out, "1201/1/1=250000\n");
  EXPECT_FALSE(std::filesystem::exists(Box.Dir.File("1234567.LCK")));
  EXPECT_EQ(Kald({Fil, "--print", "1201/1/1"}).Out, "1201/1/1=250000\n");
}

#ifndef KV_NO_FILE_FAULTS
// A full disk at any file call of a change is told as a full disk, naming the customer file (or,
// at the lock's calls, the lock file), and leaves the old file whole.
TEST_F(KvcalcTest, AFullDiskAtTheSaveIsToldAsSuch) {
  const std::vector<std::string> args = {Fil, "--set", "1201/1/1=400000"};
  const std::string foer = ReadFileBytes(Fil);
  const int antal = TaelFilKald([&] { ASSERT_EQ(Kald(args).Kode, 0); }).Antal;
  const std::string efter = ReadFileBytes(Fil);
  ASSERT_NE(efter, foer);
  int vedGem = 0;
  for (int at = 1; at <= antal; ++at) {
    SCOPED_TRACE(at);
    std::filesystem::remove(Box.Dir.File("1234567.LCK"));
    WriteFileBytes(Fil, foer);
    const int kode = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
      const TUdfald u = Kald(args);
      if (u.Kode == 0) _exit(0);
      if (u.Err.find(Fil + " kunne ikke skrives: disken er fuld") != std::string::npos) _exit(1);
      _exit(u.Err.find("kunne ikke skrives, da disken er fuld") != std::string::npos ? 3 : 2);
    });
    EXPECT_NE(kode, 2) << "a full disk told otherwise";
    EXPECT_EQ(ReadFileBytes(Fil), kode == 0 ? efter : foer);
    vedGem += kode == 1;
  }
  EXPECT_GT(vedGem, 0) << "no call of the save failed";
}
#endif

TEST_F(KvcalcTest, MembersReadBackByTheirRecordNames) {
  const TUdfald u = Kald({Fil, "--stamdata", "CprNr1=0101401234", "--stamdata", "Adresse/1/3=Østergade 1",
                          "--stamdata", "SelvDef/2=1", "--stamdata", "KirkePct/2=0.87", "--stamdata", "DoedDato/1=05.05.2009",
                          "--ejendom", "1:KapIndk/2/2=1.234,5", "--ejendom", "1:Supplerende/4=Tekst",
                          "--print", "CprNr1", "--print", "Adresse/1/3", "--print", "KirkePct/2",
                          "--print", "DoedDato/1", "--print", "Ejendom1.KapIndk/2/2", "--print",
                          "Ejendom1.KapIndk/2", "--print", "Ejendom1.Supplerende/4"});
  ASSERT_EQ(u.Kode, 0) << u.Err;
  EXPECT_EQ(u.Out,
            "Adresse/1/3=Østergade 1\nCprNr1=0101401234\nDoedDato/1=05.05.2009\nEjendom1.KapIndk/2=0\n"
            "Ejendom1.KapIndk/2/2=1234.5\nEjendom1.Supplerende/4=Tekst\nKirkePct/2=0.87\n");
}

// A field amount given to the tool is read as the program shows it, never as a thousandth.
TEST_F(KvcalcTest, FieldAmountsAreReadAsDanishAmounts) {
  const struct {
    const char* Tekst;
    const char* Gemt;
  } cases[] = {
      {"462.000", "462000"},   {"1.462.000", "1462000"}, {"462.000,00", "462000"},
      {"-1.234,5", "-1234.5"}, {"300000", "300000"},     {"12,25", "12.25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tekst);
    const TUdfald u = Kald({Fil, "--set", std::string("0201/1=") + c.Tekst, "--print", "0201/1"});
    ASSERT_EQ(u.Kode, 0) << u.Err;
    EXPECT_EQ(u.Out, std::string("0201/1=") + c.Gemt + "\n");
  }
}

// Master data given to the tool count as the master data window's OK counts them: a deceased's
// liability ends on the death date, and amounts already in the file are converted to full year
// again. A file whose amounts came before its master data computes as one whose came after.
TEST_F(KvcalcTest, MasterDataConvertTheFullYearColumnsAsTheWindowDoes) {
  const struct {
    const char* Navn;
    std::vector<std::string> Stamdata;
    const char* Helaar1201;  // 1201/1/2
  } cases[] = {
      {"undivided estate", {"DodPerson=2", "DodSkifte=2", "DoedDato/1=30.06.2009"}, "384000"},
      // The divided estate's deceased: column 2 is a copy of column 1.
      {"divided estate", {"DodPerson=2", "DodSkifte=1", "DoedDato/1=30.06.2009", "SkaeringsDato/1=30.06.2009"},
       "200000"},
      {"part year", {"SkplSlut/1=30.06.2009"}, "387049.723756906"},
  };
  const std::vector<std::string> felter = {"--set", "1201/1=200.000", "--set", "1201/2=300.000"};
  const std::vector<std::string> vis = {"--print", "1201/1/2", "--print", "1201/2/2", "--print", "SkplSlut/1",
                                        "--print", "ZediIAlt/1", "--print", "ZediIAlt/2"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    std::vector<std::string> stam;
    for (const std::string& x : c.Stamdata) stam.insert(stam.end(), {"--stamdata", x});
    std::filesystem::remove(NyFil);
    std::vector<std::string> samlet = {NyFil, "--new"};
    samlet.insert(samlet.end(), stam.begin(), stam.end());
    samlet.insert(samlet.end(), felter.begin(), felter.end());
    samlet.push_back("--compute");
    samlet.insert(samlet.end(), vis.begin(), vis.end());
    const TUdfald foerst = Kald(samlet);
    ASSERT_EQ(foerst.Kode, 0) << foerst.Err;

    std::filesystem::remove(NyFil);
    std::vector<std::string> ny = {NyFil, "--new"};
    ny.insert(ny.end(), felter.begin(), felter.end());
    ASSERT_EQ(Kald(ny).Kode, 0);
    std::vector<std::string> bagefter = {NyFil};
    bagefter.insert(bagefter.end(), stam.begin(), stam.end());
    bagefter.push_back("--compute");
    bagefter.insert(bagefter.end(), vis.begin(), vis.end());
    const TUdfald senere = Kald(bagefter);
    ASSERT_EQ(senere.Kode, 0) << senere.Err;
    EXPECT_EQ(senere.Out, foerst.Out);
    EXPECT_NE(foerst.Out.find("SkplSlut/1=30.06.2009"), std::string::npos) << foerst.Out;
    EXPECT_NE(foerst.Out.find(std::string("1201/1/2=") + c.Helaar1201), std::string::npos) << foerst.Out;
  }
  // The deceased's end given otherwise is replaced by the death date, and said.
  const TUdfald u = Kald({Fil, "--stamdata", "DodPerson=2", "--stamdata", "DoedDato/1=30.06.2009", "--stamdata",
                          "SkplSlut/1=31.12.2009", "--print", "SkplSlut/1"});
  ASSERT_EQ(u.Kode, 0) << u.Err;
  EXPECT_EQ(u.Out, "SkplSlut/1=30.06.2009\n");
  EXPECT_NE(u.Err.find("SkplSlut/1 erstattes af dødsdatoen 30.06.2009"), std::string::npos) << u.Err;
}

// A treaty country's method comes from the country table; a method given otherwise is said to be
// replaced, one the table agrees with or section 4's (no treaty country) stands without a word.
TEST_F(KvcalcTest, AMethodTheCountryTableReplacesIsSaid) {
  const struct {
    std::vector<std::string> Udland;
    const char* Err;  // empty: nothing said
  } cases[] = {
      {{"5:Land=5", "5:Metode=1"}, "5:Metode=1 erstattes af metode 3 fra landetabellen for landekode 5"},
      {{"5:Land=5", "5:Metode=3"}, ""},
      {{"4:Land=5", "4:Metode=3"}, ""},
      {{"5:Land=1", "5:Metode=4"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {Fil};
    for (const std::string& u : c.Udland) args.insert(args.end(), {"--udland", u});
    SCOPED_TRACE(c.Udland[0] + " " + c.Udland[1]);
    const TUdfald u = Kald(args);
    ASSERT_EQ(u.Kode, 0) << u.Err;
    if (*c.Err) EXPECT_NE(u.Err.find(c.Err), std::string::npos) << u.Err;
    else EXPECT_EQ(u.Err.find("erstattes"), std::string::npos) << u.Err;
  }
  // Income under LL 33 (section 4) has no treaty and no method but the credit: another is refused.
  const TUdfald u = Kald({Fil, "--udland", "4:Metode=1"});
  EXPECT_NE(u.Kode, 0);
  EXPECT_NE(u.Err.find("lempes efter creditmetoden, metode 3: 4:Metode=1"), std::string::npos) << u.Err;
}

// A divided estate's deceased is computed from the estate alone: a wage left in the person's
// fields is told as unused, with where the estate's amounts belong and what field 0454 holds (the
// deceased's unused loss, not an income); 0454 itself is not named unused, nor anything when the
// fields are empty.
TEST_F(KvcalcTest, OrdinaryAmountsOfADividedEstatesDeceasedAreToldUnused) {
  const std::vector<std::string> bo = {"--stamdata", "DodPerson=2", "--stamdata", "DodSkifte=1",
                                       "--stamdata", "DoedDato/1=30.06.2009", "--stamdata",
                                       "SkaeringsDato/1=30.06.2009"};
  std::vector<std::string> args = {Fil};
  args.insert(args.end(), bo.begin(), bo.end());
  args.insert(args.end(), {"--set", "0454/1=150.000", "--compute"});
  const TUdfald u = Kald(args);
  ASSERT_EQ(u.Kode, 0) << u.Err;
  EXPECT_NE(u.Err.find("person 1 er afdød i skiftet bo; beløbene i felt 0201, 1201"), std::string::npos) << u.Err;
  EXPECT_NE(u.Err.find("felt 0454 er afdødes uudnyttede underskud fra tidligere år"), std::string::npos) << u.Err;
  EXPECT_EQ(u.Err.find("hører i felt 0454"), std::string::npos) << u.Err;
  EXPECT_EQ(u.Err.find("0454,"), std::string::npos) << u.Err;
  const TUdfald tom = Kald({Fil, "--set", "1201/1/1=0", "--compute"});
  ASSERT_EQ(tom.Kode, 0) << tom.Err;
  EXPECT_EQ(tom.Err.find("skiftet bo"), std::string::npos) << tom.Err;
}

TEST_F(KvcalcTest, HelpNamesEveryKindOfMember) {
  const TUdfald u = Kald({"--help"});
  for (const char* navn : {"KommunePct/PERSON", "Adresse/PERSON/LINJE", "TastSelv/PERSON", "HeleVaerdi/1..3",
                           "KapIndk/PERSON[/KOLONNE]", "EjdZediHelaar/PERSON", "Bundskat/PERSON", "SummerN",
                           "Afslutningskoder"})
    EXPECT_NE(u.Out.find(navn), std::string::npos) << navn;
  EXPECT_EQ(u.Out.find("Ukendt"), std::string::npos);
}

// A file the program cannot read wholly: the run ends with 1 and the reason, whether it only
// reads or would save, and the file stays as it was.
TEST_F(KvcalcTest, DamagedAndNewerFilesAreRefusedAndLeftAsTheyAre) {
  const std::string god = ReadFileBytes(Fil);
  for (const kundefilskader::TSkade& c : kundefilskader::Skader()) {
    const std::string skadet = c.Lav(god);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{Fil, "--print", "1201/1/1"}, {Fil, "--set", "1201/1/1=5", "--recalc"}}) {
      SCOPED_TRACE(std::string(c.Navn) + " " + args[1]);
      WriteFileBytes(Fil, skadet);
      const TUdfald u = Kald(args);
      EXPECT_EQ(u.Kode, 1) << u.Err;
      EXPECT_TRUE(u.Out.empty()) << u.Out;
      EXPECT_NE(u.Err.find(c.Tekst), std::string::npos) << u.Err;
      if (c.NavngiverFil) {
        EXPECT_NE(u.Err.find(Fil), std::string::npos) << u.Err;
      }
      EXPECT_EQ(ReadFileBytes(Fil), skadet);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(Box.Dir.File("1234567.LCK")));
}

TEST_F(KvcalcTest, ACustomerHeldElsewhereIsRefusedNamingTheHolder) {
  TLockFile andenLaas;
  ASSERT_EQ(andenLaas.Acquire(Box.Dir.File("1234567.LCK")), TLockResult::Locked);
  const std::string foer = ReadFileBytes(Fil);
  const TUdfald u = Kald({Fil, "--set", "1201/1/1=5"});
  EXPECT_EQ(u.Kode, 1);
  EXPECT_NE(u.Err.find("er optaget"), std::string::npos) << u.Err;
  EXPECT_NE(u.Err.find(" på " + CurrentLockHolder().Host), std::string::npos) << u.Err;
  EXPECT_EQ(ReadFileBytes(Fil), foer);
  andenLaas.Release();
  EXPECT_EQ(Kald({Fil, "--set", "1201/1/1=5"}).Kode, 0);
  EXPECT_FALSE(std::filesystem::exists(Box.Dir.File("1234567.LCK")));
}

// A lock that cannot be made is told as such with its cause, never as a customer somebody holds.
TEST_F(KvcalcTest, ALockInTheWayIsToldAsWhatItIs) {
  const std::string lck = Box.Dir.File("1234567.LCK");
  std::filesystem::create_directory(lck);
  const std::string foer = ReadFileBytes(Fil);
  const TUdfald u = Kald({Fil, "--set", "1201/1/1=5"});
  EXPECT_EQ(u.Kode, 1);
  EXPECT_EQ(u.Err.find("er optaget"), std::string::npos) << u.Err;
  EXPECT_NE(u.Err.find("kunden kan ikke låses\nKunde nr. 1234567 kan ikke låses: der står en mappe med låsefilens navn " + lck),
            std::string::npos)
      << u.Err;
  EXPECT_EQ(ReadFileBytes(Fil), foer);
  EXPECT_TRUE(std::filesystem::is_directory(lck));
}

// A customer in a folder the user may only read is printed, with a word that it was read without
// its lock and that nothing can be saved; a run that would save is refused on the lock, and the
// folder stays as it was.
TEST_F(KvcalcTest, ACustomerInAFolderNobodyMayWriteIsReadOnly) {
  const std::filesystem::path laest = Box.Dir.Path / "laest";
  std::filesystem::create_directory(laest);
  const std::string fil = (laest / "1234567.9D1").string();
  std::filesystem::copy_file(Fil, fil);
  TReadOnlyTree tree(laest);
  const auto foer = tree.Contents();
  TUnprivilegedFiles bruger(Box.Dir.Path);
  const TUdfald u = Kald({fil, "--print", "1201/1/1"});
  EXPECT_EQ(u.Kode, 0) << u.Err;
  EXPECT_EQ(u.Out, "1201/1/1=300000\n");
  EXPECT_EQ(u.Err, "kvcalc: kunden er læst uden at blive låst, da brugeren ikke må oprette filer i mappen " +
                       laest.string() + "; intet kan gemmes\n");
  const TUdfald gem = Kald({fil, "--set", "1201/1/1=5"});
  EXPECT_EQ(gem.Kode, 1);
  EXPECT_NE(gem.Err.find("kunden kan ikke låses"), std::string::npos) << gem.Err;
  EXPECT_EQ(tree.Contents(), foer);
}

}  // namespace
