// The account kinds' titles, table headings and sum-row texts.
#include "accounts/core/records/kontoarter.h"

#include <array>
#include <cstdlib>

#include "accounts/core/prkonst.h"
#include "accounts/core/records/tekstliste.h"

namespace {

constexpr const char* kNote = "Note\r ···";
constexpr const char* kBilag = "Bilag\rnr.";

// By kind; 5, 8, 9, 14 and 50 are numbers without a kind.
constexpr std::array<const char*, 55> kTitler = {"Ikke færdig implementeret",
                                                 "Personlig Indkomst",
                                                 "Oplysningsseddel",
                                                 "Personalegoder, A-indkomst medregnet i felt 202",
                                                 "Jubilæumsgrat., fratrædelsesgodtgør., afløsning pens.tilsagn",
                                                 "Header mangler",
                                                 "Genvundne afskrivninger, personlig indkomst",
                                                 "Bagudforskudt indkomstår",
                                                 "Header mangler",
                                                 "Header mangler",
                                                 "Sømandsindkomst",
                                                 "Fradrag i personlig Indkomst",
                                                 "Ligningsmæssige fradrag",
                                                 "Ejendom",
                                                 "Header mangler",
                                                 "Ejendom anskaffelse/salg",
                                                 "Ejendom til/afgang",
                                                 "Ejendom udlejning",
                                                 "Prioritetsgæld",
                                                 "Prioritetsgæld låneoptagelse",
                                                 "Prioritetsgæld låneindfrielse",
                                                 "Prioritetsgæld kursværdi",
                                                 "Prioritetsgæld realkredit",
                                                 "Bankmellemværende",
                                                 "Bankmellemværende renter",
                                                 "Anparter",
                                                 "Anparter formuebevægelse",
                                                 "Tilgodehavender i øvrigt (anden kapitalindkomst)",
                                                 "Gæld i øvrigt (anden gæld)",
                                                 "Kontant beholdning",
                                                 "Ubeskattet indkomst",
                                                 "Privatforbrug (større privatforbrugsposter)",
                                                 "Zazi tidligere år",
                                                 "AM-bidrag mv. tidligere år",
                                                 "B-skat",
                                                 "AM-bidrag mv. af B-indkomst",
                                                 "Obligationer",
                                                 "Aktier",
                                                 "Pantebreve",
                                                 "Investeringsforeningsbeviser",
                                                 "Aktier handler",
                                                 "Obligationer handler",
                                                 "Pantebreve handler",
                                                 "Investeringsforeningsbeviser handler",
                                                 "Aktiver, privat og blandet benyttelse",
                                                 "Aktiver, til/afgang",
                                                 "Aktiver, kapitalbevægelser",
                                                 "Aktiver, driftsudgifter",
                                                 "Sammenligningstal",
                                                 "Virksomhed",
                                                 "Header mangler",
                                                 "Tomme poster",
                                                 "Henlæggelser og udskudt skat",
                                                 "Indkomstudligning",
                                                 "Delår"};

}  // namespace

std::string GetInputTypeTitle(uint8_t art) { return art < kTitler.size() ? kTitler[art] : "Header mangler"; }

