// The sub-specification tables: their section styles, the two page-heading styles and the row
// writer of each table kind.
#include <cmath>

#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "taxmodule/printouts/forms/printuspec.h"

namespace {

// Cell attributes of a table style.
enum class TAttr { Graa, Enkelt, Delt, Ingen };

}  // namespace

void TUSpec::DefineTabelSektioner(bool delaar) {
  DefineSektioner();
  HelaarsBredde = delaar ? 2.5 : 0;
  const double w = HelaarsBredde;
  const TFontDesc f1 = GetFont(1), f2 = GetFont(2);
  auto def = [&](const char* navn, const std::vector<double>& bredder, bool venstre, std::vector<TFontDesc> fonte,
                 std::vector<bool> autoBredde, int32_t top, int32_t bund, bool rammer, TAttr attr) {
    const auto n = bredder.size();
    // Frames: a left line on every cell and a right line on the last; the category heading has
    // all four on every cell.
    std::vector<int32_t> hoejre(n, 0);
    if (rammer) hoejre.back() = 1;
    const int32_t venstreLinje = rammer ? 1 : 0;
    std::vector<int32_t> topL{top}, bundL{bund};
    if (attr == TAttr::Graa) hoejre.assign(n, 1);
    HiPrint->AddSectionDef(navn, static_cast<uint8_t>(n), 0.5, bredder,
                           venstre ? std::vector<uint8_t>{0} : std::vector<uint8_t>{0, 2}, fonte, autoBredde, topL,
                           bundL, {attr == TAttr::Graa ? 1 : venstreLinje}, hoejre);
    if (attr == TAttr::Ingen) return;
    const bool delt = attr == TAttr::Delt;
    HiPrint->ChangeSectionDef(navn, delt ? std::vector<bool>{true, false} : std::vector<bool>{true},
                              delt ? std::vector<bool>{false, true} : std::vector<bool>{false},
                              {attr == TAttr::Graa ? GraaFarve : HvidFarve}, {0.1}, {0.1});
  };
  const std::vector<bool> alle{true}, foerste{true, false}, ingen{false};
  def("KatagoriHeader", {20.0, 0.01}, true, {f1, f2}, alle, 1, 1, true, TAttr::Graa);
  def("UnderKatagoriHeader", {20.0}, true, {f1}, alle, 0, 0, false, TAttr::Enkelt);
  def("TabelOverskrift", {15.0}, true, {f1}, ingen, 0, 0, false, TAttr::Enkelt);

  const std::vector<double> t1 = {5.0, 2.5, 2.5, w, 2.5, 2.5, 2.5}, t2 = {12.5, 2.5, w, 2.5}, t3 = {15.0, 2.5, w};
  def("Tabel1KolonneOverskrift", t1, true, {f1}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel1IndholdsLinie", t1, false, {f2}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel1SumLinieTop", t1, false, {f1, f2}, foerste, 5, 0, true, TAttr::Delt);
  def("Tabel1SumLinie", t1, false, {f1, f2}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel1SumLinieBund", t1, false, {f1, f2}, foerste, 1, 1, true, TAttr::Delt);
  def("Tabel2KolonneOverskrift", t2, true, {f1}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel2IndholdsLinie", t2, false, {f2}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel2SumLinie", t2, false, {f1, f2}, foerste, 5, 1, true, TAttr::Delt);
  def("Tabel3KolonneOverskrift", t3, true, {f1}, foerste, 1, 0, true, TAttr::Enkelt);
  def("Tabel3IndholdsLinie", t3, false, {f2}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel3SumLinie", t3, false, {f1, f2}, foerste, 5, 1, true, TAttr::Delt);
  def("Tabel5KolonneOverskrift", t3, true, {f1}, foerste, 1, 0, true, TAttr::Enkelt);
  def("Tabel5SumLinie", t3, false, {f2}, foerste, 5, 1, true, TAttr::Ingen);
  def("Tabel6KolonneOverskrift", t3, true, {f1}, foerste, 1, 0, true, TAttr::Enkelt);
  def("Tabel6IndholdsLinie", t3, false, {f2}, foerste, 1, 0, true, TAttr::Delt);
  def("Tabel6SumLinieTop", t3, false, {f2}, foerste, 5, 0, true, TAttr::Delt);
  def("Tabel6SumLinieBund", t3, false, {f1, f2}, foerste, 5, 1, true, TAttr::Delt);
}

void TUSpec::DefineSideHeader(const TFontDesc& font) {
  HiPrint->AddSectionDef("SideHeader", 3, 0.5, {6.0, 10.0, 4.5}, {0, 1, 2}, {font}, {false, true, false}, {0}, {0},
                         {0}, {0});
  HiPrint->ChangeSectionDef("SideHeader", {false, true, false}, {false}, {HvidFarve}, {0.0}, {0.2});
}

void TUSpec::DefineBlanketOverskrift(const std::string& navn, const std::vector<double>& bredder,
                                     const TFontDesc& font1, const TFontDesc& font2, double hoejde, int32_t topLinjer,
                                     int32_t bundLinjer) {
  HiPrint->AddSectionDef(navn, static_cast<uint8_t>(bredder.size()), hoejde, bredder, {0}, {font1, font2}, {true},
                         {topLinjer}, {bundLinjer}, {0}, {0});
  HiPrint->ChangeSectionDef(navn, {false}, {true}, {HvidFarve}, {0.0}, {0.2});
}

void TUSpec::Raekke(const char* stil, const std::vector<std::string>& celler) {
  HiPrint->AddSection(sk_Body, stil, celler);
}

std::string TUSpec::Beloeb(double v, uint8_t decimaler) const { return FormatBelob(false, v, 0, decimaler); }

// A zero-width full-year column keeps its cells empty: a number there would only spill over.
std::string TUSpec::Helaar(double v) const { return HelaarsBredde > 0 ? Beloeb(v) : std::string(); }

void TUSpec::AddTabelLinie(const TSSpcLineObj* linje, uint8_t tabelArt, int raekke, bool sum, const double (&s)[9],
                           const std::string& titel, bool delaar, bool alternativ, uint8_t overskriftArt) {
  const std::string helaarsOverskrift = delaar ? USpec(213) : std::string();
  const std::string kolonne5 = USpec(alternativ ? 172 : 171);
  if (!sum && raekke == 0) {
    Raekke("TabelOverskrift", {titel});
    switch (tabelArt) {
      case 1:
        Raekke("Tabel1KolonneOverskrift",
               {USpec(200), USpec(161), USpec(201), helaarsOverskrift, kolonne5, USpec(202), USpec(203)});
        break;
      case 2:
        Raekke("Tabel2KolonneOverskrift", {USpec(200), GetKolonneTekst(overskriftArt), helaarsOverskrift, kolonne5});
        break;
      case 3:
        Raekke("Tabel3KolonneOverskrift", {USpec(200), GetKolonneTekst(overskriftArt), helaarsOverskrift});
        break;
      case 5: Raekke("Tabel5KolonneOverskrift", {USpec(200), USpec(166)}); break;
      case 6: Raekke("Tabel6KolonneOverskrift", {USpec(200), USpec(166), helaarsOverskrift}); break;
      default: break;
    }
    return;
  }
  if (!sum) {
    const TSSpcLineObj& l = *linje;
    const auto& b = l.Bel;
    switch (tabelArt) {
      case 1:
        Raekke("Tabel1IndholdsLinie",
               {l.GetText(), Beloeb(b[0]), Beloeb(b[2]), Helaar(b[3]), Beloeb(b[4]), Beloeb(b[5]), Beloeb(b[6])});
        break;
      case 2: Raekke("Tabel2IndholdsLinie", {l.GetText(), Beloeb(b[2]), Helaar(b[3]), Beloeb(b[4])}); break;
      case 3: Raekke("Tabel3IndholdsLinie", {l.GetText(), Beloeb(b[2]), Helaar(b[3])}); break;
      case 5: Raekke("Tabel5SumLinie", {Beloeb(b[0]) + " " + USpec(216) + " " + Beloeb(b[1]), Beloeb(b[2])}); break;
      case 6:
        if (raekke == 1) {
          C[0] = b[0], C[1] = b[1], A[0] = b[4], A[1] = b[5];
        } else if (raekke == 2) {
          D[0] = b[0], D[1] = b[1], B[0] = b[4], B[1] = b[5];
        } else if (raekke == 3) {
          AddArt6Blok(l);
        }
        break;
      default: break;
    }
    return;
  }
  switch (tabelArt) {
    case 1:
      Raekke("Tabel1SumLinieTop", {USpec(204), Beloeb(s[0]), Beloeb(s[2]), Helaar(s[3]), Beloeb(s[4]), Beloeb(s[5]),
                                   Beloeb(s[6])});
      Raekke("Tabel1SumLinie", {USpec(205), Beloeb(s[1])});
      Raekke("Tabel1SumLinieBund", {USpec(206), Beloeb(s[0] - s[1])});
      AddLuft();
      break;
    case 2:
      Raekke("Tabel2SumLinie", {USpec(173), Beloeb(s[2]), Helaar(s[3]), Beloeb(s[4])});
      AddLuft();
      break;
    case 3:
      Raekke("Tabel3SumLinie", {USpec(173), Beloeb(s[2]), Helaar(s[3])});
      AddLuft();
      break;
    default: break;
  }
}

void TUSpec::AddArt6Blok(const TSSpcLineObj& l3) {
  const auto& b = l3.Bel;
  double p1 = 0, p2 = 0, p3 = 0, p4 = 0, total = 0, omregnet = 0, netto = 0;
  BeregnSatsBeloeb(p1, p2, p3, A[0], A[1], C[0], C[1], B[0], B[1], D[0], D[1], b[4], b[0], p4, total, omregnet, netto);
  const std::string gange = " " + USpec(216) + " ";
  const struct {
    double Antal, Sats, Produkt;
    int32_t Tekst;
  } linjer[] = {{A[0], C[0], p1, 215}, {A[1], C[1], p2, 215}, {B[0], D[0], p3, 219}, {B[1], D[1], p4, 219}};
  for (const auto& l : linjer)
    if (l.Antal > 0)
      Raekke("Tabel6IndholdsLinie",
             {USpec(l.Tekst) + " " + Beloeb(l.Antal) + gange + Beloeb(l.Sats, 4), Beloeb(l.Produkt)});
  Raekke("Tabel6SumLinieTop", {USpec(220) + " " + UpperStr(LeftStr(l3.GetText(), 3)) + " " + USpec(221) + " " +
                                   Beloeb(b[4], 4),
                               Beloeb(total)});
  Raekke("Tabel6IndholdsLinie", {USpec(222), Beloeb(omregnet)});
  Raekke("Tabel6IndholdsLinie", {USpec(223), Beloeb(b[0])});
  Raekke("Tabel6SumLinieBund", {USpec(224), Beloeb(netto), Helaar(b[3])});
}
