// The rules of one country section.
#include "taxcalc/validation/udlandland.h"

#include <string>

#include "base/numdate.h"
#include "taxcalc/foreign/udlandkomp.h"

namespace {

const char* const kLoenStreg = "Løn _";
const char* const kNegativ = "må ikke være negativ";
const char* const kArbAdmA = "Den del af den arbejdsgiveradministrerede kapitalpension og ";
const char* const kArbAdmB = "supplerende engangsydelse der kan henføres til den udenlandske ";

const TUdlandIkkeNegativ kTrin1[] = {
    {40701, land::LoenDansk, "Løn - må ikke være negativ", "", ""},
    {40702, land::VirkKontingent, "Kontingent arbejdsgiverforening _", kNegativ, ""},
    {40704, land::Udbytte, "Udbytte - må ikke være negativ", "", ""},
    {40706, land::Royalty, "Royalty - må ikke være negativ", "", ""},
    {40708, land::Standardfradrag, "Standardfradrag ved lønarbejde _", kNegativ, ""},
    {40709, land::FagligtKontingent, "Fagligt kontingent - må ikke være negativ", "", ""},
    {40710, land::AndreFradrag, "Andre fradrag - må ikke være negativ", "", ""},
    {40711, land::VirkKapitalafkast, "Kapitalafkast - må ikke være negativ", "", ""},
    {40712, land::VirkIndkomst, "Indkomst til virksomhedsbeskatning _", kNegativ, ""},
    {40713, land::VirkRentekorrektion, "Rentekorrektion - må ikke være negativ", "", ""},
    {40714, land::BetaltZediOevrigt, "Betalt indkomstskat - må ikke være negativ", "", ""},
    {40717, land::BetaltZediVirk, "Betalt indkomstskat - må ikke være negativ", "", ""},
    {40719, land::Bundfradrag, "Bundfradrag i ligningsmæssige fradrag _", kNegativ, ""},
    {40720, land::UdbytteNoteretUdenDepot, "Udbytte - må ikke være negativ", "", ""},
    {40721, land::UdbytteskatUdenDepot, "Indeholdt udbytteskat - må ikke være negativ", "", ""},
    {40722, land::PrivatPension, "Private pensioner - må ikke være negativ", "", ""},
    {40723, land::UdbytteNaeringsaktier, "Udbytte af næringsaktier - må ikke være negativ", "", ""},
    {40724, land::FradragKost, "Fradrag for udgifter til kost _", kNegativ, ""},
    {40725, land::FradragLogi, "Fradrag for udgifter til logi _", kNegativ, ""},
    {40726, land::Befordringsfradrag, "Befordringsfradrag - må ikke være negativ", "", ""},
    {40727, land::ObligSocialeBidrag, "Obligatoriske sociale bidrag - må ikke være negativ", "", ""},
    {40729, land::Kapitalvaerdistigning, "Kapitalværdistigning - må ikke være negativ", "", ""},
    {40730, land::AndreFradragKapital, "Andre fradrag i kapitalindkomst - må ikke være negativ", "", ""},
    {40731, land::BetaltZediUdbytter, "Betalt skat af udbytter - må ikke være negativ", "", ""},
    {40732, land::BetaltZediRenter, "Betalt skat af renter - må ikke være negativ", "", ""},
    {40733, land::BetaltZediRoyalty, "Betalt skat af royalty - må ikke være negativ", "", ""},
    {40734, land::LoenBagudDansk, kLoenStreg, kNegativ, ""},
    // The business module's rule list leaves out these four, the tax module's has them: one table
    // checks the record in both, as a negative withheld contribution or one-off amount is as wrong.
    {40735, land::IndeholdtAMBidrag, "Indeholdt AM-bidrag - må ikke være negativ", "", ""},
    {40736, land::IndeholdtSPBidrag, "Indeholdt SP-bidrag - må ikke være negativ", "", ""},
    {40737, land::Engangsindtaegter, "Engangsindtægter - må ikke være negativ", "", ""},
    {40738, land::Engangsudgifter, "Engangsudgifter - må ikke være negativ", "", ""},
    {40739, land::BetaltZediKapital, "Betalt skat af kapitalindkomst - må ikke være negativ", "", ""},
    {40740, land::ArbAdmKapitalpension, kArbAdmA, kArbAdmB, "indkomst - må ikke være negativ"},
    {40741, land::UdbytteDanskDepot, "Udbytte - må ikke være negativ", "", ""},
    {40742, land::UdbytteskatDanskDepot, "Indeholdt udbytteskat - må ikke være negativ", "", ""},
    {40743, land::LoenBagudMedAM, kLoenStreg, kNegativ, ""},
    {40745, land::AndenPersonligBagud, kLoenStreg, kNegativ, ""},
    {40747, land::AndenPersonligIndkomst, "Anden personlig indkomst - må ikke være negativ", "", ""},
    {40750, land::LoenMedAM, "Løn - må ikke være negativ", "", ""},
    {40751, land::UdbytteUnoteret, "Udbytte - må ikke være negativ", "", ""},
};

const TUdlandIkkeNegativ kTrin1Sidst[] = {
    {40756, land::OffentligPension, "Offentlige pensioner - må ikke være negativ", "", ""},
    {40757, land::SocialPension, "Sociale pensioner - må ikke være negativ", "", ""},
    {40758, land::Bestyrelseshonorar, "Bestyrelseshonorarer - må ikke være negativ", "", ""},
};

class TLandRegler {
public:
  TLandRegler(const TKontrolData& d, uint8_t k, TLandBlok& blok, const uint8_t (&ordning)[2], TBemaerkning& bem)
      : D(d), K(k), Blok(blok), Ordning(ordning), Bem(bem) {}

