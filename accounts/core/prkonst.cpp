// The accounts constants and module defaults.
#include "accounts/core/prkonst.h"

#include <array>
#include <cstdio>

#include "base/exception.h"

namespace {

std::string MedAar(const char* format) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, AarKort);
  return buf;
}

constexpr uint8_t kKoder[] = {1, 2, 3, 4, 5};

template <size_t N>
TPRValgListe Liste(const std::array<const char*, N>& t) {
  static_assert(N <= std::size(kKoder));
  return {std::span<const char* const>(t.data(), N), std::span<const uint8_t>(kKoder, N)};
}

constexpr std::array<const char*, 3> kJubi = {"Gamle regler", "Nye regler", "Forskerordning"};
constexpr std::array<const char*, 4> kEjdArt = {"Villa", "Ejerlejlighed", "Sommerhus", "Grund"};
constexpr std::array<const char*, 2> kEjdVurd = {"Ejendomsvurdering", "Anskaffelsessum"};
constexpr std::array<const char*, 4> kBankArt = {"Bankkonti", "Studielån fra SUstyrelsen", "Pantebreve i depot",
                                                 "Pantebreve ej i depot og anden gæld"};
constexpr std::array<const char*, 3> kPrioArt = {"Realkredit", "Pantebreve i depot", "Pantebreve ej i depot"};
constexpr std::array<const char*, 2> kPrioVurd = {"Restgæld", "Kursværdi"};
constexpr std::array<const char*, 2> kAnpArt = {"Skibsvirksomhed som er bierhverv",
                                                "Visse anpartsvirksomheder efter 11.maj 1989"};
constexpr std::array<const char*, 2> kFormueInput = {"Formue ultimo beregnes", "Formue ultimo indtastes"};
constexpr std::array<const char*, 2> kVirkVurd = {"Skattemæssigt resultat i Indkomst/kapitalforklaring",
                                                  "Driftsøkonomisk resultat i Indkomst/kapitalforklaring"};
constexpr std::array<const char*, 2> kPlacering = {"Kapitalregulering/kapitalforklaring",
                                                   "Indkomst/kapitalforklaring"};
constexpr std::array<const char*, 2> kOblArt = {"Obligationer, skattefrie", "Obligationer, skattepligtige"};
constexpr std::array<const char*, 2> kInvArt = {"Investeringsforeningsbeviser indberettet til ZEDI",
                                                "Investeringsforeningsbeviser ej indberettet til ZEDI"};
constexpr std::array<const char*, 3> kInvGrundlag = {"Aktiebaseret", "Obligationsbaseret", "Andet"};
constexpr std::array<const char*, 4> kAktArt = {
    "Aktier, børsnoterede i dansk depot", "Aktier, unoterede, ej indberettet til ZEDI",
    "Aktier, børsnoterede ej i dansk depot", "Aktier, unoterede, indberettet til ZEDI"};
constexpr std::array<const char*, 2> kKursInput = {"Kursværdi beregnes", "Kursværdi indtastes"};
constexpr std::array<const char*, 2> kPanArt = {"Pantebreve i depot", "Pantebreve ej i depot"};
constexpr std::array<const char*, 2> kUltimoInput = {"Ultimo beregnes", "Ultimo indtastes"};
constexpr std::array<const char*, 2> kMedtages = {"Medtages ikke", "Medtages"};
constexpr std::array<const char*, 5> kUdsZediPlac = {
    "Medtages ikke", "Kapitalregulering/kapitalforklaring", "Personlige skatter/kapitalforklaring",
    "Kapitalregulering/kapitalforklaring afrundet til tusind kr.",
    "Personlige skatter/kapitalforklaring afrundet til tusind kr."};
constexpr std::array<const char*, 2> kIndkUdlArt = {"Honorarmodtagere", "Erhvervsdrivende"};
constexpr std::array<const char*, 3> kAcontoSats = {"Aconto skat 30 %, henlagt 2003 - 2004",
                                                    "Aconto skat 28 %, henlagt 2005 - 2006",
                                                    "Aconto skat 25 %, henlagt 2007 -"};
constexpr std::array<const char*, 2> kPlacUdsZedi = {"Kapitalregulering/kapitalforklaring",
                                                     "Personlige skatter/kapitalforklaring"};
constexpr std::array<const char*, 2> kPlacOpsOver = {"Indkomst/kapitalforklaring",
                                                     "Virksomhedsindkomst/indkomstopgørelse"};
constexpr std::array<const char*, 3> kDelAarArt = {"Delårs-beløb", "Helårs-beløb", "Engangs-beløb"};
constexpr std::array<const char*, 3> kOmregnMetode = {"Standard", "Angiv dage", "Angiv måneder"};
constexpr std::array<const char*, 2> kMedtagesOmvendt = {"Medtages", "Medtages ikke"};

const std::array<TPRValgListe, PRValgListeAntal>& Lister() {
  static const std::array<TPRValgListe, PRValgListeAntal> l = {
      Liste(kJubi),        Liste(kEjdArt),       Liste(kEjdVurd),      Liste(kBankArt),     Liste(kPrioArt),
      Liste(kPrioVurd),    Liste(kAnpArt),       Liste(kFormueInput),  Liste(kVirkVurd),    Liste(kPlacering),
      Liste(kOblArt),      Liste(kInvArt),       Liste(kInvGrundlag),  Liste(kAktArt),      Liste(kPlacering),
      Liste(kKursInput),   Liste(kPanArt),       Liste(kUltimoInput),  Liste(kUltimoInput), Liste(kMedtages),
      Liste(kUdsZediPlac), Liste(kIndkUdlArt),   Liste(kAcontoSats),   Liste(kMedtages),    Liste(kPlacUdsZedi),
      Liste(kPlacOpsOver), Liste(kDelAarArt),    Liste(kOmregnMetode), Liste(kMedtagesOmvendt)};
  return l;
}

}  // namespace

const std::string HeadPRFil = MedAar("HeadPR%s.dat");
const std::string FootPRFil = MedAar("FootPR%s.dat");

const TPRValgListe& PRValgListe(int nr) {
  if (nr < 1 || nr > PRValgListeAntal) throw ERangeError("Valgliste uden for området: " + std::to_string(nr));
  return Lister()[static_cast<size_t>(nr - 1)];
}

std::string PRValgTekst(int nr, uint8_t kode) {
  const TPRValgListe& l = PRValgListe(nr);
  for (size_t i = 0; i < l.Koder.size(); ++i)
    if (l.Koder[i] == kode) return l.Tekster[i];
  return {};
}

TPRStandarder& PRStandarder() {
  static TPRStandarder s;
  return s;
}
