// Mode 32 of the batch test computation: it compares as mode 30 does, then prints every
// printout that applies to the customer through the print-all, on a copy of the print choice.
#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "shellfixture.h"
#include "common/unprivileged.h"
#include "common/pdftools.h"
#include "base/sysmulti.h"
#include "taxcalc/trials/referencetal.h"
#include "kit/printer/tqprint.h"
#include "taxmodule/results/uvisudsk.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/trials/testberegning.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/shell/testkoersel.h"

namespace {

class TestPrintTest : public ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    RegisterTestberegning();
  }
  // One batch run of the customer: its exit code, and what it added to the report.
  int Run(const std::string& mode, std::string* added = nullptr) {
    const std::string report = Dir.DataFile("KVSKAT2009.PRN");
    const std::string before = FilBytes(report);
    MakeForm({"/O=TST", "/K=" + Path, "/W=4", "/Z=" + mode, "/0"});
    Form->Beregningsdriver = [this](bool showRemark) { return Form->Beregning.RunZediBeregning(showRemark); };
    Form->FirstActivate();
    if (added) *added = FilBytes(report).substr(before.size());
    return Form->ExitCode;
  }
  // The report without its date line.
  static std::string UdenDato(std::string s) {
    const std::size_t dato = s.find("  Dato : ");
    if (dato != std::string::npos) s.erase(dato, s.find("\r\n", dato) + 2 - dato);
    return s;
  }
  TPrintValg GemtValg() {
    TPrintValg v;
    v.BlanketType[0] = v.BlanketType[1] = cBlanketSelvangivelse;
    LoadPrintValg(v, Form->Session, false, true, 0);
    return v;
  }
  // The customer's computation kind: the final assessment, saved.
  void Endelig() {
    Form->Session.Kunde().RecInd.Bytes(TIndRec::Sted("2901", TFeltArt::Toggle)).Value[0] = 1;
    Form->SetDataChanged(true);
    ASSERT_TRUE(Form->SaveKunde());
  }
  // The real print-all on a machine without printer queues: into PDF files, with the report
  // texts beside the program, as installed.
  void RealPrintWithoutPrinter() {
    TTQPrinter& printer = TQPrinter();
    ASSERT_TRUE(printer.GetPrinters().empty()) << "this test needs a machine without printer queues";
    printer.SetOutputFileName("");
    for (const auto& e : std::filesystem::directory_iterator(KV_TEXTS))
      if (e.is_regular_file())
        std::filesystem::copy_file(e.path(), Dir.Sandbox.Dir.Path / "program" / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
  }
  std::string Path;
  std::vector<TPrintValg> Udskrevet;
};

}  // namespace

TEST_F(TestPrintTest, ACoupleIsComparedAsInModeThirtyThenPrinted) {
  MakeForm();
  Path = MakeKunde("80002.9D1", 400000, 1);
  Endelig();
  // The user's saved choice: no annual statement for person 1, no rates.
  TPrintValg bruger = GemtValg();
  bruger.P(1, pvAarsopgoerelse) = false;
  bruger.Satser = false;
  bruger.EngelskeTekster = true;
  SavePrintValg(bruger);
  ASSERT_EQ(Run("31"), cBatchFaerdig);
  std::string tredive, toogtredive;
  ASSERT_EQ(Run("30", &tredive), cBatchFaerdig);
  EXPECT_NE(tredive.find(" - beregning OK"), std::string::npos) << tredive;

  VinduesFabrikker().UdskrivValgte = [this](TMainForm&, const TPrintValg& v) {
    Udskrevet.push_back(v);
    return true;
  };
  EXPECT_EQ(Run("32", &toogtredive), cBatchFaerdig);
  EXPECT_EQ(UdenDato(toogtredive), UdenDato(tredive));
  ASSERT_EQ(Udskrevet.size(), 1u);
  const TPrintValg& v = Udskrevet[0];
  EXPECT_TRUE(v.Testprint);
  for (int p = 1; p <= 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(v.BlanketType[p - 1], cBlanketSelvangivelse);
    // A return's printouts on, the preliminary ones off.
    EXPECT_TRUE(v.P(p, pvSelvangivelse));
    EXPECT_TRUE(v.P(p, pvAarsopgoerelse));
    EXPECT_TRUE(v.P(p, pvUnderspecifikationer));
    EXPECT_FALSE(v.P(p, pvForskudsskema));
    EXPECT_FALSE(v.P(p, pvForskudsopgoerelse));
    EXPECT_FALSE(v.Ejendomsskema[p - 1]);
    const TTestPrintFlags& f = v.TestPrintFlags[static_cast<std::size_t>(p - 1)];
    EXPECT_TRUE(f[1]) << "the return";
    for (int n : {1, 3, 4, 5, 7}) EXPECT_FALSE(f[static_cast<std::size_t>(n - 1)]) << n;
  }
  EXPECT_TRUE(v.Koncentreret && v.Detaljeret && v.Satser && v.DetaljerEjendomme);
  // The saved options are the user's.
  EXPECT_TRUE(v.EngelskeTekster);

  // Neither the choice in memory nor the saved one changed.
  const TPrintValg nu = GemtValg();
  EXPECT_FALSE(nu.P(1, pvAarsopgoerelse));
  EXPECT_FALSE(nu.Satser);
  EXPECT_EQ(std::memcmp(&nu.Flag, &bruger.Flag, sizeof nu.Flag), 0);
  EXPECT_FALSE(Form->PrintValg.Testprint);
}

