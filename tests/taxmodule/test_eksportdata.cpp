// The export after a computation: the file beside the customer file, its settings, the refusal
// while the accounts module owns the amounts, the master-data lines by death status, the person
// blocks with the computed figures, and a failed write.
#include <filesystem>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/sysmulti.h"
#include "shellfixture.h"
#include "taxcalc/driver/personresultat.h"
#include "taxmodule/exchange/eksportdata.h"

namespace {

const char* const cRegnskabTekst =
    "Eksport af data til den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.";

TEST(EksportFilNavn, LastCharacterOfTheCustomerFileAfter9r) {
  struct TCase {
    const char* Folder;
    const char* Fil;
    const char* Ventet;
  } cases[] = {
      {"/d/2009", "12345678.9D1", "/d/2009/12345678.9r1"},
      {"/d/2009/", "12345678.9D1", "/d/2009/12345678.9r1"},
      {"/d", "90020.9D7", "/d/90020.9r7"},
      {"/d", "a.b.9D2", "/d/a.b.9r2"},  // only the last extension goes
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Fil);
    EXPECT_EQ(eksportDataClass::GetEksportFilNavn(c.Folder, c.Fil), c.Ventet);
  }
}

TEST(EksportTal, AmountsWholeKronerHalfAwayFromZeroAndRatesWithPoint) {
  struct TCase {
    double Beloeb;
    const char* Ventet;
  } beloeb[] = {{12.5, "13"}, {-12.5, "-13"}, {12.49, "12"}, {-0.4, "0"}, {0, "0"},
                {1234567.5, "1234568"}, {-1234567.4, "-1234567"}};
  for (const TCase& c : beloeb) {
    SCOPED_TRACE(c.Beloeb);
    EXPECT_EQ(EksportBeloebTekst(c.Beloeb), c.Ventet);
  }
  TCase pct[] = {{24.58, "24.58"}, {0.7, "0.70"}, {0, "0.00"}, {25.125, "25.13"}};
  for (const TCase& c : pct) {
    SCOPED_TRACE(c.Beloeb);
    EXPECT_EQ(EksportPctTekst(c.Beloeb), c.Ventet);
  }
}

class EksportTest : public ShellTest {
protected:
  // The settings file with an "AutoExport" section of Lines (none when empty).
  void SetAutoExport(const std::string& lines) {
    Dir.SetKundeliste(false);
    const std::string ini = Dir.Sandbox.Dir.File("program/Indstillinger/KV.INI");
    if (!lines.empty()) WriteFileBytes(ini, ReadFileBytes(ini) + "[AutoExport]\r\n" + lines);
  }
  // A customer of the program ready to compute: a wage earner (and a spouse without income).
  void Beregnet(uint8_t civilstand, double loen = 400000) {
    MakeForm();
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Kunde = MakeKunde("12345678.9D1", loen, civilstand);
    Form->Session.StamData().Rec.Medlem[0] = 0;
    Form->Session.StamData().Rec.Medlem[1] = 0;
    // The municipality of the golden computations (a new customer's default).
    for (int p = 0; p < 2; ++p) {
      Form->Session.StamData().Rec.KommuneNr[p] = 0;
      Form->Session.StamData().Rec.KommuneIndex[p] = 57;
    }
    Form->InitBeregning();
  }
  std::string EksportFil() const { return Dir.DataFile("12345678.9r1"); }
  bool Findes() const { return std::filesystem::exists(EksportFil()); }
  // The file's lines without their CR LF; a line without CR LF fails the test.
  std::vector<std::string> Linjer() const {
    const std::string bytes = ReadFileBytes(EksportFil());
    std::vector<std::string> out;
    std::size_t p = 0;
    while (p < bytes.size()) {
      const std::size_t e = bytes.find("\r\n", p);
      EXPECT_NE(e, std::string::npos) << "the last line ends in CR LF";
      if (e == std::string::npos) break;
      out.push_back(Cp1252ToUtf8(bytes.substr(p, e - p)));
      p = e + 2;
    }
    for (const std::string& l : out) EXPECT_EQ(l.find('\n'), std::string::npos) << "a bare LF in " << l;
    return out;
  }
  static int Antal(const std::vector<std::string>& linjer, const std::string& linje) {
    int n = 0;
    for (const std::string& l : linjer) n += l == linje;
    return n;
  }
  // The value of the line Name, or "-" when there is none.
  static std::string Vaerdi(const std::vector<std::string>& linjer, const std::string& navn) {
    for (const std::string& l : linjer)
      if (l.rfind(navn + ", ", 0) == 0) return l.substr(navn.size() + 2);
    return "-";
  }
  void Eksporter() {
    const TPrvdZediKundeObj& z = Form->Session.ZediKunde();
    eksportDataClass(Form->Session, Form->KundeFolder(), Form->KundeFilIBrug(), false, z.AfhRegnskabsmodul).Eksporter();
  }

