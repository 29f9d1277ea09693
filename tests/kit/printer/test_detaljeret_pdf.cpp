// The detailed and the concentrated tax computation of the demo customers, computed and printed
// to PDF: the printed taxes are the computation's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <regex>

#include "common/pageshape.h"
#include "common/pdftools.h"
#include "common/qtapp.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "kit/printer/prtview.h"
#include "kit/printer/tqprint.h"
#include "kit/windows/ctqbtn.h"
#include "print/prtprog.h"
#include "print/prttableprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/computation/printdetaljeret.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

struct TDemo {
  const char* Navn;
  uint8_t Civilstand;
  const char* Cpr[2];
  const char* Personer[2];
  double Loen[2];
  int16_t Kommune;
};
// The demo data folder's single (10001) and couple (10002).
const TDemo cEnlig = {"10001", 2, {"1204851234", ""}, {"Mette Sørensen", ""}, {385000, 0}, 751};
const TDemo cPar = {"10002", 1, {"0307701235", "1911721236"}, {"Lars Jensen", "Anne Jensen"}, {462000, 398500}, 461};

class DetaljeretPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
  }
  void Lav(const TDemo& d) {
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = d.Civilstand;
    for (int p = 0; p < 2; ++p) {
      uint16_t nr = 0;
      std::string navn;
      double kom = 0, kirke = 0, amt = 0;
      GetKommuneSatser(static_cast<uint16_t>(d.Kommune), nr, navn, kom, kirke, amt);
      st.KommuneNr[p] = static_cast<int16_t>(nr);
      st.KommuneNavn[p].Set(navn);
      st.Satser[p].KommunePct = kom;
      st.Satser[p].KirkePct = kirke;
    }
    st.CprNr1 = StrToCpr(d.Cpr[0]);
    st.Navn1.Set(d.Personer[0]);
    st.CprNr2 = d.Civilstand == 2 ? 0 : StrToCpr(d.Cpr[1]);
    st.Navn2.Set(d.Personer[1]);
    for (int p = 1; p <= (d.Civilstand == 2 ? 1 : 2); ++p) {
      TFeltCelle& c = S.Kunde().RecInd.Belob("1201");
      c.SetBel(p, 1, d.Loen[p - 1]);
      RecalcFeltCelle(S, c, 1201, 1, p);
    }
    ASSERT_TRUE(Beregning.RunZediBeregning(false));
  }
  std::unique_ptr<TPrintDetaljeretSkatteberegning> Ny(TProgPrint* prog, uint8_t sprog, uint8_t person = 1) {
    auto p = std::make_unique<TPrintDetaljeretSkatteberegning>(S, PrintFormatsOf(sprog), prog);
    p->TekstMappe = KV_TEXTS;
    p->Person = person;
    p->Beregning = &Beregning;
    return p;
  }
  std::string Pdf(uint8_t sprog, bool koncentreret, const std::string& navn) {
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File(navn + ".pdf");
    printer.SetOutputFileName(pdf);
    TTablePrint table;
    TProgPrint prog(printer);
    prog.SetTable(&table);
    auto p = Ny(&prog, sprog);
    if (koncentreret) p->PrintKoncentreret(sprog);
    else p->PrintDetaljeret(sprog);
    prog.SetTopMargin(1.5);
    prog.SetLeftMargin(0.5);
    prog.SetRightMargin(0.5);
    prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
    prog.Print();
    SavePdfScreenshots(pdf, navn);
    return pdf;
  }
  // The amounts the computation left, as the printout formats them.
  std::vector<std::pair<int32_t, std::string>> Skatter(uint8_t sprog, int person) {
    auto p = Ny(nullptr, sprog);
    const PersonResultat& r = S.ResultatRecords()->BResult[person];
    std::vector<std::pair<int32_t, std::string>> v;
    auto f = [&](double b) { return p->FormatBelob(false, b, 12, 0); };
    for (auto [t, b] : {std::pair{13322, r.BundZediFoerPF}, std::pair{13450, r.SundZediFoerPF},
                        std::pair{13325, r.KomZediFoerPF}, std::pair{13327, r.KirkeZediFoerPF},
                        std::pair{13322, r.Bundskat}, std::pair{13323, r.Mellemskat}, std::pair{13324, r.Topskat},
                        std::pair{13450, r.Sundskat}, std::pair{13325, r.KommZedi}, std::pair{13327, r.KirkeZedi}})
      v.emplace_back(t, f(b));
    return v;
  }
  TKommuneDataOverride Kommuner{ReadKommuneLinks(std::string(KV_RESOURCES) + "/", 2009)};
  TKundeBeregning Beregning{S};
};