TEST_F(TestPrintTest, ASingleCustomersPreliminaryTaxPrintsNothingOfPersonTwo) {
  MakeForm();
  Path = MakeKunde("80003.9D1", 300000, 2);
  ASSERT_EQ(Run("31"), cBatchFaerdig);
  VinduesFabrikker().UdskrivValgte = [this](TMainForm&, const TPrintValg& v) {
    Udskrevet.push_back(v);
    return true;
  };
  ASSERT_EQ(Run("32"), cBatchFaerdig);
  ASSERT_EQ(Udskrevet.size(), 1u);
  const TPrintValg& v = Udskrevet[0];
  EXPECT_EQ(v.BlanketType[0], cBlanketForskud);
  EXPECT_TRUE(v.P(1, pvForskudsskema));
  EXPECT_TRUE(v.P(1, pvForskudsopgoerelse));
  EXPECT_TRUE(v.Ejendomsskema[0]);
  EXPECT_FALSE(v.P(1, pvSelvangivelse));
  EXPECT_FALSE(v.P(1, pvAarsopgoerelse));
  for (int i = 1; i <= 5; ++i) EXPECT_FALSE(v.P(2, i)) << i;
  EXPECT_FALSE(v.Ejendomsskema[1]);
  // A preliminary assessment gets no test-print flag.
  for (const TTestPrintFlags& f : v.TestPrintFlags)
    for (bool b : f) EXPECT_FALSE(b);
  // Unattended: nothing asked.
  EXPECT_TRUE(Prompt->Questions.empty());
}

TEST_F(TestPrintTest, AFailingComparisonPrintsNothing) {
  MakeForm();
  Path = MakeKunde("80004.9D1", 300000, 2);
  ASSERT_EQ(Run("31"), cBatchFaerdig);
  // The report cannot be written: a folder stands in its place.
  std::filesystem::create_directories(Dir.DataFile("KVSKAT2009.PRN"));
  VinduesFabrikker().UdskrivValgte = [this](TMainForm&, const TPrintValg& v) {
    Udskrevet.push_back(v);
    return true;
  };
  EXPECT_EQ(Run("32"), cBatchFejl);
  EXPECT_TRUE(Udskrevet.empty());
  // The message names the report and why it could not be written.
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Testberegningen kunne ikke skrives: 80004.9D1. Filen " +
                                         Dir.DataFile("KVSKAT2009.PRN") +
                                         " kunne ikke skrives: der står en mappe under filens navn.");
}

TEST_F(TestPrintTest, AFailedPrintEndsTheRunAsFailed) {
  MakeForm();
  Path = MakeKunde("80005.9D1", 300000, 2);
  ASSERT_EQ(Run("31"), cBatchFaerdig);
  VinduesFabrikker().UdskrivValgte = [this](TMainForm&, const TPrintValg& v) {
    Udskrevet.push_back(v);
    return false;
  };
  EXPECT_EQ(Run("32"), cBatchFejl);
  EXPECT_EQ(Udskrevet.size(), 1u);
  // No print-all at all is a failed print too.
  VinduesFabrikker().UdskrivValgte = nullptr;
  EXPECT_EQ(Run("32"), cBatchFejl);
}