std::string GetInputColHeader(uint8_t art, int kol) {
  switch (art) {
    case 1:
      return TekstFraListe(
          {"Tekst", "SK-nr.", "Dette år\rindkomst", "Dette år\rindeholdt A-skat", "Dette år\rindeholdt AM-bidrag",
           "Dette år\rindeholdt SP-bidrag", "Sidste år\rindkomst", "Sidste år\rindeholdt A-skat",
           "Sidste år\rindeholdt AM-bidrag", "Sidste år\rindeholdt SP-bidrag", "CVR-nr./\rSE-nr.", kBilag, kNote},
          kol);
    case 2:
      return TekstFraListe(
          {"Pkt.", "Ret til ønsket tekst i de hvide tekstfelter!", "Dette år\rindkomst", "Sidste år\rindkomst"}, kol);
    case 3:
    case 6:
      return TekstFraListe({"Tekst", "Dette år\rindkomst", "Sidste år\rindkomst", "CVR-nr./\rSE-nr.", kBilag, kNote},
                           kol);
    case 4:
      return TekstFraListe({"Tekst", "Type", "Dette år\rindkomst", "Dette år\rheraf pens.\rordning",
                            "Dette år\rheraf tingsgaver", "Sidste år\rindkomst", "Sidste år\rheraf pens.\rordning",
                            "Sidste år\rheraf tingsgaver", "CVR-nr./\rSE-nr.", kBilag, kNote},
                           kol);
    case 7:
      return TekstFraListe({"Tekst", "I alt", "Sidste år\randel", "Dette år\randel"}, kol);
    case 10:
      return TekstFraListe(
          {"Tekst", "SK-nr.", "Antal dage", "Indkomst til\rberegning\raf fradrag", "Dette år\rindkomst",
           "Dette år\rindeholdt A-skat", "Dette år\rindeholdt AM-bidrag", "Dette år\rindeholdt SP-bidrag",
           "Sidste år\rindkomst", "Sidste år\rindeholdt A-skat", "Sidste år\rindeholdt AM-bidrag",
           "Sidste år\rindeholdt SP-bidrag", "CVR-nr./\rSE-nr.", kBilag, kNote},
          kol);
    case 11:
      return TekstFraListe({"Tekst", "SK-nr.", "Dette år\rfradrag", "Sidste år\rfradrag", "CVR-nr./\rSE-nr./\rReg-nr.",
                            "Konto-nr.", kBilag, kNote},
                           kol);
    case 12:
      return TekstFraListe({"Tekst", "SK-nr.", "Dette år\rfradrag", "Sidste år\rfradrag", "Kap.\rReg/\rPriv",
                            "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr.", kBilag, kNote},
                           kol);
    case 13:
      return TekstFraListe(
          {"Tekst", "Andel person\r1 (%)", "Ejd. type", "Vurd.\rprincip", "Ultimo\rejendoms-\rvurdering",
           "Primo\rejendoms-\rvurdering", "Dette år\rfradrag\rkapitalindk.", "Sidste år\rfradrag\rkapitalindk.",
           "Udlej\r ···", "Ejd-nr.", kBilag, kNote},
          kol);
    case 15:
      return TekstFraListe(
          {"Tekst", "Primo anskaffelses-\rsum", "Dette år\rtil/afgang", "Til/\rafg\r ···", "Sidste år\rtil/afgang",
           "Dette år\rsalgssum\rtotalafståelse", "Sidste år\rsalgssum\rtotalafståelse",
           "Dette år\rskattepligtig avance", "Sidste år\rskattepligtig avance", kBilag, kNote},
          kol);
    case 16:
    case 26:
    case 45:
      return TekstFraListe({"Tekst", "Dette år\rtil/afgang", "Sidste år\rtil/afgang", kBilag, kNote}, kol);
    case 17:
      return TekstFraListe({"Indtægter\r\rTekst", "Dette år\rindtægt", "Sidste år\rindtægt", kBilag, kNote}, kol);
    case 18:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Type", "Ultimo", "Primo", "Dette år\rrenteudgift",
                            "Sidste år\rrenteudgift", "Dette år\randen kapitalindk.", "Sidste år\randen kapitalindk.",
                            "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr.", kBilag, kNote},
                           kol);
    case 19:
      return TekstFraListe({"Tekst", "Dette år\rnominelt\rlånebeløb", "Sidste år\rnominelt\rlånebeløb",
                            "Dette år\rlåne-\rprovenu", "Sidste år\rlåne-\rprovenu", kBilag, kNote},
                           kol);
    case 20:
      return TekstFraListe({"Tekst", "Dette år\rrestgæld ved\rindfrielse", "Sidste år\rrestgæld ved\rindfrielse",
                            "Dette år\rindfriet\rtil", "Sidste år\rindfriet\rtil", kBilag, kNote},
                           kol);
    case 21:
      return TekstFraListe({"Tekst", "Input\rprincip", "Vurd.\rprincip", "Ultimo\rrestgæld", "Ultimo\rkurs",
                            "Ultimo\rkursværdi", "Primo\rrestgæld", "Primo\rkurs", "Primo\rkursværdi", kBilag, kNote},
                           kol);
    case 22:
      return TekstFraListe(
          {"Tekst", "Dette år\rkurstabs-\rfradrag", "Dette år\rreservefond\rskattepligtig",
           "Dette år\rreservefond\rej skattepligtig", "Sidste år\rkurstabs-\rfradrag",
           "Sidste år\rreservefond\rskattepligtig", "Sidste år\rreservefond\rej skattepligtig", kBilag, kNote},
          kol);
    case 23:
      return TekstFraListe(
          {"Tekst", "Andel person\r1 (%)", "Type", "Ultimo", "Primo", "Dette år\rnettorente", "Delår\r ···",
           "Sidste år\rnettorente", "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr.", kBilag, kNote},
          kol);
    case 24:
      return TekstFraListe({"Tekst", "Konto-nr.", "Dette år\rrenteindtægt", "Dette år\rrenteudgift",
                            "Sidste år\rrenteindtægt", "Sidste år\rrenteudgift", kBilag, kNote},
                           kol);
    case 25:
    case 44:
    case 49:
      return TekstFraListe({"", "", "Dette år\r", "Sidste år\r"}, kol);
    case 27:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Vurd.\rprincip", "Ultimo", "Primo",
                            "Dette år\rkapital-\rindkomst", "Sidste år\rkapital-\rindkomst", kBilag, kNote},
                           kol);
    case 28:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Ultimo", "Primo", "Dette år\rrenteudgift",
                            "Sidste år\rrenteudgift", "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr.", kBilag, kNote},
                           kol);
    case 29:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Ultimo", "Primo", kBilag, kNote}, kol);
    case 30:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Vurd.\rprincip", "Dette år\rindkomst", "Dette år\rafgift",
                            "Sidste år\rindkomst", "Sidste år\rafgift", kBilag, kNote},
                           kol);
    case 31:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Dette år\rforbrug", "Sidste år\rforbrug", kBilag, kNote},
                           kol);
    case 32:
    case 33:
    case 34:
    case 35:
    case 52:
    case 53:
      return TekstFraListe({"", "Dette år\r", "Sidste år\r"}, kol);
    case 36:
      return TekstFraListe({"", "Ultimo kurs", "Indeksfaktor", "Samlet kurs", "Dette år\r", "Sidste år\r"}, kol);
    case 37:
    case 38:
    case 39:
      return TekstFraListe({"", "Ultimo kurs", "Dette år\r", "Sidste år\r"}, kol);
    case 40:
    case 43:
      return TekstFraListe({"Tekst", "Dato", "Input\rprincip", "Antal", "Kurs", "Kursværdi", kBilag, kNote}, kol);
    case 41:
    case 42:
      return TekstFraListe({"Tekst", "Dato", "Input\rprincip", "Nominel værdi", "Kurs", "Kursværdi", kBilag, kNote},
                           kol);
    case 46:
      return TekstFraListe({"Tekst", "Dette år\rstigning/fald", "Sidste år\rstigning/fald", kBilag, kNote}, kol);
    case 47:
      return TekstFraListe({"Tekst", "Dette år\rudgift", "Sidste år\rudgift", kBilag, kNote}, kol);
    case 48:
      return TekstFraListe({"", "Person 1", "Person 2"}, kol);
    case 51:
      return TekstFraListe({"Slet", "Område", "Tekst"}, kol);
    case 54:
      return TekstFraListe({"Tekst", "Input", "Input\rprincip", "Omregn\rmetode", "Antal dage", "Antal mdr."}, kol);
    default:
      return "";
  }
}