  bool Run() {
    if (K == 1 || K == 2)
      for (int c = 1; c <= 2; ++c)
        if (!Trin1(c)) return false;
    if (K == 0 && !Trin2()) return false;
    if (K == 1 || K == 2)
      for (int c = 1; c <= 2; ++c)
        if (!Trin3(c)) return false;
    return true;
  }

private:
  double V(std::size_t ofs) const { return Blok.Bel(ofs, K, C); }
  bool Fejl(uint16_t nr, std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    Bem.Set(nr, a, b, c);
    return false;
  }
  void Saet(int c) {
    C = c;
    Bem.Person = K;
    Bem.Column = static_cast<uint8_t>(c);
  }
  double Graense() const { return D.Tabeller->BundfradragGraense[TKontrolTabeller::Indeks(D.AarIndeks(), 0, 10)]; }

  // The section's three pension relief methods from the country table, into the section: the
  // computation's relief reads them there. Name, rates and relief kind stay as entered.
  void OpdaterMetoder() {
    TLandBlok tabel(Blok);
    UpdateUdlandLand(tabel);
    for (int i = 0; i < 3; ++i) Blok.SetKodeA(i, tabel.KodeA(i));
  }

  bool Trin1(int c) {
    Saet(c);
    OpdaterMetoder();
    if (const auto* r = FoersteNegativ(Blok, kTrin1, K, C)) return Fejl(r->Nr, r->A, r->B, r->C);
    if (!D.BagudForskudt()) {
      const char* a = "Løn vedrørende bagudforskudt indkomstår må kun udfyldes, ";
      const char* b = "hvis der er valgt bagudforskudt indkomstår i stamdata";
      if (V(land::LoenBagudDansk) > 0) return Fejl(40751, a, b);
      if (V(land::LoenBagudMedAM) > 0) return Fejl(40753, a, b);
      if (V(land::AndenPersonligBagud) > 0) return Fejl(40755, a, b);
    }
    if (const auto* r = FoersteNegativ(Blok, kTrin1Sidst, K, C)) return Fejl(r->Nr, r->A, r->B, r->C);
    return true;
  }

  bool Trin2() {
    Bem.Person = 0;
    Bem.Column = 0;
    const char* pct = "Lempelsesprocent skal være mellem 0 og 100 %";
    auto uden = [](int32_t v) { return v < 0 || v > 100; };
    const int32_t udbytte = Blok.Sats(0), rente = Blok.Sats(1), royalty = Blok.Sats(2);
    if (uden(rente)) return Fejl(40301, pct);
    if (uden(royalty)) return Fejl(40302, pct);
    if (uden(udbytte)) return Fejl(40303, pct);
    const int32_t kode = Blok.LandKode();
    if (kode == 14 && udbytte != 0 && udbytte != 15)
      return Fejl(40304, "For Irland skal max lempelse for udbytte være 0 el. 15 % - Tast ");
    if (kode == 47 && royalty != 0 && royalty != 3 && royalty != 5 && royalty != 10 && royalty != 15)
      return Fejl(40305, "For Argentina skal max lempelse for royalty være 0,3,5,10 el. 15");
    if (kode == 52)
      return Fejl(40306, "Der er valgt \"Tyskland (Gl.)\" i oversigten over lande.__",
                  "Den \"gamle\" overenskomst med Tyskland er ophævet._", "Landevalget skal ændres");
    return true;
  }

