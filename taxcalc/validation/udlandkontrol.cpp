// The wage-section rules and the whole-record rules of the foreign income.
#include "taxcalc/validation/udlandkontrol.h"

#include <string>

#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/validation/udlandland.h"

namespace {

const char* const kNegativ = "må ikke være negativ";

const TUdlandIkkeNegativ kLoenNegativ[] = {
    {40601, loen::Loen, "Løn - må ikke være negativ", "", ""},
    {40602, loen::Standardfradrag, "Standardfradrag ved lønarbejde - må ikke være negativ", "", ""},
    {40603, loen::FagligtKontingent, "Fagligt kontingent - må ikke være negativ", "", ""},
    {40604, loen::AndreFradrag, "Andre fradrag - må ikke være negativ", "", ""},
    {40605, loen::Bundfradrag, "Bundfradrag i ligningsmæssige fradrag _", kNegativ, ""},
    {40606, loen::FradragKost, "Fradrag for udgifter til kost _", kNegativ, ""},
    {40607, loen::Befordringsfradrag, "Befordringsfradrag - må ikke være negativ", "", ""},
    {40608, loen::FradragLogi, "Fradrag for udgifter til logi _", kNegativ, ""},
    {40609, loen::ObligSocialeBidrag, "Obligatoriske sociale bidrag - må ikke være negativ", "", ""},
    {40610, loen::LoenBagud, "Løn _", kNegativ, ""},
    // The business module's rule list leaves out these four, the tax module's has them: one table
    // checks the record in both, as a negative withheld contribution or one-off amount is as wrong.
    {40611, loen::IndeholdtAMBidrag, "Indeholdt AM-bidrag - må ikke være negativ", "", ""},
    {40612, loen::IndeholdtSPBidrag, "Indeholdt SP-bidrag - må ikke være negativ", "", ""},
    {40613, loen::Engangsindtaegter, "Engangsindtægter - må ikke være negativ", "", ""},
    {40614, loen::Engangsudgifter, "Engangsudgifter - må ikke være negativ", "", ""},
    {40615, loen::ArbAdmKapitalpension, "Den del af den arbejdsgiveradministrerede kapitalpension og ",
     "supplerende engangsydelse der kan henføres til den udenlandske ", "indkomst - må ikke være negativ"},
    {40616, loen::LoenBagud2, "Løn _", kNegativ, ""},
    {40619, loen::Loen2, "Løn - må ikke være negativ", "", ""},
};

double Graense(const TKontrolData& d) {
  return d.Tabeller->BundfradragGraense[TKontrolTabeller::Indeks(d.AarIndeks(), 0, 10)];
}

}  // namespace

