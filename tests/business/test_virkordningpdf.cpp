// The schedule, VSO information, VSO disposal and overview and KAO printouts of the print
// choice, printed to a PDF file through the program's printer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTimer>

#include "business/apprint.h"
#include "business/core/vsoberegning.h"
#include "business/shell/uprint.h"
#include "common/pdftools.h"
#include "common/qtapp.h"
#include "kit/printer/prtview.h"
#include "kit/printer/tqprint.h"
#include "virkmodulfixture.h"

namespace {

const bool NoCupsForSchemes = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class VirkOrdningPdf : public VirkModulTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoCupsForSchemes);
    VirkModulTest::SetUp();
    SetCheckLock(false);
    TQPrinter().SetOutputFileName("");
  }
  void TearDown() override {
    TQPrinter().SetOutputFileName("");
    TQPrinter().SetOrientation(poPortrait);
    VirkModulTest::TearDown();
  }
  // The system's print dialog answered as a user does who prints to the file Pdf.
  static void PrintTo(TfPrintDlg& d, const std::string& pdf) {
    d.PrinterDlg->RunSystemDialog = [pdf](QPrinter& r, std::string&) {
      r.setOutputFileName(QString::fromStdString(pdf));
      return true;
    };
  }
};

// Person 1 runs a schedule business under VSO, person 2 one on key figures under KAO.
TEST_F(VirkOrdningPdf, TheSchemePrintoutsReachThePdf) {
  MakeKunde(TKundeIndhold{}
                .MedStam([](TStamdataRec& st) { st.CivilSt = 1; })
                .MedVirk([](TVirkSession& v) {
                  TVirkRecord& a = AddNamedVirk(v, 1, 100);
                  a.VirkNavnZedi.Set("Bager");
                  a.HovedtalKilde = 2;
                  a.SetSkema(0, 500000);
                  a.SetSkema(1, 200000);
                  UpdateVirkSkemaStatus(v, 1);
                  TVirkRecord& b = AddNamedVirk(v, 2, 0);
                  b.VirkNavnZedi.Set("Frisør");
                  b.HovedtalKilde = 1;
                  UpdateVirkPersoner(v);
                  UpdateVirkHovedtalFraSkema(v);
                  SumPersonHovedtal(v);
                  v.Person(1).Ordning = cOrdningVSO;
                  v.Person(2).Ordning = cOrdningKAO;
                  v.Person(2).KAOAfkastgrundlagPrimo = 150000;
                  for (int valg : {pvVSO, pvS569, pvOverdisp, pvSumSkema, pvVirkOrd, pvOverdispScr, pvOverblikVSO})
                    v.VirkKunde().PrintValg[0][valg] = 1;
                  for (int valg : {pvKAO, pvOverdisp}) v.VirkKunde().PrintValg[1][valg] = 1;
                }));
  Open();
  const std::string pdf = Dir.File("ordninger.pdf");
  TfPrintDlg d(*Form, Form.get());
  d.Init(1, 2);
  EXPECT_TRUE(d.Valg[0][pvS569]->isEnabled() && d.Valg[0][pvVSO]->isEnabled() && d.Valg[1][pvKAO]->isEnabled());
  EXPECT_TRUE(d.Valg[1][pvOverdisp]->isEnabled()) << "KAO's profit disposal";
  for (int valg : {pvOverdisp, pvSumSkema, pvVirkOrd, pvOverdispScr, pvOverblikVSO})
    EXPECT_TRUE(d.Valg[0][valg]->isEnabled()) << "VSO's printout " << valg;
  PrintTo(d, pdf);
  d.UdskrivBtnClick();
  ASSERT_EQ(d.ModalResult(), TModalResult::mrOk) << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
  const std::string text = PdfText(pdf);
  for (const char* want :
       {"VIRKSOMHEDSSKEMA", "VIRKSOMHED : Bager", "RESULTATOPGØRELSE", "Driftsøkonomisk resultat", "2499", "300.000",
        "VSO OPLYSNINGER", "KAPITALAFKASTGRUNDLAG ULTIMO", "INDSKUDSKONTO ULTIMO", "KAO OPLYSNINGER",
        "KAPITALINDKOMST UDEN FOR VIRKSOMHED", "150.000", "OVERSKUDSDISPONERING",
        "BEREGNING AF KAPITALAFKAST", "KONCENTRERET SUMSKEMA", "VIRKSOMHEDSSKATTEORDNINGEN - RESULTATSKEMA",
        "VSO OVERBLIK", "OPLYSNINGER VEDR. INDKOMSTÅRETS BEGYNDELSE", "ÅRETS RELEVANTE HÆVNING"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
}

// A VSO person with a deposit and withdrawals: the disposal runs onto a second page, which
// begins with the title box and the person's name, and no row of page 1 lies below its body.
TEST_F(VirkOrdningPdf, TheVSODisposalContinuesUnderItsTitleBox) {
  MakeKunde(TKundeIndhold{}.MedVirk([](TVirkSession& v) {
    TVirkRecord& a = AddNamedVirk(v, 1, 100);
    a.VirkNavnZedi.Set("Butik");
    a.HovedtalKilde = 1;
    a.Hovedtal.Set(htResultatFoerRenter, 300000);
    a.Hovedtal.Set(htSkattemaessigtResultat, 300000);
    a.AntalMaaneder = 12;
    UpdateVirkPersoner(v);
    UpdateOverskudsdisponering(v);
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).VSOOplysninger.V[vsoAaretsIndskud] = 500000;
    v.Person(1).VSOOplysninger.V[vsoHaevningerBogfoering] = 150000;
    v.Person(1).OensketPersonligIndkomst = 80000;
    CalcVSOFull(v, 1, 1);
    v.VirkKunde().PrintValg[0][pvOverdisp] = 1;
  }));
  Open();
  const std::string pdf = Dir.File("disponering.pdf");
  TfPrintDlg d(*Form, Form.get());
  d.Init(1, 1);
  PrintTo(d, pdf);
  d.UdskrivBtnClick();
  ASSERT_EQ(d.ModalResult(), TModalResult::mrOk) << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
  SavePdfScreenshots(pdf, "virk_vso_disponering");
  ASSERT_GE(PdfPageCount(pdf), 2);
  for (int page = 2; page <= PdfPageCount(pdf); ++page) {
    const std::string text = PdfText(pdf, page);
    const size_t title = text.find("OVERSKUDSDISPONERING"), first = text.find_first_not_of(" \n");
    EXPECT_EQ(title, first) << "page " << page << ":\n" << text;
  }
}

// A VSO person's profit disposal as computed, in the preview: page 1 shows its title box and
// first sections.
TEST_F(VirkOrdningPdf, TheVSODisposalInThePreview) {
  MakeKunde(TKundeIndhold{}.MedVirk([](TVirkSession& v) {
    TVirkRecord& a = AddNamedVirk(v, 1, 100);
    a.VirkNavnZedi.Set("Bager");
    a.HovedtalKilde = 1;
    a.Hovedtal.Set(htResultatFoerRenter, 400000);
    a.Hovedtal.Set(htSkattemaessigtResultat, 400000);
    a.AntalMaaneder = 12;
    UpdateVirkPersoner(v);
    UpdateOverskudsdisponering(v);
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).OensketPersonligIndkomst = 100000;
    CalcVSOFull(v, 1, 1);
    v.VirkKunde().PrintValg[0][pvOverdisp] = 1;
  }));
  Open();
  TfPrintDlg d(*Form, Form.get());
  d.Init(1, 1);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    TViewPrint* v = CurrentViewer();
    ASSERT_NE(v, nullptr);
    TViewForm& f = *v->GetForm();
    f.resize(1000, 900);
    QApplication::processEvents();
    SaveScreenshot(&f, "virk_overskudsdisponering_preview");
    shown = true;
    f.Close();
  });
  d.VisBtnClick();
  EXPECT_TRUE(shown);
}