std::string GetHeaderColHeader(uint8_t art, int kol) {
  switch (art) {
    case 25:
      return TekstFraListe(
          {"Tekst", "Andel person\r1 (%)", "Type", "Input\rprincip", "CVR-nr./\rSE-nr.", "Anpart-nr.", kBilag, kNote},
          kol);
    case 36:
    case 38:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Type", "Input\rprincip", "CVR-nr./\rSE-nr./\rReg-nr.",
                            "Konto-nr./\rDepot-nr.", "ISIN/\rFondskode", kBilag, kNote},
                           kol);
    case 37:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Type", "Input\rprincip", "Vurd.\rprincip",
                            "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr./\rDepot-nr.", "ISIN/\rFondskode", kBilag, kNote},
                           kol);
    case 39:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Type", "Type\rAkt\rObl", "Input\rprincip",
                            "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr./\rDepot-nr.", "ISIN/\rFondskode", kBilag, kNote},
                           kol);
    case 44:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Reg-nr.", kBilag, kNote}, kol);
    case 49:
      return TekstFraListe(
          {"Tekst", "Andel person\r1 (%)", "Input\rprincip", "Vurd.\rprincip", "CVR-nr./\rSE-nr.", kBilag, kNote}, kol);
    case 52:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Input\rprincip Henl.", "Input\rprincip Zazi",
                            "Vurd.\rprincip Henl.", "Vurd.\rprincip Zazi", kBilag, kNote},
                           kol);
    case 53:
      return TekstFraListe({"Tekst", "Andel person\r1 (%)", "Type", "Type\rZedi\r(%)", "Vurd.\rprincip Henl.",
                            "Vurd.\rprincip Zazi", "CVR-nr./\rSE-nr./\rReg-nr.", "Konto-nr.", kBilag, kNote},
                           kol);
    default:
      return "";
  }
}