TEST_F(DetaljeretPdf, DemoCustomersPrintTheComputedTaxes) {
  for (const TDemo* d : {&cEnlig, &cPar}) {
    SCOPED_TRACE(d->Navn);
    Lav(*d);
    auto p = Ny(nullptr, 0);
    p->PrintDetaljeret(0);
    const std::string l = HiPrintListing(*p->HiPrint);
    const std::string pdf = Pdf(0, false, std::string("detaljeret_") + d->Navn);
    const std::string tekst = PdfText(pdf);
    const int personer = d->Civilstand == 2 ? 1 : 2;
    EXPECT_GT(S.ResultatRecords()->BResult[1].Bundskat, 0);
    const auto s1 = Skatter(0, 1), s2 = Skatter(0, 2);
    for (size_t i = 0; i < s1.size(); ++i) {
      const std::string linje = p->GetKontoTekst("brgn", 0, s1[i].first) + "|" + s1[i].second +
                                (personer == 2 ? "|" + s2[i].second : std::string()) + "\n";
      EXPECT_NE(l.find(linje), std::string::npos) << linje;
      EXPECT_NE(tekst.find(s1[i].second), std::string::npos) << linje << tekst;
      if (personer == 2) {
        EXPECT_NE(tekst.find(s2[i].second), std::string::npos) << linje << tekst;
      }
    }
    // The ages at the end of the income year, from the CPR numbers.
    EXPECT_NE(l.find(personer == 2 ? "|39|37\n" : "|24\n"), std::string::npos);
    for (const char* sats : {"5,04", "6,00", "15,00", "8,00"}) {
      EXPECT_NE(l.find("|" + std::string(sats) + (personer == 2 ? "|" : "\n")), std::string::npos) << sats;
      EXPECT_NE(tekst.find(sats), std::string::npos) << sats;
    }
  }
}

TEST_F(DetaljeretPdf, CoupleInBothVariantsAndLanguages) {
  Lav(cPar);
  for (uint8_t sprog : {0, 1})
    for (bool koncentreret : {false, true}) {
      const std::string navn = std::string(koncentreret ? "koncentreret_" : "detaljeret_") + (sprog ? "uk" : "dk");
      const std::string tekst = PdfText(Pdf(sprog, koncentreret, navn));
      EXPECT_NE(tekst.find(sprog == 0 ? (koncentreret ? "Koncentreret skatteberegning" : "Detaljeret skatteberegning")
                                      : (koncentreret ? "Concentrated tax computation" : "Detailed tax computation")),
                std::string::npos)
          << tekst;
      EXPECT_NE(tekst.find("Lars Jensen"), std::string::npos);
      EXPECT_NE(tekst.find("Anne Jensen"), std::string::npos);
      EXPECT_EQ(tekst.find("FEJL"), std::string::npos) << tekst;
      EXPECT_EQ(tekst.find(sprog == 0 ? "Topskatteprocent" : "Top-bracket tax rate") != std::string::npos, !koncentreret)
          << navn;
    }
}

