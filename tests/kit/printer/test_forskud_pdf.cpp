// The preliminary assessment, the preliminary-income schedule and the property schedule of the
// demo single, computed, printed through the print form to PDF in both languages.
#include <gtest/gtest.h>

#include <functional>
#include <regex>

#include "common/pdftools.h"
#include "common/qtapp.h"
#include "common/topbundtekster.h"
#include "data/helaar.h"
#include "data/kunderec.h"
#include "data/sspcobj.h"
#include "data/zedikunde.h"
#include "print/prthefo.h"
#include "kit/printer/tqprint.h"
#include "tests/taxmodule/printouts/printtestutil.h"
#include "taxcalc/driver/kundeberegning.h"
#include "kit/printer/printkomp.h"
#include "taxmodule/printouts/forms/printejdskema.h"
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"
#include "taxmodule/printouts/computation/printforskudsskema.h"

namespace {

const bool NoPrintServer = setenv("CUPS_SERVER", "/nonexistent/kv-no-cups.sock", 1) == 0;

class ForskudPdf : public ::testing::Test, public TPrintFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(NoPrintServer);
    EnsureQtApp();
    SkrivStandardTopBundTekster(Env.Dir);
    // The demo single: wages only, municipality 751.
    TStamdataRec& st = S.StamData().Rec;
    st.CivilSt = 2;
    st.KommuneNr[0] = 751;
    TFeltCelle& c = S.Kunde().RecInd.Belob("1201");
    c.SetBel(1, 1, 385000);
    RecalcFeltCelle(S, c, 1201, 1, 1);
  }

  // Builds a printout on a print form with the page header and footer and prints it to a PDF.
  std::string TilPdf(const std::string& navn, uint8_t sprog,
                     const std::function<std::unique_ptr<TPrintGlobal>(TFormPrint&)>& byg) {
    TTQPrinter printer;
    const std::string pdf = Env.Dir.File(navn + ".pdf");
    printer.SetOutputFileName(pdf);
    TFormPrint form(printer, ZediKodeKildeAf(&S, "", sprog));
    form.SettingsFolder = Env.Dir.Path.string() + "/";
    std::unique_ptr<TPrintGlobal> p = byg(form);
    form.HiPrintNT = p->HiPrint.get();
    form.PrintDirect();
    SavePdfScreenshots(pdf, navn);
    return pdf;
  }
  template <class T>
  std::unique_ptr<T> Printout(TFormPrint& form, uint8_t sprog, bool nul = false) {
    auto p = std::make_unique<T>(S, PrintFormatsOf(sprog), &form.ProgPrint);
    p->TekstMappe = KV_TEXTS;
    p->Person = 1;
    p->UdeladNul = !nul;
    p->AddHeaderFooterSections = [&form](THiPrintNT& h, uint8_t sprog) { AddHeaderFooterSections(form, h, sprog == 1); };
    return p;
  }
};

// Every word's lower edge on every page, from the PDF's word boxes.
std::vector<std::vector<std::pair<std::string, double>>> Ord(const std::string& pdf) {
  const std::string html = RunCommand("pdftotext -bbox " + ShellQuote(pdf) + " - 2>/dev/null");
  std::vector<std::vector<std::pair<std::string, double>>> sider;
  static const std::regex ord(R"re(<word xMin="[^"]*" yMin="[^"]*" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re");
  size_t at = 0;
  while ((at = html.find("<page", at)) != std::string::npos) {
    const size_t slut = html.find("</page>", at);
    const std::string side = html.substr(at, slut - at);
    sider.emplace_back();
    for (std::sregex_iterator i(side.begin(), side.end(), ord), e; i != e; ++i)
      sider.back().push_back({(*i)[2].str(), std::stod((*i)[1].str())});
    at = slut;
  }
  return sider;
}