std::string GetExpenseColHeader(uint8_t, int kol) {
  return TekstFraListe(
      {"Udgifter\r\rTekst", "Dette år\rudgift", "Sidste år\rudgift", "Ej fradrags- berettiget", kBilag, kNote}, kol);
}

std::string GetYearColHeader(uint8_t, int kol) { return TekstFraListe({"", "Dette år\r", "Sidste år\r"}, kol); }

std::string GetSumColHeader(uint8_t art, int kol) {
  switch (art) {
    case 1:
    case 10:
      return TekstFraListe({"SK-nr.", "Skatteberegningsfelt", "Indkomst", "A-skat", "AM-bidrag", "SP-bidrag"}, kol);
    case 3:
      return TekstFraListe({"", "Dette år\rindkomst", "Sidste år\rindkomst"}, kol);
    case 4:
      return TekstFraListe({"", "Indkomst", "Heraf pens.\rordning", "Heraf tingsgaver"}, kol);
    case 6:
      return TekstFraListe({"", "Indkomst", "Skattepligtig del"}, kol);
    case 7:
      return TekstFraListe({"SK-nr.", "Skatteberegningsfelt", "Indkomst"}, kol);
    case 11:
    case 12:
      return TekstFraListe({"SK-nr.", "Skatteberegningsfelt", "Fradrag"}, kol);
    case 13:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse\rejendom salg",
                            "Selvangivelse\rudlejning mv."},
                           kol);
    case 15:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Avance/tab"}, kol);
    case 16:
    case 26:
    case 45:
      return TekstFraListe({"", "Dette år\rtil/afgang", "Sidste år\rtil/afgang"}, kol);
    case 17:
      return TekstFraListe({"", "Indtægter", "Udgifter", "Resultat", "Selvangivelse fradrag", "Selvangivelse overskud"},
                           kol);
    case 18:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse renteudgift",
                            "Selvangivelse kurstabfradrag", "Selvangivelse udlodning"},
                           kol);
    case 19:
    case 20:
      return TekstFraListe({"", "Kurs-\rgevinst", "Kurs-\rtab"}, kol);
    case 21:
      return TekstFraListe({"", "Ultimo\rformueværdi", "Primo\rformueværdi"}, kol);
    case 22:
      return TekstFraListe(
          {"", "Selvangivelse\rkurstabfradrag", "Selvangivelse\rreservefond", "Ej skattepligtig\rreservefond"}, kol);
    case 23:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse renteindtægt",
                            "Selvangivelse renteudgift"},
                           kol);
    case 24:
      return TekstFraListe({"", "Dette år\rnettorente", "Sidste år\rnettorente"}, kol);
    case 25:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse resultat",
                            "Underskud fremføres", "Selvangivelse ophør"},
                           kol);
    case 27:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse kapitalindk."},
                           kol);
    case 28:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse renteudgift"},
                           kol);
    case 29:
    case 32:
    case 33:
    case 34:
    case 35:
    case 49:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo"}, kol);
    case 30:
      return TekstFraListe({"", "Dette år\rindkomst", "Dette år\rafgift"}, kol);
    case 31:
      return TekstFraListe({"", "Dette år\rforbrug"}, kol);
    case 36:
    case 38:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse\rrenter",
                            "Selvangivelse\rkursavance"},
                           kol);
    case 37:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse\rdansk udbytte",
                            "Selvangivelse\raktieindkomst", "Selvangivelse\rkapitalindk."},
                           kol);
    case 39:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse\raktieindkomst",
                            "Selvangivelse\rkapitalindk."},
                           kol);
    case 40:
    case 43:
      return TekstFraListe(
          {"", "Antal\rprimo", "Antal\rultimo", "Anskaf.sum\rprimo", "Anskaf.sum\rultimo", "Dette år\rrealiseret"},
          kol);
    case 41:
    case 42:
      return TekstFraListe(
          {"", "Nominel\rprimo", "Nominel\rultimo", "Anskaf.sum\rprimo", "Anskaf.sum\rultimo", "Dette år\rrealiseret"},
          kol);
    case 44:
      return TekstFraListe({"", "Formue\rprimo", "Formue\rregulering", "Formue\rultimo", "Selvangivelse avance/tab"},
                           kol);
    case 46:
      return TekstFraListe({"", "Dette år\rbevægelser", "Sidste år\rbevægelser"}, kol);
    case 47:
      return TekstFraListe({"", "Dette år\rudgifter", "Sidste år\rudgifter"}, kol);
    case 52:
      return TekstFraListe({"", "Henlæggelse primo", "Henlæggelse regulering", "Henlæggelse ultimo",
                            "Udskudt skat primo", "Udskudt skat regulering", "Udskudt skat ultimo"},
                           kol);
    case 53:
      return TekstFraListe({"", "Udligningskto primo", "Udligningskto regulering", "Udligningskto ultimo",
                            "Udskudt skat primo", "Udskudt skat regulering", "Udskudt skat ultimo"},
                           kol);
    case 54:
      return TekstFraListe({"", "Delårsbeløb", "Helårsbeløb"}, kol);
    default:
      return "";
  }
}