  std::string Kunde;
};

TEST_F(EksportTest, TheComputeActionWritesTheFileAsTheSettingsSay) {
  struct TCase {
    const char* Navn;
    const char* Ini;
    uint8_t Civilstand;
    bool Regnskab;
    bool Fil;
    int Personer;
    const char* CivilLinje;
  } cases[] = {
      {"no section: off", "", 2, false, false, 0, ""},
      {"switched off", "ExportZedi=0\r\n", 2, false, false, 0, ""},
      {"single", "ExportZedi=1\r\n", 2, false, true, 1, "CivilSt, 2"},
      {"married", "ExportZedi=1\r\n", 1, false, true, 2, "CivilSt, 1"},
      {"cohabiting", "ExportZedi=1\r\n", 3, false, true, 2, "CivilSt, 3"},
      {"separator ;", "ExportZedi=1\r\nSeparatorTegn=;\r\n", 2, false, true, 1, "CivilSt; 2"},
      {"first of several", "ExportZedi=1\r\nSeparatorTegn=#;,\r\n", 2, false, true, 1, "CivilSt# 2"},
      {"empty separator", "ExportZedi=1\r\nSeparatorTegn=\r\n", 2, false, true, 1, "CivilSt, 2"},
      {"accounts module owns the amounts", "ExportZedi=1\r\n", 2, true, false, 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    SetAutoExport(c.Ini);
    Beregnet(c.Civilstand);
    Form->Session.ZediKunde().AfhRegnskabsmodul = c.Regnskab;
    Prompt->Messages.clear();
    Form->mBeregnClick();
    EXPECT_TRUE(Form->Beregnet);
    ASSERT_EQ(Findes(), c.Fil);
    EXPECT_EQ(Antal(Prompt->Messages, cRegnskabTekst), c.Regnskab ? 1 : 0);
    if (!c.Fil) continue;
    const std::vector<std::string> l = Linjer();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], c.CivilLinje);
    const std::string sep = std::string(c.CivilLinje).substr(7, 1);
    EXPECT_EQ(Antal(l, "Person" + sep + " 1"), 1);
    EXPECT_EQ(Antal(l, "Person" + sep + " 2"), c.Personer == 2 ? 1 : 0);
    EXPECT_EQ(Antal(l, "CprNr2" + sep + " 1010700000"), c.Personer == 2 ? 1 : 0);
    EXPECT_EQ(Antal(l, ""), 2 * c.Personer) << "an empty line before each of the two parts of a person";
    std::filesystem::remove(EksportFil());
  }
}

