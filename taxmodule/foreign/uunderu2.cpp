#include "taxmodule/foreign/uunderu2.h"

#include "data/kundesession.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/estates/udlandlinjer.h"
#include "taxcalc/foreign/udlandindtastning.h"
#include "taxcalc/validation/kontroldata.h"
#include "taxcalc/validation/udlandkontrol.h"

namespace {
constexpr uint8_t E = cRowEditable, L = cRowLocked, C = cRowComputed, H = cRowHeading, A = cRowAnswer, B = cRowBlank;
using K = TUdlandCelle;
}  // namespace

TfUnderUdland2::TfUnderUdland2(QWidget* owner, TKundeSession& s, bool halvLempelse, int linje,
                               const TUdlandKompRec& rec, uint16_t ordning, int mode, int kind, TSUdlandObj& obj)
    : TfUdlandLinje(owner, s, linje, rec, mode, kind, obj), HalvLempelse(halvLempelse) {
  (void)ordning;
  SetCaption(halvLempelse ? "Lønindtægt efter paragraf 33 A (Halv lempelse)" : "Lønindtægt efter Pgf. 33 A");
  HelpContext = kind == 22 ? 40400 : 40300;
  SetupRows();
  PlaceBelowMain(*this);
}

void TfUnderUdland2::BuildRows() {
  const std::string aar = "2009";
  auto R = [this](int felt, std::string tekst, std::string rb, uint8_t art, K celle, int grp, int hjaelp, int bem = 0,
                  std::vector<int> ekstra = {}, bool afh = false, bool spec = false, bool bo = false) {
    TUdlandRaekke r;
    r.Felt = felt, r.Tekst = std::move(tekst), r.Rb = std::move(rb), r.Art = art, r.Celle = celle, r.Gruppe = grp;
    r.Hjaelp = hjaelp, r.Bem = bem, r.Ekstra = std::move(ekstra), r.BeloebAfh = afh, r.Spec = spec, r.Bo = bo;
    AddRow(std::move(r));
  };
  auto Head = [&](const char* t, int hjaelp = 0) { R(0, t, "", H, K::Ingen, 0, hjaelp); };
  auto Blank = [&](int hjaelp = 0) { R(0, "", "", B, K::Ingen, 0, hjaelp); };
  Head("PERIODE FOR OPHOLD I UDLANDET");
  R(0, "Periode fra", "402", A, K::DatoFra, 0, 1);
  R(0, "Periode til", "402", A, K::DatoTil, 0, 1);
  Blank();
  Head("OPLYSNINGER OM AM-BIDRAGSPLIGT");
  Head("Udfyldes hvis der er løn eller anden personlig indkomst (bortset fra virksomhed) fra landet");
  R(0, "Er landet omfattet af EF-forordning om social sikring, eller har Danmark indgået en social konvention med "
       "landet?", "", A, K::SvarA, 0, 4);
  R(0, "Er skatteyder socialt sikret i Danmark?", "403", A, K::SvarB, 0, 4, 0, {40211, 40212});
  R(0, "Er der udbetalt lønindkomst af arbejdsgiver i Danmark?", "404", A, K::SvarC, 0, 4);
  Blank();
  Head("PERSONLIG INDKOMST");
  Head("Lønindkomst fra dansk arbejdsgiver");
  R(16001, "Lønindkomst fra dansk arbejdsgiver før fradrag af AM- og SP-bidrag", Linje == 2 ? "413" : "411", E,
    K::Beloeb, 51, 1, 40601);
  R(16001, "AM- og SP-bidrag", "", L, K::Beloeb, 83, 1);
  R(16001, "Lønindkomst fra dansk arbejdsgiver efter fradrag af AM- og SP-bidrag", "", C, K::Beloeb, 115, 1);
  Blank();
  Head("Lønindkomst fra udenlandsk arbejdsgiver eller fra en dansk virksomheds faste driftssted i udlandet");
  R(16122, "Indkomst hvoraf arbejdsgiver indeholder AM-bidrag", "412", E, K::Beloeb, 147, 1, 40619);
  R(16126, "Indkomst hvoraf arbejdsgiver ikke indeholder AM-bidrag", "412", E, K::Beloeb, 731, 1, 40619);
  R(16122, "AM- og SP-bidrag", "", L, K::Beloeb, cFormGruppe1, 1);
  R(16122, "Lønindkomst efter AM- og SP-bidrag", "", C, K::Beloeb, cFormGruppe2, 1);
  Blank();
  R(16005, "Lønindkomst ialt", "", C, K::Beloeb, 179, 1);
  Blank();
  Head("Hvis bagudforskudt indkomstår");
  R(16113, "Den del af indkomstårets lønindkomst fra dansk arbejdsgiver som vedrører " + aar, "", E, K::Beloeb, 539, 1,
    40610, {40205, 40206, 40620});
  R(16138, "Den del af indkomstårets lønindkomst (m/indeholdt AM-bidrag) fra udenlandsk arbejdsgiver mv. som vedrører " +
               aar, "", E, K::Beloeb, 923, 1, 40616, {40207, 40209, 40622});
  R(16128, "Den del af indkomstårets lønindkomst (u/indeholdt AM-bidrag) fra udenlandsk arbejdsgiver mv. som vedrører " +
               aar, "", E, K::Beloeb, 827, 1, 40616, {40207, 40209, 40622});
  Blank();
  R(16009, "Obligatoriske sociale bidrag", "", E, K::Beloeb, 507, 11, 40609, {40204});
  R(16120, "Den del af den arbejdsgiveradministrerede kapitalpension og supplerende engangsydelse der kan henføres til "
           "den udenlandske indkomst", "", E, K::Beloeb, 699, 12, 40615, {40210});
  Blank(1);
  Head("LIGNINGSMÆSSIGE FRADRAG", 1);
  R(16007, "Fagligt kontingent betalt i udlandet", "430", E, K::Beloeb, 243, 13, 40603, {40203}, true);
  R(16081, "Befordring", "431", E, K::Beloeb, 403, 14, 40607, {40203}, true, true);
  R(16006, "Udlandsstandardfradrag for eksportmedarbejdere", "", E, K::Beloeb, 211, 15, 40602, {40203}, true, true);
  R(16080, "Udgifter til kost", "", E, K::Beloeb, 339, 16, 40606, {40203}, true, true);
  R(16089, "Udgifter til logi", "", E, K::Beloeb, 371, 17, 40608, {40203}, true, true);
  R(16008, "Andre udgifter. Faktiske udgifter i stedet for udlandsstandardfradrag", "432", E, K::Beloeb, 275, 18, 40604,
    {40203}, true, true);
  R(16009, "Bundfradrag efter LL § 9", "432", E, K::Beloeb, 307, 19, 40605, {40202, 40203}, true);
  Blank();
  Head("INDEHOLDTE BIDRAG", 1);
  R(0, "Indeholdt AM-bidrag", "", E, K::Beloeb, 571, 20, 40611);
  R(0, "Indeholdt SP-bidrag", "", L, K::Beloeb, 603, 21, 40612);
  Blank();
  Head("UDFYLDES KUN VED SKIFTET BO", 1);
  R(0, "Engangsindtægter, som ikke skal omregnes", "", E, K::Beloeb, 635, 22, 40613, {}, false, false, true);
  R(0, "Engangsudgifter, som ikke skal omregnes", "", E, K::Beloeb, 667, 23, 40614, {}, false, false, true);
}