std::string GetSumRowText(uint8_t art, int raekke) {
  switch (art) {
    case 25:
      return TekstFraListe({"", "Formue ultimo", "Fremført underskud primo", "Skattepligtigt resultat", "Udlodning",
                            "Indskud", "Formuebevægelse", "Fortjeneste/tab ophør"},
                           raekke);
    case 32:
      return TekstFraListe(
          {"", "Primo tilgodehavende(+)/skyldig(-)", "Regulering tilgodehavende (kapitalreguleringer)",
           "Regulering skyldig (kapitalreguleringer)", "Regulering tilgodehavende (personlige skatter)",
           "Regulering skyldig (personlige skatter)", "Betalt", "Udbetalt", "Indregnet restskat",
           "Beregnet tilgodehavende(+)/skyldig(-) sidste år"},
          raekke);
    case 33:
      return TekstFraListe({"", "Primo tilgodehavende(+)/skyldig(-)", "Regulering tilgodehavende (kapitalreguleringer)",
                            "Regulering skyldig (kapitalreguleringer)",
                            "Regulering tilgodehavende (personlige skatter)", "Regulering skyldig (personlige skatter)",
                            "Betalt", "Udbetalt", "Beregnet tilgodehavende(+)/skyldig(-) sidste år"},
                           raekke);
    case 34:
      return TekstFraListe({"", "Primo tilgodehavende(+)/skyldig(-)", "Pålignet", "Betalt",
                            "Frivillig indbetaling i året", "§ 55 tilbagebetaling af skat i året"},
                           raekke);
    case 35:
      return TekstFraListe({"", "Primo tilgodehavende(+)/skyldig(-)", "Pålignet AM-bidrag mv. i alt",
                            "Heraf pålignet SP-bidrag", "Heraf pålignet AM-bidrag", "Betalt"},
                           raekke);
    case 36:
      return TekstFraListe({"", "Nominel værdi ultimo", "Kursværdi ultimo", "Anskaffelsessum ultimo", "Renteindtægt",
                            "Handelsrenter", "Skattepligtig kursavance/tab", "Realiseret gevinst/tab",
                            "Tilgang nominel værdi", "Tilgang købspris", "Afgang nominel værdi", "Afgang salgspris",
                            "Kursregulering vedr. afgang", "Kursregulering vedr. ultimobeholdning"},
                           raekke);
    case 37:
      return TekstFraListe(
          {"", "Antal ultimo", "Kursværdi ultimo", "Anskaffelsessum ultimo",
           "Udbytte hvoraf der er indeholdt udbytteskat", "Udbytte hvoraf der ikke er indeholdt udbytteskat",
           "Skattepligtig kursavance, aktieindkomst", "Fradragsberettiget tab, aktieindkomst", "Realiseret gevinst/tab",
           "Tilgang antal", "Tilgang købspris", "Afgang antal", "Afgang salgspris", "Kursregulering vedr. afgang",
           "Kursregulering vedr. ultimobeholdning"},
          raekke);
    case 38:
      return TekstFraListe({"", "Nominel værdi ultimo", "Kursværdi ultimo", "Anskaffelsessum ultimo", "Renteindtægt",
                            "Skattepligtig kursavance/tab", "Realiseret gevinst/tab", "Tilgang nominel værdi",
                            "Tilgang købspris", "Afgang nominel værdi", "Afgang salgspris",
                            "Kursregulering vedr. afgang", "Kursregulering vedr. ultimobeholdning"},
                           raekke);
    case 39:
      return TekstFraListe({"",
                            "Antal ultimo",
                            "Kursværdi ultimo",
                            "Anskaffelsessum ultimo",
                            "Udlodning, aktieindkomst med indeholdt udbytteskat",
                            "Udlodning, aktieindkomst uden indeholdt udbytteskat",
                            "Udlodning, kapitalindkomst med indeholdt udbytteskat",
                            "Udlodning, skattefri, med indeholdt udbytteskat",
                            "Udlodning, kapitalindkomst uden indeholdt udbytteskat",
                            "Udlodning, skattefri, uden indeholdt udbytteskat",
                            "Skattepligtig kursavance, aktieindkomst",
                            "Fradragsberettiget tab, aktieindkomst",
                            "Skattepligtig kursavance, kapitalindkomst",
                            "Fradragsberettiget tab, kapitalindkomst",
                            "Realiseret gevinst/tab",
                            "Tilgang antal",
                            "Tilgang købspris",
                            "Afgang antal",
                            "Afgang salgspris",
                            "Kursregulering vedr. afgang",
                            "Kursregulering vedr. ultimobeholdning"},
                           raekke);
    case 44:
      return TekstFraListe(
          {"", "Formue ultimo", "Afskrivning", "Tilgang/afgang", "Kapitalbevægelser", "Driftsudgifter",
           "Modtaget kørselsgodtgørelse", "Erhvervsmæssig andel af driftsudgifter", "Privat andel af driftsudgifter",
           "Salgssum (totalsalg)", "Skattepligtig avance/tab", "Skattefri avance/tab"},
          raekke);
    case 48:
      // Private consumption of the five years before the income year.
      if (raekke >= 37 && raekke <= 41)
        return "Privatforbrug " + std::to_string(raekke - 36) + " år tilbage (" +
               std::to_string(std::atoi(IndkomstAar) - (raekke - 36)) + ")";
      return TekstFraListe({"",
                            "Personlig indkomst fra virksomhed før AM-bidrag mv.",
                            "Indkomst som medarbejdende ægtefælle før AM-bidrag mv.",
                            "AM-bidrag mv. fra virksomhed",
                            "AM-bidrag mv. af personlig indkomst, AM-bidragspligtig",
                            "AM-bidrag mv. af jubilæumsgratiale mv.",
                            "Skattefri del af jubilæumsgratiale mv.",
                            "Udenlandsk personlig indkomst",
                            "AM-bidrag mv. af udenlandsk personlig indkomst",
                            "Kapitalafkast fra dansk virksomhed",
                            "Kapitalafkast fra udenlandsk virksomhed",
                            "Nettorente fra virksomhed, der er kapitalindkomst",
                            "Rentekorrektion fra dansk virksomhed",
                            "Rentekorrektion fra udenlandsk virksomhed",
                            "Udenlandsk kapitalindkomst",
                            "Søfradrag",
                            "Søfradrag, DIS",
                            "Kontingent vedr. dansk virksomhed",
                            "Kontingent vedr. udenlandsk virksomhed",
                            "Udenlandske ligningsmæssige fradrag",
                            "Udenlandsk aktieindkomst",
                            "Dansk indkomst til virksomhedsbeskatning",
                            "Udenlandsk indkomst til virksomhedsbeskatning",
                            "Beregnet tillæg til befordring for lav indkomst",
                            "Egenkapital primo sidste år",
                            "Kapitalafkast overført til ægtefælle",
                            "Zazi af udlodning fra investeringsforeninger",
                            "Betalt dansk udbytteskat",
                            "Betalt udenlandsk skat",
                            "Indeholdte bidrag af udenlandsk indkomst",
                            "Betalt udenlandsk udbytteskat",
                            "Hævet opsparet overskud/konjunkturudligning",
                            "Beskæftigelsesfradrag",
                            "Kapitalindkomst omlagt fra aktieindkomst",
                            "Aktieindkomst omlagt til kapitalindkomst",
                            "Godtgørelse biblioteksafgift",
                            "Udlandslempelse i AM-bidrag"},
                           raekke);
    case 49:
      return TekstFraListe({"", "Driftsøkonomisk formue ultimo", "Skattemæssigt resultat", "Driftøkonomisk resultat",
                            "Private andele", "Kontant hævning", "Indskud", "Formuebevægelse"},
                           raekke);
    case 52:
      return TekstFraListe(
          {"", "Henlæggelse ultimo", "Til/afgang", "Udskudt skat %", "Acontoskat modregnes", "Udskudt skat ultimo"},
          raekke);
    case 53:
      return TekstFraListe({"", "Henlæggelse ultimo", "Årets henlæggelse", "Årets hævning", "Udskudt skat %",
                            "Acontoskat modregnes", "Udskudt skat ultimo"},
                           raekke);
    default:
      return "";
  }
}