TEST_F(EksportTest, ASingleWageEarnersFiguresStandUnderTheirNamesInOrder) {
  SetAutoExport("ExportZedi=1\r\n");
  Beregnet(2);
  Form->Session.StamData().Rec.Navn1.Set("Søren \"Sørensen\"");
  Form->mBeregnClick();
  const std::vector<std::string> l = Linjer();
  // The figures of the golden single computation.
  struct TCase {
    const char* Navn;
    const char* Vaerdi;
  } cases[] = {
      {"Bundskat", "16385"}, {"Mellemskat", "1248"}, {"Topskat", "3120"},   {"Sundskat", "24920"},
      {"KommZedi", "76567"}, {"KirkeZedi", "0"},     {"Zazi", "122240"},    {"PctTill", "8068"},
      {"Netto", "130308"},   {"Person", "1"},        {"Medlem1", "false"},  {"CprNr1", "1010700000"},
      {"FNyGift", "false"},  {"DodPerson", "1"},     {"RegnskPerFra", "01.01.2009"},
      {"RegnskPerTil", "31.12.2009"},                {"Navn1", "\"Søren \"Sørensen\"\""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(Vaerdi(l, c.Navn), c.Vaerdi);
  }
  const PersonResultat& r = Form->Session.ResultatRecords()->BResult[1];
  EXPECT_EQ(Vaerdi(l, "ZediVrdStatSundEgetR"), EksportBeloebTekst(r.ZediVrdStatBundEgetR));
  EXPECT_EQ(Vaerdi(l, "ZediVrdStatSundAegteR"), EksportBeloebTekst(r.ZediVrdStatBundAegteR));
  EXPECT_EQ(Vaerdi(l, "UdbZediHighIAlt"), EksportBeloebTekst(r.UdbZediHighIAlt));

  // The person's figures follow "Person" in this order, one line each.
  const char* const orden[] = {
      "Bundskat", "Mellemskat", "Topskat", "Sundskat", "KommZedi", "KirkeZedi", "UdbZediHighIAlt", "Zazi",
      "BetaltZedi", "Rest", "PctTill", "Netto", "BundZediFoerPF", "MellZediFoerPF", "TopZediFoerPF",
      "SundZediFoerPF", "KomZediFoerPF", "KirkeZediFoerPF", "UdbZediHighFoerPF", "UdbZediLowIAlt", "CFCZedi",
      "SkraaNedslagFoerPF", "ZediVrdStatBundEgetR", "ZediVrdStatSundEgetR", "ZediVrdKommEgetR",
      "ZediVrdStatBundAegteR", "ZediVrdStatSundAegteR", "ZediVrdKommAegteR", "UdbZediModrUdl", "VsoZedi",
      "KAOZedi", "IndkUdlZediE", "IndkUdlZediH", "UdlVSOZedi", "UdlKAOZedi", "UdlLempVSOZedi",
      "UdlLempKAOZedi", "UdlLempInd", "EndeligZediUdbytte", "EndeligZediRente", "EjenZedi", "Forskerskat1",
      "Forskerskat2", "BruttoZediSm", "BruttoZediSmBet", "BruttoZediSmRest"};
  std::size_t p = 0;
  while (p < l.size() && l[p] != "Person, 1") ++p;
  ASSERT_EQ(l.size(), p + 1 + std::size(orden)) << "the person's figures end the file";
  for (std::size_t i = 0; i < std::size(orden); ++i)
    EXPECT_EQ(l[p + 1 + i].substr(0, l[p + 1 + i].find(',')), orden[i]);

  // The file is Windows-1252.
  const std::string bytes = ReadFileBytes(EksportFil());
  EXPECT_NE(bytes.find("S\xF8ren"), std::string::npos);
  EXPECT_EQ(bytes.find("S\xC3\xB8ren"), std::string::npos);
}

// The TastSelv codes stay in the customer file only.
TEST_F(EksportTest, TheTastSelvCodesAreNotExported) {
  SetAutoExport("ExportZedi=1\r\n");
  Beregnet(1);
  Form->Session.StamData().Rec.TastSelv[0].Set("kode4711");
  Form->Session.StamData().Rec.TastSelv[1].Set("kode4712");
  Form->mBeregnClick();
  ASSERT_TRUE(Findes());
  const std::string bytes = ReadFileBytes(EksportFil());
  EXPECT_EQ(bytes.find("kode471"), std::string::npos);
}

TEST_F(EksportTest, DeathLinesFollowTheDeathStatusAndTheEstate) {
  SetAutoExport("ExportZedi=1\r\n");
  Beregnet(1);
  struct TCase {
    const char* Navn;
    uint8_t DodPerson, DodSkifte, SkiftetBoArt;
    std::vector<const char*> Med, Uden;
  } cases[] = {
      {"nobody",
       1, 1, 1,
       {},
       {"DodSkifte", "DodSamliv", "DodGift", "SkiftetBoArt", "DoedDato1", "DoedDato2", "SkaeringsDato1",
        "SkaeringsDato2"}},
      {"both, divided taxable estate",
       4, 1, 1,
       {"DodSkifte", "DodSamliv", "DodGift", "SkiftetBoArt", "DoedDato1", "DoedDato2", "SkaeringsDato1",
        "SkaeringsDato2"},
       {}},
      {"both, divided tax-exempt estate",
       4, 1, 2,
       {"DodSkifte", "SkiftetBoArt", "DoedDato1", "DoedDato2"},
       {"SkaeringsDato1", "SkaeringsDato2"}},
      {"person 1, undivided estate",
       2, 2, 1,
       {"DodSkifte", "DodSamliv", "DodGift", "DoedDato1"},
       {"SkiftetBoArt", "DoedDato2", "SkaeringsDato1", "SkaeringsDato2"}},
      {"person 2, divided taxable estate",
       3, 1, 1,
       {"DoedDato2", "SkaeringsDato2", "SkiftetBoArt"},
       {"DoedDato1", "SkaeringsDato1"}},
  };
  ASSERT_TRUE(Form->Beregning.RunZediBeregning(false));
  TStamdataRec& st = Form->Session.StamData().Rec;
  st.DoedDato[0] = EncodeDateNum(15, 6, 2009);
  st.DoedDato[1] = NoDateNum;
  st.SkaeringsDato[0] = st.SkaeringsDato[1] = EncodeDateNum(31, 7, 2009);
  st.Satser[0].KommunePct = 24.58;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    st.DodPerson = c.DodPerson;
    st.DodSkifte = c.DodSkifte;
    st.SkiftetBoArt = c.SkiftetBoArt;
    Eksporter();
    const std::vector<std::string> l = Linjer();
    for (const char* n : c.Med) EXPECT_NE(Vaerdi(l, n), "-") << n;
    for (const char* n : c.Uden) EXPECT_EQ(Vaerdi(l, n), "-") << n;
    if (c.DodPerson == 4) {
      EXPECT_EQ(Vaerdi(l, "DoedDato1"), "15.06.2009");
      EXPECT_EQ(Vaerdi(l, "DoedDato2"), "**********") << "no date";
    }
    EXPECT_EQ(Vaerdi(l, "KommunePct1"), "24.58");
    EXPECT_EQ(Antal(l, "Person, 2"), 1);
  }
  st.CivilSt = 3;
  st.DodPerson = 2;
  Eksporter();
  EXPECT_EQ(Vaerdi(Linjer(), "DodSamliv"), "-") << "only a married couple answers living together";
}