// With no printer queue the real print-all of mode 32 writes its printouts into a PDF file
// beside the report instead of stopping for want of a default printer.
TEST_F(TestPrintTest, WithoutAPrinterTheTestPrintGoesIntoAPdf) {
  ASSERT_NO_FATAL_FAILURE(RealPrintWithoutPrinter());
  TTQPrinter& printer = TQPrinter();
  MakeForm();
  Path = MakeKunde("80006.9D1", 300000, 2);
  ASSERT_EQ(Run("31"), cBatchFaerdig);
  RegisterVisUdsk();
  EXPECT_EQ(Run("32"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
  // Each printout a job of its own (the default): a file each, named after the run's file.
  std::vector<std::string> pdfs;
  for (const auto& e : std::filesystem::directory_iterator(Dir.DataFolder()))
    if (e.path().filename().string().starts_with("Testprint 80006 ") && e.path().extension() == ".pdf")
      pdfs.push_back(e.path().string());
  ASSERT_FALSE(pdfs.empty()) << ::testing::PrintToString(Prompt->Messages);
  for (const std::string& pdf : pdfs) EXPECT_GE(PdfPageCount(pdf), 1) << pdf;
  EXPECT_TRUE(printer.GetOutputFileName().empty()) << "the run leaves the printer as it found it";
  EXPECT_TRUE(Prompt->Questions.empty());
}

// In a data folder a group shares (setgid, 2770), what the test print leaves there (the report,
// the reference figures, the PDF files) is the group's to write under the usual umask 022, so the
// next member's run of the same customer can add to it and replace it; a run under another umask
// keeps it so.
TEST_F(TestPrintTest, WhatTheTestPrintLeavesInASharedFolderStaysTheGroups) {
  ASSERT_NO_FATAL_FAILURE(RealPrintWithoutPrinter());
  const gid_t group = SecondGroupOfUser();
  const std::string folder = Dir.DataFolder();
  ASSERT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(chmod(folder.c_str(), 02770), 0);
  MakeForm();
  Path = MakeKunde("80007.9D1", 300000, 2);
  RegisterVisUdsk();
  const mode_t old = umask(022);
  for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
    SCOPED_TRACE(mask);
    umask(mask);
    if (mask == 022) ASSERT_EQ(Run("31"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(Run("32"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
    std::vector<std::string> made;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      if (e.path().filename().string() != "80007.9D1") made.push_back(e.path().filename().string());
    std::sort(made.begin(), made.end());
    ASSERT_GE(made.size(), 4u) << ::testing::PrintToString(made);  // the report, the figures, PDFs
    EXPECT_NE(std::find(made.begin(), made.end(), "KVSKAT2009.PRN"), made.end());
    EXPECT_TRUE(made.back().starts_with("Testprint 80007 ")) << made.back();
    for (const std::string& name : made) {
      SCOPED_TRACE(name);
      struct stat st{};
      ASSERT_EQ(stat((folder + "/" + name).c_str(), &st), 0);
      // The group's read and write whatever the umask; others only what the umask leaves.
      EXPECT_EQ(st.st_mode & 07777, mask == 022 ? 0664u : (st.st_mode & 0004) | 0660u);
      EXPECT_EQ(st.st_gid, group);
    }
  }
  umask(old);
}

// In a data folder a group shares, a member may plant a link at a name the test print writes (the
// report, the reference figures, a PDF) pointing at another member's private file: the run refuses
// it with the customer file's link message and writes nothing through it; the link and the file it
// points at stay as they were.
TEST_F(TestPrintTest, NothingTheTestPrintWritesGoesThroughALinkPlantedAtItsName) {
  ASSERT_NO_FATAL_FAILURE(RealPrintWithoutPrinter());
  MakeForm();
  Path = MakeKunde("80008.9D1", 300000, 2);
  RegisterVisUdsk();
  ASSERT_EQ(Run("31"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
  ASSERT_EQ(Run("32"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
  std::string pdf;
  for (const auto& e : std::filesystem::directory_iterator(Dir.DataFolder()))
    if (e.path().filename().string().starts_with("Testprint 80008 ")) pdf = e.path().filename().string();
  ASSERT_FALSE(pdf.empty());
  const struct {
    std::string Name;
    const char* Mode;
  } rows[] = {{"KVSKAT2009.PRN", "32"}, {pdf, "32"}, {"80008.9T1", "31"}};
  const std::string privat = Dir.Sandbox.Dir.File("andens-private-fil.txt");
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    const std::string name = Dir.DataFile(r.Name);
    const std::string keep = FilBytes(name);
    std::filesystem::remove(name);
    WriteFileBytes(privat, "privat\n");
    std::filesystem::create_symlink(privat, name);
    Prompt->Messages.clear();
    EXPECT_EQ(Run(r.Mode), cBatchFejl) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(ReadFileBytes(privat), "privat\n");
    EXPECT_TRUE(std::filesystem::is_symlink(name));
    bool told = false;
    for (const std::string& m : Prompt->Messages) told = told || m.find(LinkRefusedText(name)) != std::string::npos;
    EXPECT_TRUE(told) << ::testing::PrintToString(Prompt->Messages);
    std::filesystem::remove(name);
    WriteFileBytes(name, keep);
  }
}

// The labour-market contribution figure is what the customer pays: a wage of 200.000 and a
// business income of 300.000 give 8 % of 500.000, the business part counted once.
TEST_F(TestPrintTest, TheContributionFigureCountsTheBusinessPartOnce) {
  MakeForm();
  Path = MakeKunde("80009.9D1", 200000, 2);
  TFeltCelle& virk = Form->Session.Kunde().RecInd.Belob("2001");
  virk.SetBel(1, 1, 300000);
  RecalcFeltCelle(Form->Session, virk, 2001, 1, 1);
  Form->SetDataChanged(true);
  ASSERT_TRUE(Form->SaveKunde());
  ASSERT_EQ(Run("31"), cBatchFaerdig) << ::testing::PrintToString(Prompt->Messages);
  TReferenceStore s;
  s.InitReferenceStore();
  ASSERT_TRUE(s.LoadReferenceFile(Dir.DataFile("80009.9T1")));
  EXPECT_EQ(s.GetReferenceInt(TestNoegle(15, 1), -1), 40000);
  EXPECT_EQ(TestNoegle(15, 1), "ArbejdsmBidr_1");
}
