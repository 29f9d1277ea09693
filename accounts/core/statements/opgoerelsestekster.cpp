// The statement line texts.
#include "accounts/core/statements/opgoerelsestekster.h"

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/records/tekstliste.h"

namespace {

constexpr const char* kIAlt = " I ALT";

}  // namespace

std::string GetIndOpgTekst(uint8_t art) {
  return TekstFraListe({"PERSONLIG INDKOMST", "KAPITALINDKOMST", "LIGNINGSMÆSSIGE FRADRAG", "SKATTEPLIGTIG INDKOMST",
                        "INDKOMST TIL VIRKSOMHEDSBESKATNING", "AKTIEINDKOMST", "SAMLET INDKOMST"},
                       art);
}

std::string GetIndPerTekst(uint8_t art) {
  return TekstFraListe({"Personlig indkomst", "Fradrag personlig indkomst"}, art);
}

std::string GetIndPerIndTekst(uint8_t art) {
  return TekstFraListe({"Personlig indkomst virksomhed", "Personlig indkomst, AM-bidragspligtig",
                        "Jubilæumsgratiale mv.", "Personlig indkomst hvoraf der ikke skal betales AM-bidrag",
                        "Genvundne afskrivninger, skattepligtig del", "Udenlandsk personlig indkomst"},
                       art);
}

std::string GetIndPerFraTekst(uint8_t art) {
  return TekstFraListe({"Rateforsikring og rateopsparing", "Kapitalpension", "Tilbagebetalt kontanthjælp",
                        "Øvrige fradrag i personlig indkomst", "Fradragsberettiget indskud på iværksætterkonto"},
                       art);
}

std::string GetIndKaITekst(uint8_t art) {
  return TekstFraListe({"Kapitalafkast virksomhed", "Ejendom", "Reservefondsudlodning", "Renteindtægter",
                        "Udlodning fra investeringsforeninger", "Anparter", "Anden kapitalindkomst",
                        "Rentekorrektion virksomhed", "Renteudgifter", "Udenlandsk kapitalindkomst"},
                       art);
}

std::string GetIndKaIEjdTekst(uint8_t art) {
  return TekstFraListe({"Overskud ejendom", "Værelses- og sommerhusudlejning "}, art);
}

std::string GetIndKaIAnpTekst(uint8_t art) {
  return TekstFraListe({"Fortjeneste/tab vedr. anparter", "Genvundne afskrivninger, skattepligtig del"}, art);
}

std::string GetIndKaIRenteITekst(uint8_t art) {
  return TekstFraListe({"Nettokapitalindtægter virksomhed", "Renteindtægter pengeinstitutter",
                        "Renteindtægter obligationer", "Renteindtægter pantebreve"},
                       art);
}

std::string GetIndKaIRenteUTekst(uint8_t art) {
  return TekstFraListe({"Nettokapitaludgifter virksomhed", "Renteudgifter pengeinstitutter", "Renteudgifter realkredit",
                        "Renteudgifter pantebreve", "Renteudgifter SU", "Renteudgifter anden gæld"},
                       art);
}

std::string GetIndLigTekst(uint8_t art) {
  return TekstFraListe(
      {"Fagligt kontingent", "Arbejdsløshedsforsikring", "Befordring", "Standardfradrag, dagplejere og fiskere",
       "Øvrige lønmodtagerudgifter over bundfradrag", "Underholdsbidrag", "Gaver til foreninger",
       "Indskud på etableringskonto", "Begrænset skattepligt, udgifter ved bestyrelsesarbejde mv.",
       "Begrænset skattepligt, fradrag for gifte med lønarbejde", "Fradrag vedr. sømandsindkomst",
       "Kontingent vedr. virksomhed", "Udenlandske ligningsmæssige fradrag", "Beskæftigelsesfradrag"},
      art);
}

std::string GetIndAktTekst(uint8_t art) {
  return TekstFraListe({"Dansk aktieindkomst, hvor der er indeholdt udbytteskat",
                        "Dansk aktieindkomst, hvor der ikke er indeholdt udbytteskat", "Udenlandsk aktieindkomst"},
                       art);
}

std::string GetForOpgTekst(uint8_t art, bool total) {
  return TekstFraListe({"AKTIVER", "PASSIVER"}, art) + (total ? kIAlt : "");
}

std::string GetForAktivTekst(uint8_t art) {
  return TekstFraListe({"Ejendom", "Bil og andre aktiver", "Virksomhed", "Obligationer", "Pantebreve", "Aktier",
                        "Investeringsforeningsbeviser", "Anparter", "Tilgodehavender",
                        "Tilgodehavende skat og AM-bidrag", "Bankindestående", "Kontant beholdning"},
                       art);
}

std::string GetForPassivTekst(uint8_t art, bool total) {
  if (art == 0) return "Egenkapital";
  // "SKAT" as in its line "Hensættelser til udskudt skat" and the menu: the deferred tax is the common
  // word, not the authority's name, which the heading's "ZEDI" would make it.
  const std::string tekst = TekstFraListe({"", "GÆLD", "HENSÆTTELSER TIL UDSKUDT SKAT"}, art);
  return tekst.empty() || !total ? tekst : tekst + kIAlt;
}

std::string GetForHensatTekst(uint8_t art, bool) { return TekstFraListe({"Hensættelser til udskudt skat"}, art); }

std::string GetForEgenkapTekst(uint8_t art, bool) {
  return TekstFraListe({"Egenkapital ekskl. henlæggelser", "Henlæggelser"}, art);
}

std::string GetForGaldTekst(uint8_t art) {
  return TekstFraListe(
      {"Prioritetsgæld", "Skyldig skat og AM-bidrag", "Bankgæld", "Anden gæld", "Gæld i virksomhed", "Gæld anparter"},
      art);
}

std::string GetKapForTekst(uint8_t art) {
  return TekstFraListe(
      {"Egenkapital primo", "Kapitalreguleringer", "Subtotal", "Opsparet/forbrugt", "EGENKAPITAL ULTIMO"}, art);
}

std::string GetKapIndTekst(uint8_t art) {
  if (art == 1) return std::string("Personlige skatter for ") + IndkomstAar;
  return TekstFraListe({"Indtægter", "", "Disponibel til forbrug", "Privatforbrug"}, art);
}

std::string GetKapIndZediTekst(const TPRKundeSession& s, uint8_t art) {
  return art <= 1 ? GetPersonensNavn(s, static_cast<uint8_t>(art + 1)) : "";
}

std::string GetKapIndForbrugTekst(uint8_t art) {
  return TekstFraListe({"Privatforbrug, liste", "Øvrigt privatforbrug, beregnet til"}, art);
}
