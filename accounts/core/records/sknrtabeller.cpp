// The SK-number texts, the information sheet and the SK-number groups.
#include "accounts/core/records/sknrtabeller.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "accounts/core/prkonst.h"
#include "base/cp1252.h"

namespace {

constexpr std::size_t kTekstBredde = 100;

std::string Udfyld(std::string tekst) {
  const std::size_t n = Cp1252Length(tekst);
  if (n < kTekstBredde) tekst.append(kTekstBredde - n, ' ');
  return tekst;
}

struct TS10Tekst {
  int16_t SkNr;
  const char* Tekst;
  int AarFoer = -1;  // >= 0: the text ends with the income year less this many years
  const char* Hale = "";
};

// In the order of the places.
constexpr TS10Tekst kS10[] = {
    {202, "13: Lønindkomst, bestyrelseshonorar, fri bil mv."},
    {311, "Pensionslignende ydelser fra tidligere arbejdsgiver"},
    {334, "Forskerløn med AM-bidragspligt"},
    {207, "Anden personlig indkomst som fx fri telefon, privat dagpleje og hushjælp mv."},
    {210, "36: Honorarer og vederlag i form af visse goder mv."},
    {304, "14: Dagpenge, bortset fra dagpenge der erstatter B-indkomst mv."},
    {305, "14: Pensioner, kontanthjælp, stipendier fra SU og dagpenge der erstatter B-indkomst mv."},
    {212, "Modtaget underholdsbidrag"},
    {229, "38,50,51,52,53: Uddelinger fra foreninger og fonde mv. Gruppelivsforsikring. Visse personalegoder"},
    {250, "Anden personlig indkomst"},
    {253, "Personlig engangsindkomst"},
    {256, "39: Hædersgaver"},
    {6204, "14: Begrænset skattepligt 204, indkomst der berettiger til personfradrag"},
    {7204, "14: Begrænset skattepligt 204, indkomst der ikke berettiger til personfradrag"},
    {530, "Ophævet etableringskonto, indskud foretaget senest 31/12 2001"},
    {533, "Ophævet etableringskonto, indskud foretaget efter 1/1 2002"},
    {215, "Ophævet etableringskonto, anvendt til køb af aktier mv."},
    {835, "Særligt kapitalafkast af aktier og anparter"},
    {475, "Begrænset skattepligt, skattefri del af pension mv."},
    {355, "Efterbeskatning af fleksydelses- og efterlønsbidrag før 2002"},
    {356, "Efterbeskatning af fleksydelses- og efterlønsbidrag efter 2001"},
    {317, "Andre pensioner, positiv/negativ"},
    {1025, "Begrænset skattepligt, dansk pension, bopæl Portugal"},
    {335, "Forskerløn uden AM-bidragspligt"},
    {260, "Fratrædelsesgodtgørelse aftalt før 1. januar 2000 før AM-bidrag mv."},
    {258, "..heraf indsat på pensionsordning"},
    {259, "..heraf tingsgaver"},
    {243, "Jubilæumsgratiale og fratrædelsesgodgørelse mv. før AM-bidrag mv."},
    {568, "..heraf indsat på pensionsordning"},
    {569, "..heraf tingsgaver"},
    {336, "Forskerjubilæumsgratiale/fratrædelsesgodgørelse med AM-bidragspligt"},
    {337, "Forskerjubilæumsgratiale indsat på pensionsordning"},
    {261, "Den del af indkomstårets lønindkomst mv. som vedrører ", 0},
    {266, "Den del af indkomstårets godtgørelser mv. aftalt før 1.1.2000, som vedrører ", 0},
    {7266, "Den del af indkomstårets jubilæumsgratialer mv. som vedrører ", 0, ", nye regler"},
    {917, "Den del af indkomstårets indeholdte AM-bidrag, som er indeholdt for ", 1},
    {918, "Den del af indkomstårets indeholdte AM-bidrag, som er indeholdt for ", 0},
    {919, "Den del af indkomstårets indeholdte særlige pens.opsp (SP), som er indeholdt for ", 1},
    {923, "Den del af indkomstårets indeholdte særlige pens.opsp (SP), som er indeholdt for ", 0},
    {338, "Den del af forskerløn mv. som vedrører ", 0},
    {339, "Den del af forskerjubilæumsgratiale som vedrører ", 0},
    {416, "Skattekode 1,2,4: Bidrag og præmie til privattegnet pension med løbende udbetalinger og ratepension"},
    {433, "Skattekode 3: Bidrag og præmie til privattegnet kapitalpension"},
    {477, "Tilbagebetalt kontanthjælp, introduktionsydelse mv."},
    {425, "Øvrige fradrag i personlig indkomst"},
    {546, "Arbejdsgiveradministreret kapitalpension, bidrag og præmie efter AM-bidrag"},
    {547, "Arbejdsgiveradministreret kapitalpension, supplerende engangsydelse efter AM-bidrag"},
    {519, "Arbejdsgiveradministreret kapitalpension, DIS-Del af SK-nr. 546+547"},
    {426, "Fradragsberettiget indskud på iværksætterkonto"},
    {272, "Søindkomst"},
    {267, "Søindkomst, Færøerne og Grønland"},
    {506, "DIS-indkomst, uden for begrænset fart"},
    {508, "DIS-indkomst begrænset fart"},
    {200, "DIS-indkomst, jubilæumsgratiale og fratrædelsesgodtgørelse"},
    {698, "DIS-indkomst, jubilæumsgratiale/fratrædelsesgodtgørelse, heraf indsat på pensionsordning"},
    {717, "Antal sødage"},
    {741, "Antal DIS-dage, uden for begrænset fart"},
    {743, "Antal DIS-dage, begrænset fart"},
    {218,
     "Lejeindtægt ved udleje af helårsbolig en del af året samt sommerhus og værelsesudlejning. Gælder kun egen bolig"},
    {217, "Over-/underskud ved visse skibsprojekter. Overskud ved anden anpartsvirksomhed"},
    {254, "Fortjeneste/tab ved ophør af visse skibsprojekter. Fortjeneste ved ophør af anden anpartsvirksomhed"},
    {233,
     "Renteindtægter af indestående i pengeinstitut, obligationer og pantebreve i depot mv. Udlodning "
     "obligationsbaserede investeringsforeninger"},
    {249, "Reservefondsudlodninger og kapitalværdistigninger af pensionsordninger"},
    {247, "Udlodning fra investeringsselskab/forening, hvor der er indeholdt udbytteskat"},
    {239,
     "Renter af pantebrev ej i depot. Gev/tab investeringsselskab, og i udloddende blandet og obligationsbaseret "
     "investeringsforening"},
    {214, "Anden kapitalindkomst, fx finansielle kontrakter og aftaler mv."},
    {483, "Renteudgifter af gæld til realkreditinstitutter og reallånefonde samt kurstab ved omlægning af kontantlån"},
    {481,
     "Renteudgifter af gæld til pengeinstitutter, pensionskasser, forsikrings- og finansieringsselskaber, "
     "kontoordninger samt af pantebreve i depot"},
    {489, "Renteudgifter af studielån fra SUstyrelsen"},
    {485,
     "Renteudgifter af anden gæld, herunder af statsgaranterede studielån i pengeinstitut samt af pantebreve ej i "
     "depot"},
    {532, "Skattefri udlodning fra investeringsforening, hvor der er indeholdt 28% udbytteskat"},
    {1439, "Fagligt kontingent"},
    {3439, "Bidrag til A-kasse, efterlønsordning og fleksydelse. Ansattes årlige betaling vedr. PC-ordning"},
    {417, "Befordring"},
    {419, "Standardfradrag for børnedagplejere og fiskere"},
    {449, "Øvrige lønmodtagerudgifter over bundfradrag"},
    {411, "Underholdsbidrag til tidligere ægtefælle og børnebidrag. Aftægtsforpligtelser mv."},
    {412, "Gaver til godkendte foreninger over bundfradrag. Gaver til kulturinstitutioner"},
    {472, "Fradragsberettiget indskud på etableringskonto"},
    {9412, "Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv."},
    {427, "Begrænset skattepligt, fradrag for gifte med lønarbejde"},
    {595, "Fradrag vedr. DIS-indkomst (begrænset fart)"},
    {3490, "Beregningsgrundlag for beskæftigelsesfradrag jf. KSL § 5B og LL § 8M"},
    {501,
     "Udbytte af danske børsnoterede aktier i dansk depot og udlodning fra visse investeringsforeninger, der er "
     "indberettet til ZEDI"},
    {505,
     "Udbytte af danske børsnoterede aktier og udlodning fra visse investeringsforeninger, der ikke er medtaget i felt "
     "501"},
    {502,
     "Gevinst/tab på børsnoterede aktier/investeringsbeviser og udbytte/udlodning, hvor der ikke er indeholdt "
     "udbytteskat"},
    {310, "Udbytte af danske unoterede aktier, der er indberettet til ZEDI"},
    {316,
     "Udbytte af danske unoterede aktier og udlodning fra visse investeringsforeninger, der ikke er medtaget i felt "
     "310"},
    {312, "Gevinst/tab på unoterede aktier og udbytte/udlodning, hvor der ikke er indeholdt udbytteskat"},
    {1131, "Indeholdt A-skat"},
    {1134, "Pålignet B-skat"},
    {364, "Restskat for ", 2},
    {1009, "Pgf. 55 tilbagebetaling af skat"},
    {1016, "Frivillig indbetaling i året"},
    {1026, "Begrænset skattepligt, betalt skat i udlandet af dansk pension"},
    {1136, "Indeholdt A-skat af forskerindkomst"},
    {1358, "Af løn mv."},
    {4358, "Af virksomhed og B-indkomst"},
    {7358, "Af forskerindkomst"},
    {1357, "Af løn mv."},
    {4357, "Af virksomhed og B-indkomst"},
    {7357, "Af forskerindkomst"},
    {424, "Erhvervsdrivende, henlæggelse indkomstudligningskonto"},
    {220, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 30%"},
    {422, "Honorar, henlæggelse indkomstudligningskonto"},
    {208, "Honorar, overførsel fra indkomstudligningskonto 30%"},
    {206, "Honorar, overførsel fra indkomstudligningskonto 28%"},
    {211, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 28%"},
    {203, "Honorar, overførsel fra indkomstudligningskonto 25%"},
    {209, "Erhvervsdrivende, overførsel fra indkomstudligningskonto 25%"},
};
static_assert(std::size(kS10) <= TSkemaS10Obj::Antal);

struct TOplSedPunkt {
  uint8_t Gruppe;
  int16_t Pkt;
  int16_t SkNr;
  bool Direktoer;  // a director's amount goes to SK 210 instead
  const char* Tekst;
};

// In the order of the sheet.
constexpr TOplSedPunkt kOplSed[] = {
    {1, 13, 202, false, "A-indkomst, hvoraf der skal betales AM-bidrag mv."},
    {1, 14, 304, false,
     "A-indkomst, ej AM-bidragspligtig - Dagpenge bortset fra dagpenge der erstatter B-indkomst mv."},
    {1, 141, 305, false,
     "A-indkomst, ej AM-bidragspligtig - Pensioner, kontanthjælp, SU og dagpenge der erstatter B-indkomst mv."},
    {1, 15, 1131, false, "Indeholdt A-skat"},
    {1, 16, 1358, false, "Indeholdt arbejdsmarkedsbidrag (AM-bidrag) på 8%"},
    {1, 17, 1357, false, "Indeholdt særlig pensionsopsparing (SP-bidrag) på 1%"},
    {2, 19, 0, false, "Værdi af bil til rådighed"},
    {2, 21, 0, false, "Værdi af fri kost og logi efter Ligningsrådets satser"},
    {1, 36, 210, false, "B-indkomst, AM-bidragspligtig"},
    {1, 38, 229, false, "B-indkomst, ej AM-bidragspligtig"},
    {1, 39, 256, false, "Hædersgaver"},
    {4, 48, 0, false, "Skattefri rejse- og befordringsgodtgørelse"},
    {0, 0, 0, false, "Direktør mv. der skal betale AM-bidrag mv. af fri bolig, sommerhus og lystbåd"},
    {1, 50, 229, true, "Værdi af fri helårsbolig"},
    {1, 51, 229, true, "Værdi af fri sommerbolig i DK"},
    {1, 52, 229, true, "Værdi af fri lystbåd"},
    {1, 53, 229, false, "Værdi af fri TV-licens"},
    {1, 54, 207, false, "Værdi af fri telefon"},
    {3, 69, 260, false, "Jubilæumsgratiale, fratrædelsesgodtgørelse og vederlag for afløsning af pensionstilsagn"},
    {3, 70, 258, false, "..heraf indbetalt til pensionsordning"},
    {3, 71, 259, false, "..heraf tingsgaver uden AM-bidragspligt"},
};
static_assert(std::size(kOplSed) == TOplSedObj::Antal);

bool Indeholder(std::span<const int16_t> liste, int16_t skNr) {
  return std::find(liste.begin(), liste.end(), skNr) != liste.end();
}

int Position(std::span<const int16_t> liste, int16_t skNr) {
  const auto it = std::find(liste.begin(), liste.end(), skNr);
  return it == liste.end() ? 0 : static_cast<int>(it - liste.begin()) + 1;
}

}  // namespace

TSkemaS10Obj::TSkemaS10Obj() {
  const int aar = std::atoi(IndkomstAar);
  for (std::size_t i = 0; i < std::size(kS10); ++i) {
    const TS10Tekst& t = kS10[i];
    std::string tekst = t.Tekst;
    if (t.AarFoer >= 0) tekst += std::to_string(aar - t.AarFoer) + t.Hale;
    Poster[i] = {Udfyld(std::move(tekst)), t.SkNr};
  }
}

std::string TSkemaS10Obj::GetTekst(int16_t skNr, bool kort) const {
  const auto it =
      std::find_if(Poster.begin(), Poster.end(), [skNr](const TPost& p) { return p.SkNr == skNr && !p.Tekst.empty(); });
  if (it == Poster.end()) return "";
  if (!kort) return it->Tekst;
  std::string_view t = it->Tekst;
  if (const std::size_t kolon = t.find(": "); kolon != std::string_view::npos) {
    t.remove_prefix(kolon + 2);
    t.remove_prefix(std::min(t.find_first_not_of(' '), t.size()));
  }
  const std::size_t slut = t.find_last_not_of(' ');
  return std::string(t.substr(0, slut == std::string_view::npos ? 0 : slut + 1));
}

TOplSedObj::TOplSedObj(bool direktoer) {
  for (std::size_t i = 0; i < std::size(kOplSed); ++i) {
    const TOplSedPunkt& p = kOplSed[i];
    Punkter[i] = {p.Gruppe, p.Pkt, direktoer && p.Direktoer ? int16_t{210} : p.SkNr, Udfyld(p.Tekst)};
  }
}

const TOplSedObj::TPunkt* TOplSedObj::Find(uint8_t pkt) const {
  const auto it = std::find_if(Punkter.begin(), Punkter.end(), [pkt](const TPunkt& p) { return p.Pkt == pkt; });
  return it == Punkter.end() ? nullptr : &*it;
}

std::string TOplSedObj::GetTekst(uint8_t pkt) const {
  const TPunkt* p = Find(pkt);
  return p ? p->Tekst : "";
}

int16_t TOplSedObj::GetSkNr(uint8_t pkt) const {
  const TPunkt* p = Find(pkt);
  return p ? p->SkNr : 0;
}

uint8_t TOplSedObj::GetGruppe(uint8_t pkt) const {
  const TPunkt* p = Find(pkt);
  return p ? p->Gruppe : 0;
}

int GetOplSedPos(uint8_t pkt) {
  for (std::size_t i = 0; i < std::size(kOplSed); ++i)
    if (kOplSed[i].Pkt == pkt) return static_cast<int>(i) + 1;
  return 0;
}

uint8_t GetOplSedPkt(int pos) {
  if (pos < 1 || pos > static_cast<int>(std::size(kOplSed))) return 0;
  return static_cast<uint8_t>(kOplSed[pos - 1].Pkt);
}

bool IsSkNrInGruppe(uint8_t gruppe, int16_t skNr) {
  const std::span<const int16_t> persInd = SkGruppePersInd, somand = SkGruppeIndSomand;
  switch (gruppe) {
    case 1: return Indeholder(persInd, skNr);
    case 10: return Indeholder(somand, skNr);
    case 11: return Indeholder(SkGruppeFraPers, skNr);
    case 12: return Indeholder(SkGruppeFraLign, skNr);
    // The wage numbers without A-tax (207, 210), and those without contributions (304 on).
    case 200: return Indeholder(persInd.subspan(3, 2), skNr);
    case 201: return Indeholder(persInd.subspan(5), skNr);
    // The seafarer numbers without contributions (267 on), without A-tax (506 on) and without
    // days at sea (200, 698).
    case 202: return Indeholder(somand.subspan(1), skNr);
    case 203: return Indeholder(somand.subspan(2), skNr);
    case 209: return Indeholder(somand.subspan(4), skNr);
    default: return false;
  }
}

int GetSkNrPosition(uint8_t gruppe, int16_t skNr) {
  switch (gruppe) {
    case 1: return Position(SkGruppePersInd, skNr);
    case 10: return Position(SkGruppeIndSomand, skNr);
    case 11: return Position(SkGruppeFraPers, skNr);
    case 12: return Position(SkGruppeFraLign, skNr);
    case 204: return Position(SkGruppeKapInd, skNr);
    case 205: return Position(SkGruppeKapUd, skNr);
    // Sea income with the Faroe Islands and Greenland counted as one, then the two DIS kinds.
    case 206: return skNr == 267 || skNr == 272 ? 1 : skNr == 506 ? 2 : skNr == 508 ? 3 : 0;
    case 210: return Position(SkGruppeUdlign, skNr);
    default: return 0;
  }
}

bool IsFradragPersSkNr(int16_t skNr) { return Indeholder(std::span<const int16_t>(SkGruppeFraPers).first(5), skNr); }

const TSkemaS10Obj& SkemaS10() {
  static const TSkemaS10Obj skema;
  return skema;
}