  bool Trin3(int c) {
    Saet(c);
    if (Ordning[K - 1] == 1 && V(land::VirkIndkomst) > 0 &&
        V(land::VirkOverskud) + V(land::VirkNettorente) + V(land::VirkRentekorrektion) - V(land::VirkKapitalafkast) <
            V(land::VirkIndkomst))
      return Fejl(40310, "Indkomst til virksomhedsbeskatning er for høj");
    if (V(land::Bundfradrag) > Graense())
      return Fejl(40311, "Bundfradrag i ligningsmæssige fradrag _", "må højst være kr " + KontrolBeloeb(Graense(), 6));
    const double fradrag = V(land::Standardfradrag) + V(land::FagligtKontingent) + V(land::AndreFradrag) +
                           V(land::FradragKost) + V(land::FradragLogi) + V(land::Befordringsfradrag) -
                           V(land::Bundfradrag);
    if (fradrag > V(land::LoenIAlt)) return Fejl(40313, "Summen af ligningsmæssige fradrag - må ikke overstige bruttoløn");
    if (V(land::ObligSocialeBidrag) > V(land::LoenIAlt))
      return Fejl(40314, "Obligatoriske sociale bidrag _", "- må ikke overstige bruttoløn efter AM-bidrag");
    if (c == 1) {
      const double loft = RoundByRule(
          1, static_cast<double>(static_cast<long double>(V(land::CFCIndkomst)) * D.Tabeller->SelskabsskatPct / 100));
      if (V(land::UnderliggendeSelskabsskat) > loft)
        return Fejl(40315, "CFC-indkomst: Underliggende selskabsskat _", "må højst være " + KontrolBeloeb(loft));
    }
    const bool forskud = D.BeregningsArt() == 2;
    const char* overA = "Løn vedr. bagudforskudt år _";
    const char* overB = "- må ikke overstige bidragspligtig løn ialt";
    const char* forA = "Feltet vedr. bagudforskudt indkomstår må ikke udfyldes ";
    const char* forB = "ved forskudsskatteberegning";
    if (V(land::LoenBagudDansk) > V(land::LoenDansk)) return Fejl(40316, overA, overB);
    if (forskud && V(land::LoenBagudDansk) > 0) return Fejl(40317, forA, forB);
    if (V(land::LoenBagudMedAM) > V(land::LoenMedAM)) return Fejl(40318, overA, overB);
    if (forskud && V(land::LoenBagudMedAM) > 0) return Fejl(40319, forA, forB);
    if (V(land::AndenPersonligBagud) > V(land::AndenPersonligIndkomst)) return Fejl(40322, overA, overB);
    if (forskud && V(land::AndenPersonligBagud) > 0) return Fejl(40323, forA, forB);
    const char* pensB = "er undergivet specielle beskatnings- eller lempelsesregler. ";
    const char* pensC = "Se nærmere i felthjælpen ved at trykke <F1> i feltet.";
    // A1 private, A2 social, A3 public pensions, as the relief sorts the pensions by them.
    if (V(land::PrivatPension) > 0 && Blok.KodeA(0) == 3)
      return Fejl(40328, "Indtastning af private pensioner er ikke tilladt. Disse ", pensB, pensC);
    if (V(land::SocialPension) > 0 && Blok.KodeA(1) == 3)
      return Fejl(40329, "Indtastning af sociale pensioner er ikke tilladt. Disse ", pensB, pensC);
    if (V(land::OffentligPension) > 0 && Blok.KodeA(2) == 3)
      return Fejl(40330, "Indtastning af offentlige pensioner er ikke tilladt. Disse ", pensB, pensC);
    const TBerParamRec& k = *D.Kontekst;
    if (k.Doedsfald && k.SkiftetBo && k.AfdoedPerson == K && V(land::ArbAdmKapitalpension) > 0)
      return Fejl(40331, "Arbejdsgiveradministreret kapitalpension, der kan henføres ",
                  "til udenlandsk indkomst udfyldes v/skiftet bo ikke for afdøde. ");
    return true;
  }

  const TKontrolData& D;
  uint8_t K;
  TLandBlok& Blok;
  const uint8_t (&Ordning)[2];
  TBemaerkning& Bem;
  int C = 1;
};

}  // namespace

bool CheckUdlandLand(const TKontrolData& d, uint8_t k, int sektion, TLandBlok& blok, const uint8_t (&ordning)[2],
                     TBemaerkning& bem) {
  bem.Clear();
  bem.SetTitle("Udland nr. " + std::to_string(sektion));
  return TLandRegler(d, k, blok, ordning, bem).Run();
}