TEST_F(ForskudPdf, TheThreePrintoutsOfTheDemoSingleInBothLanguages) {
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const PersonResultat& r = S.ResultatRecords()->BResult[1];
  ASSERT_GT(r.BundZediFoerPF, 0);
  const int n = AddEjendom(S, std::make_unique<TSSpcEjdObj>());
  TEjendomRec e{};
  GetEjendomRecord(S, n, e);
  e.Art = 2;
  e.IDanmark = 1;
  e.KommuneNr = 751;
  e.EjendomsNr.Set("123456");
  e.Adresse[0].Set("Skovvej 7");
  e.Andel[0] = 100;
  e.EjdGrundlagBrugt = 1850000;
  PutEjendomRecord(S, n, e);
  for (uint8_t sprog : {0, 1}) {
    SCOPED_TRACE(int(sprog));
    const std::string sfx = sprog == 0 ? "_dk" : "_uk";
    std::string listing;
    std::vector<std::string> skatter, linjer;
    const std::string a = TilPdf("forskudsopgoerelse" + sfx, sprog, [&](TFormPrint& form) {
      auto p = Printout<TPrintForskudsOpgoerelse>(form, sprog);
      p->Beregning = &kb;
      p->Print(sprog);
      listing = HiPrintListing(*p->HiPrint);
      for (auto [linje, b] : {std::pair{13322, r.BundZediFoerPF}, std::pair{13450, r.SundZediFoerPF},
                              std::pair{13325, r.KomZediFoerPF}, std::pair{13327, r.KirkeZediFoerPF}}) {
        skatter.push_back(p->FormatBelob(false, b, 12, 0));
        linjer.push_back("LineBelobK1K2 " + p->GetKontoTekst("brgn", sprog, linje) + "|" + skatter.back() + "|\n");
      }
      return p;
    });
    const std::string tekst = PdfText(a);
    EXPECT_NE(tekst.find(sprog == 0 ? "Forskudsopgørelse 2009" : "Preliminary income assessment 2009"),
              std::string::npos) << tekst;
    ASSERT_EQ(linjer.size(), 4u);
    for (size_t i = 0; i < linjer.size(); ++i) {
      EXPECT_NE(listing.find(linjer[i]), std::string::npos) << linjer[i];
      EXPECT_NE(tekst.find(skatter[i]), std::string::npos) << skatter[i] << tekst;
    }
    const std::string s = PdfText(TilPdf("forskudsskema" + sfx, sprog, [&](TFormPrint& form) {
      auto p = Printout<TPrintForskudsSkema>(form, sprog);
      p->Beregning = &kb;
      p->PrintForskudsSkema(sprog);
      return p;
    }));
    EXPECT_NE(s.find(sprog == 0 ? "Forskudsskema 2009" : "Preliminary income schedule 2009"), std::string::npos) << s;
    const std::string ej = PdfText(TilPdf("ejdskema" + sfx, sprog, [&](TFormPrint& form) {
      auto p = Printout<TPrintEjdSkema>(form, sprog);
      p->Print(sprog);
      return p;
    }));
    EXPECT_NE(ej.find("Skovvej 7"), std::string::npos) << ej;
    EXPECT_NE(ej.find(sprog == 0 ? "1.850.000" : "1,850,000"), std::string::npos) << ej;
    for (const std::string* t : {&tekst, &s, &ej}) EXPECT_EQ(t->find("FEJL TEKST"), std::string::npos) << *t;
  }
}

// The employment allowance of the basis in field 3490 prints under the text of what it is, beside
// the allowance of the earned income, in both languages.
TEST_F(ForskudPdf, TheAllowanceOfField3490ReadsAsWhatItIs) {
  for (auto [nr, v] : {std::pair{1201, 200000.0}, std::pair{3490, 50000.0}}) {
    TFeltCelle& c = S.Kunde().RecInd.Belob(nr == 1201 ? "1201" : "3490");
    c.SetBel(1, 1, v);
    RecalcFeltCelle(S, c, nr, 1, 1);
  }
  TKundeBeregning kb(S);
  ASSERT_TRUE(kb.RunZediBeregning(false));
  const struct {
    uint8_t Sprog;
    const char *Egen, *Arbejde;
  } rows[] = {{0, "Beskæftigelsesfradrag af indkomst i felt 3490|", "Beskæftigelsesfradrag af arbejdsindkomst|"},
              {1, "Employment allowance on the income of field 3490|", "Employment allowance of earned income|"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(int(r.Sprog));
    std::string listing;
    TilPdf("forskud3490_" + std::to_string(r.Sprog), r.Sprog, [&](TFormPrint& form) {
      auto p = Printout<TPrintForskudsOpgoerelse>(form, r.Sprog);
      p->Beregning = &kb;
      p->Print(r.Sprog);
      listing = HiPrintListing(*p->HiPrint);
      return p;
    });
    EXPECT_NE(listing.find(std::string("LineBelobK1K2 ") + r.Egen), std::string::npos) << listing;
    EXPECT_NE(listing.find(std::string("LineBelobK1K2 ") + r.Arbejde), std::string::npos);
  }
}

}  // namespace

namespace {

// Group 1 of the schedule of a person with limited liability, zero lines printed, is taller
// than a page: it breaks across pages, and no page prints into its bottom margin.
TEST_F(ForskudPdf, AGroupTallerThanAPageBreaksAcrossPages) {
  S.StamData().Rec.FBegrSkpl = 1;
  const std::string pdf = TilPdf("forskudsskema_nul", 0, [&](TFormPrint& form) {
    auto p = Printout<TPrintForskudsSkema>(form, 0, true);
    p->PrintForskudsSkema(0);
    return p;
  });
  ASSERT_GE(PdfPageCount(pdf), 3);
  auto side = [&](const std::string& t) {
    for (int i = 1; i <= PdfPageCount(pdf); ++i)
      if (PdfText(pdf, i).find(t) != std::string::npos) return i;
    return 0;
  };
  // The group's first section and its last, the residence abroad.
  const int foerst = side("Lønindkomst og honorarer:"), sidst = side("Bopælsland:");
  ASSERT_GT(foerst, 0);
  EXPECT_GT(sidst, foerst);
  const std::string html = RunCommand("pdftotext -bbox " + ShellQuote(pdf) + " - 2>/dev/null");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(html, m, std::regex(R"re(<page width="[^"]*" height="([^"]*)")re")));
  const double hoejde = std::stod(m[1].str());
  for (const auto& ord : Ord(pdf))
    for (const auto& [o, y] : ord) EXPECT_LE(y, hoejde - 28) << o;
}

}  // namespace