// The print takes the orientation the printer is set to ("Printervalg" or the print dialog):
// a landscape choice gives landscape pages, and the printer keeps the choice after the print.
TEST_F(VirkOrdningPdf, ThePrintTakesThePrintersOrientation) {
  MakeKunde(TKundeIndhold{}.MedVirk([](TVirkSession& v) {
    TVirkRecord& a = AddNamedVirk(v, 1, 100);
    a.VirkNavnZedi.Set("Butik");
    a.Hovedtal.Set(htResultatFoerRenter, 300000);
    v.VirkKunde().PrintValg[0][pvVSO] = 1;
  }));
  Open();
  for (const uint8_t orientation : {poLandscape, poPortrait}) {
    SCOPED_TRACE(int(orientation));
    TQPrinter().SetOrientation(orientation);
    const std::string pdf = Dir.File("orientering" + std::to_string(orientation) + ".pdf");
    TfPrintDlg d(*Form, Form.get());
    d.Init(1, 1);
    PrintTo(d, pdf);
    d.UdskrivBtnClick();
    ASSERT_EQ(d.ModalResult(), TModalResult::mrOk) << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
    ASSERT_NE(PdfText(pdf).find("VSO OPLYSNINGER"), std::string::npos);
    double w = 0, h = 0;
    ASSERT_EQ(std::sscanf(PdfInfo(pdf, "Page size").c_str(), "%lf x %lf", &w, &h), 2) << PdfInfo(pdf, "Page size");
    EXPECT_EQ(w > h, orientation == poLandscape) << w << " x " << h;
    EXPECT_EQ(TQPrinter().GetOrientation(), orientation);
  }
}

}  // namespace