// The demo couple with a loss on the husband's unlisted shares, a credit of earlier years' negative
// share tax and a debt-relief pool, his wage small, computed as a final tax: the late additions to
// the income tax print on their lines with the amounts the computation kept for both persons, in
// the sections before and after the allowances; the gross-tax reductions the computation has none
// of stay out.
TEST_F(DetaljeretPdf, TheShareTaxAdditionsPrintTheKeptFigures) {
  Lav(cPar);
  S.StamData().Rec.FSamlevAegte = 1;
  SetKundeBeregningstype(S.Kunde(), 1);
  for (auto [felt, belob] : {std::pair{"1201", 60000.0}, {"0312", -150000.0}, {"0576", 4000.0}, {"0464", 30000.0}}) {
    TFeltCelle& c = S.Kunde().RecInd.Belob(felt);
    c.SetBel(1, 1, belob);
    RecalcFeltCelle(S, c, std::stoi(felt), 1, 1);
  }
  ASSERT_TRUE(Beregning.RunZediBeregning(false));
  const std::string tekst = PdfText(Pdf(0, false, "detaljeret_aktieskat"));
  const PersonResultat &r1 = S.ResultatRecords()->BResult[1], &r2 = S.ResultatRecords()->BResult[2];
  EXPECT_GT(r1.SenTillaeg4, 0) << "the pool took a part";
  EXPECT_GT(r1.SenTillaeg2, 0) << "the wife's taxes took a part";
  auto p = Ny(nullptr, 0);
  const std::pair<int32_t, double PersonResultat::*> linjer[] = {{13234, &PersonResultat::SenTillaeg4},
                                                                 {13130, &PersonResultat::SenTillaeg2}};
  for (const auto& [t, m] : linjer) {
    SCOPED_TRACE(t);
    const std::regex re(p->GetKontoTekst("brgn", 0, t) + " +(-?[0-9.]+) +(-?[0-9.]+)\\n");
    int n = 0;
    for (std::sregex_iterator i(tekst.begin(), tekst.end(), re), e; i != e; ++i, ++n) {
      EXPECT_EQ((*i)[1].str(), p->FormatBelob(false, r1.*m, 12, 0));
      EXPECT_EQ((*i)[2].str(), p->FormatBelob(false, r2.*m, 12, 0));
    }
    EXPECT_EQ(n, 2) << tekst;
  }
  for (int32_t t : {13149, 13136, 13138, 13224, 13214, 13215})
    EXPECT_EQ(tekst.find(p->GetKontoTekst("brgn", 0, t)), std::string::npos) << t;
  EXPECT_NE(tekst.find(p->GetKontoTekst("brgn", 0, 13228)), std::string::npos) << tekst;
}

// The couple's detailed computation in the preview on the program's printer: the screenshot saved
// at every zoom step, and the one of the two-page view, shows each page in the paper's shape.
TEST_F(DetaljeretPdf, PreviewScreenshotsKeepThePaperShapeAtEveryZoomStep) {
  Lav(cPar);
  TTQPrinter printer;
  TTablePrint table;
  TProgPrint prog(printer);
  TViewPrint view;
  prog.SetTable(&table);
  prog.SetViewer(&view);
  auto p = Ny(&prog, 0);
  p->PrintDetaljeret(0);
  prog.OnCreatePrint = [&](TObjBase*) { p->HiPrint->PrintBody(); };
  const TDevCapsRec caps = printer.GetInfoContext().GetDeviceCaps();
  const double paper = double(caps[dc_VERTSIZE]) / caps[dc_HORZSIZE];
  ASSERT_GT(paper, 1.3);  // portrait A4
  const char* env = std::getenv("KV_SCREENSHOTS");
  const std::string dir = env && *env ? env : Env.Dir.File("");
  // The page of the highest zoom step is larger than Qt reads by default.
  QImageReader::setAllocationLimit(1024);
  bool ran = false;
  QTimer::singleShot(0, [&] {
    TViewPrint* v = CurrentViewer();
    ASSERT_NE(v, nullptr);
    TViewForm& f = *v->GetForm();
    f.resize(1260, 980);
    QApplication::processEvents();
    // Saves the page area as a picture file and measures the pages in the file.
    auto shot = [&](const std::string& name, int pages) {
      f.PaintBox1->repaint();
      const QString file = QString::fromStdString(dir + "/" + name + ".png");
      ASSERT_TRUE(f.PaintBox1->grab().save(file));
      const std::vector<double> r = PageRatios(QImage(file), pages);
      ASSERT_EQ(r.size(), static_cast<size_t>(pages));
      for (double x : r) EXPECT_NEAR(x / paper, 1.0, 0.01) << x;
    };
    SaveScreenshot(&f, "preview_detaljeret_vindue");
    for (int step = 1; step <= 8; ++step) {
      SCOPED_TRACE("zoom " + std::to_string(step));
      shot("preview_detaljeret_zoom" + std::to_string(step), 1);
      if (step < 8) f.ZoomInBtn->click();
    }
    for (int i = 0; i < 7; ++i) f.ZoomOutBtn->click();
    f.TwoPagesBtn->click();
    {
      SCOPED_TRACE("two pages");
      shot("preview_detaljeret_to_sider", 2);
    }
    ran = true;
    f.Close();
  });
  prog.Preview();
  EXPECT_TRUE(ran);
}

}  // namespace