void TfUnderUdland2::ComputeContributions() {
  T33ABlok& b = Blok33A();
  const TDataKilde k{S.Kunde(), S.Sum1(), S.BerParam(), S.StamData().Rec, &S.ZediKunde(), nullptr};
  auto bidrag = [&](int p, bool pligt, int brutto, int aarsdel, int ud, int netto) {
    double am = 0, sp = 0;
    if (pligt) CalcAMogSPBidrag(S.Satser(), p, HasUdlandBeloeb(k, p, 1), Gruppe(brutto, p, 1), Gruppe(aarsdel, p, 1), am, sp);
    for (int c = 1; c <= 2; ++c) {
      SetGruppe(ud, p, c, am + sp);
      SetGruppe(netto, p, c, Gruppe(brutto, p, c) - (am + sp));
    }
  };
  for (int p = 1; p <= 2; ++p) {
    if (!Present[p]) continue;
    const uint8_t omfattet = b.Byte(49, p), sikret = b.Byte(481, p);
    bidrag(p, AMBidragspligtig(true, true, omfattet, sikret), 51, 539, 83, 115);
    const bool udland = AMBidragspligtig(true, false, omfattet, sikret);
    bidrag(p, udland, 147, 923, 859, 891);
    bidrag(p, udland, 731, 827, 763, 795);
    for (int c = 1; c <= 2; ++c) {
      SetGruppe(cFormGruppe1, p, c, Gruppe(859, p, c) + Gruppe(763, p, c));
      SetGruppe(cFormGruppe2, p, c, Gruppe(891, p, c) + Gruppe(795, p, c));
      SetGruppe(179, p, c, Gruppe(115, p, c) + Gruppe(891, p, c) + Gruppe(795, p, c));
    }
  }
}

bool TfUnderUdland2::CheckLine(int person, TBemaerkning& bem) {
  const TKontrolData d = KontrolData(S);
  return CheckUdlandLoen(d, static_cast<uint8_t>(person), Linje, Blok33A(), bem);
}