bool CheckUdlandLoen(const TKontrolData& d, uint8_t k, int sektion, const T33ABlok& blok, TBemaerkning& bem) {
  bem.Clear();
  if (k == 0) return true;
  bem.SetTitle("Udland nr. " + std::to_string(sektion));
  auto fejl = [&](uint16_t nr, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    bem.Set(nr, a, b, c);
    return false;
  };
  for (int c = 1; c <= 2; ++c) {
    bem.Person = k;
    bem.Column = static_cast<uint8_t>(c);
    auto V = [&](std::size_t ofs) { return blok.Bel(ofs, k, c); };
    if (const auto* r = FoersteNegativ(blok, kLoenNegativ, k, c)) return fejl(r->Nr, r->A, r->B, r->C);
    if (!d.BagudForskudt()) {
      const char* a = "Løn vedrørende bagudforskudt indkomstår må kun udfyldes, ";
      const char* b = "hvis der er valgt bagudforskudt indkomstår i stamdata";
      if (V(loen::LoenBagud) > 0) return fejl(40620, a, b);
      if (V(loen::LoenBagud2) > 0) return fejl(40622, a, b);
    }
    const double brutto = V(loen::BruttoloenEfterAM);
    if (V(loen::Standardfradrag) - V(loen::Bundfradrag) > brutto)
      return fejl(40201, "Standardfradrag kan ikke overstige bruttoløn efter AM-bidrag");
    if (V(loen::Bundfradrag) > Graense(d))
      return fejl(40202, "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr " + KontrolBeloeb(Graense(d), 6));
    const double fradrag = V(loen::Standardfradrag) + V(loen::FagligtKontingent) + V(loen::AndreFradrag) +
                           V(loen::FradragKost) + V(loen::FradragLogi) + V(loen::Befordringsfradrag) -
                           V(loen::Bundfradrag);
    if (fradrag > brutto)
      return fejl(40203, "Summen af ligningsmæssige fradrag _", "- må ikke overstige bruttoløn efter AM-bidrag");
    if (V(loen::ObligSocialeBidrag) > brutto)
      return fejl(40204, "Obligatoriske sociale bidrag _", "- må ikke overstige bruttoløn efter AM-bidrag");
    const char* overA = "Løn vedr. bagudforskudt år _";
    const char* overB = "- må ikke overstige bidragspligtig løn ialt";
    const char* forA = "Feltet vedr. bagudforskudt indkomstår må ikke udfyldes ";
    const char* forB = "ved forskudsskatteberegning";
    const bool forskud = d.BeregningsArt() == 2;
    if (V(loen::LoenBagud) > V(loen::Loen)) return fejl(40205, overA, overB);
    if (forskud && V(loen::LoenBagud) > 0) return fejl(40206, forA, forB);
    if (forskud && V(loen::LoenBagud2) > 0) return fejl(40207, forA, forB);
    if (V(loen::LoenBagud2) > V(loen::Loen2)) return fejl(40209, overA, overB);
    const TBerParamRec& kt = *d.Kontekst;
    if (kt.Doedsfald && kt.SkiftetBo && kt.AfdoedPerson == k && V(loen::ArbAdmKapitalpension) > 0)
      return fejl(40210, "Arbejdsgiveradministreret kapitalpension, der kan henføres ",
                  "til udenlandsk indkomst udfyldes v/skiftet bo ikke for afdøde. ");
  }
  return true;
}

bool CheckVirkBeregning(const TKontrolData& d, const TUdlandKompRec& rec, TBemaerkning& bem) {
  bem.Clear();
  for (uint8_t k = 0; k <= 2; ++k)
    for (int s = 1; s <= 2; ++s)
      if (!CheckUdlandLoen(d, k, s, rec.Blok33AFor(s), bem)) return false;
  const uint8_t ordning[2] = {d.Byte("0184", 1), d.Byte("0184", 2)};
  // Each country section is checked in a copy: the check refreshes the relief methods of the
  // section it is given, and this run leaves the customer's record as it is.
  for (uint8_t k = 0; k <= 2; ++k)
    for (int s = cForsteLandSektion; s <= cSidsteLandSektion; ++s) {
      TLandBlok kopi(rec.Land(s));
      if (!CheckUdlandLand(d, k, s, kopi, ordning, bem)) return false;
    }
  bem.Clear();
  bem.SetTitle("Udenlandsk indkomst");
  for (int p = 1; p <= (d.ToPersoner() ? 2 : 1); ++p) {
    bem.Person = static_cast<uint8_t>(p);
    const double sum = d.Sum1->Blok(19).GetBel(p, 1);
    if (sum > Graense(d)) {
      bem.Set(20511, "Summen af bundfradrag i ligningsmæssige fradrag _",
              "for alle lande udgør kr " + KontrolBeloeb(sum) + ", _", "men må højst være kr " + KontrolBeloeb(Graense(d)));
      bem.Felt = 16053;  // the bottom deduction of the country sections, not the seafarers' days
      return false;
    }
  }
  if (d.Kontekst->BegrSkattepligt && (HasVirkData(rec, true, false, false, false) ||
                                      (d.ToPersoner() && HasVirkData(rec, false, true, false, false)))) {
    bem.Set(20517, "Der er valgt begrænset skattepligt._", "Der er også indtastet udenlandske indkomster._",
            "Den kombination kan ikke forekomme.");
    return false;
  }
  return true;
}