TEST_F(EksportTest, AFailedWriteIsShownAndLeavesNoHalfFile) {
  SetAutoExport("ExportZedi=1\r\n");
  Beregnet(2);
  // A folder in the export file's place: the file cannot be replaced.
  std::filesystem::create_directory(EksportFil());
  EXPECT_THROW(Eksporter(), EInOutError);
  Prompt->Messages.clear();
  Form->mBeregnClick();
  EXPECT_TRUE(Form->Beregnet) << "the computation stands";
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("12345678.9r1"), std::string::npos) << Prompt->Messages[0];
  EXPECT_TRUE(std::filesystem::is_directory(EksportFil()));
  for (const auto& e : std::filesystem::directory_iterator(Dir.DataFolder()))
    if (!e.is_directory()) {
      EXPECT_EQ(e.path().filename().string().find("9r1"), std::string::npos)
          << "no temporary export file is left: " << e.path();
    }
}

// A link planted at the export file's name in a shared data folder is refused with the customer
// file's link text; nothing is written through it, and the computation stands.
TEST_F(EksportTest, AnExportIsNeverWrittenThroughALinkAtItsName) {
  SetAutoExport("ExportZedi=1\r\n");
  Beregnet(2);
  const std::string privat = Dir.Sandbox.Dir.File("andens-fil.txt");
  for (const bool findes : {true, false}) {
    SCOPED_TRACE(findes ? "a link to another's file" : "a link to nowhere");
    std::filesystem::remove(privat);
    if (findes) WriteFileBytes(privat, "privat\n");
    std::filesystem::remove(EksportFil());
    std::filesystem::create_symlink(privat, EksportFil());
    Prompt->Messages.clear();
    Form->mBeregnClick();
    EXPECT_TRUE(Form->Beregnet);
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_NE(Prompt->Messages[0].find(LinkRefusedText(EksportFil())), std::string::npos) << Prompt->Messages[0];
    EXPECT_TRUE(std::filesystem::is_symlink(EksportFil()));
    EXPECT_EQ(std::filesystem::exists(privat), findes);
    if (findes) { EXPECT_EQ(ReadFileBytes(privat), "privat\n"); }
  }
}

}  // namespace
