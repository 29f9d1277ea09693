#include "business/printouts/viudstam.h"

#include "base/numdate.h"
#include "base/tpstring.h"
#include "business/core/virksession.h"

namespace {

std::string JaNej(uint8_t v) {
  if (v == 0) return "Nej";
  if (v == 1) return " Ja";
  return {};
}

std::string Tal(double v, bool tusinder) { return FormatAmount(20, 0, tusinder, v); }

std::string OrdningTekst(uint8_t ordning, bool medIngen) {
  switch (ordning) {
    case cOrdningVSO: return "Virksomhedsordning";
    case cOrdningKAO: return "Kapitalafkastordning";
    case cOrdningPSL: return "Personskattelov";
    case cOrdningIngen: return medIngen ? "Ingen" : "";
    default: return {};
  }
}

void Linje(TLinPrintLinjer& lines, const std::string& tekst, const std::string& vaerdi) {
  MakeLin2Txt(2, tekst, vaerdi, AddLin(lines));
}

void Tom(TLinPrintLinjer& lines) { MakeLin(7, "", AddLin(lines)); }

bool Udfyldt(const std::string& s) { return !TrimBlanks(s).empty(); }

}  // namespace

std::string FormatCvrSeNr(const std::string& nr) {
  std::string ud;
  for (std::size_t i = 0; i < nr.size(); ++i) {
    if (i == 2 || i == 4 || i == 6) ud += ' ';
    ud += nr[i];
  }
  return ud;
}

void AddMasterDataSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkSession& s = d.Session;
  const TVirkRecord& v = s.Virk(virk);
  const uint8_t drift = v.DriftPerson;
  const TVirkPersonRec& ejer = s.Person(drift == 2 ? 2 : 1);
  const uint8_t ordning = ejer.Ordning;
  const uint8_t sidste = ejer.OrdningSidsteAar;

  MakeLin(1, "STAMDATA FOR VIRKSOMHED", AddLin(lines));
  Linje(lines, "Virksomheden drives af", drift == 1 ? "Person 1" : drift == 2 ? "Person 2" : "");
  Linje(lines, "Person 1's ejerandel i %", Tal(v.EjerandelPerson1, false));
  Linje(lines, "Virksomhedens CVR/SE-nr.", FormatCvrSeNr(v.CvrSeNr.Get()));
  const uint8_t kilde = v.HovedtalKilde;
  Linje(lines, "Metode for regnskabsoplysninger", kilde == 1 ? "Hovedtal" : kilde == 2 ? "Virksomhedsskema" : "");
  if (v.Udenlandsk) Linje(lines, "Udenlandsk virksomhed", JaNej(v.Udenlandsk));
  if (v.Nystartet) Linje(lines, "Nystartet virksomhed", JaNej(v.Nystartet));
  if (ordning == cOrdningVSO) Linje(lines, "Antal måneder i " + VirkYearText(), Tal(v.AntalMaaneder, false));
  Tom(lines);
  Linje(lines, "Ordning anvendt i " + VirkYearText(), OrdningTekst(ordning, false));
  Linje(lines, "Ordning anvendt i " + VirkYearText(-1), OrdningTekst(sidste, true));
  if (sidste != cOrdningVSO) Linje(lines, "Virksomhedsordning anvendt tidligere", JaNej(ejer.VSOAnvendtTidligere));
  if (v.Afstaaet) {
    Tom(lines);
    Linje(lines, "Virksomhed afstået i " + VirkYearText(), JaNej(v.Afstaaet));
    Linje(lines, "Afstået andel i %", Tal(v.AfstaaetAndel, false));
    if (ordning == cOrdningVSO) {
      Linje(lines, "Fortsat adskilt privatøkonomi", JaNej(v.FortsatAdskillelse));
      Linje(lines, "Kontant nettovederlag", Tal(v.KontantNettovederlag, true));
    }
  }
  const TVirkRecordHale hale = v.Hale;
  if (hale.Omdannet) {
    Tom(lines);
    Linje(lines, "Skattefri virksomhedsomdannelse i " + VirkYearText(), JaNej(hale.Omdannet));
    Linje(lines, "Omdannet andel i %", Tal(hale.OmdannetAndel, false));
    Linje(lines, "Opsparet overskud nedsætter aktie-anskaffelsessum", JaNej(hale.NedsaetterAnskaffelsessum));
    Linje(lines, "Kontant værdi af vederlag", Tal(hale.KontantVaerdiVederlag, true));
    Linje(lines, "Afkastgrundlag omdannet del", Tal(hale.AfkastgrundlagOmdannet, true));
  }
}

void AddNamesAndAddressesSection(const TVirkPrintData& d, int virk, int, TLinPrintLinjer& lines) {
  lines.clear();
  const TVirkRecord& v = d.Session.Virk(virk);
  auto adresse = [&lines](const std::string& linje) { MakeLin(2, "    " + linje, AddLin(lines)); };

  MakeLin(2, "Erhvervsdrivendes navn og adresse:", AddLin(lines));
  adresse(v.ErhvervsdrivendeAdresse[0].Get());
  for (int i = 1; i < 3; ++i)
    if (Udfyldt(v.ErhvervsdrivendeAdresse[i].Get())) adresse(v.ErhvervsdrivendeAdresse[i].Get());

  auto gruppe = [&](const char* overskrift, const std::string (&l)[3]) {
    if (!Udfyldt(l[0]) && !Udfyldt(l[1]) && !Udfyldt(l[2])) return;
    Tom(lines);
    MakeLin(2, overskrift, AddLin(lines));
    for (const std::string& x : l)
      if (Udfyldt(x)) adresse(x);
  };
  const std::string virksomhed[3] = {v.VirksomhedAdresse[0].Get(), v.VirksomhedAdresse[1].Get(),
                                     v.VirksomhedAdresse[2].Get()};
  const std::string revisor[3] = {v.RevisorAdresse[0].Get(), v.RevisorAdresse[1].Get(), v.RevisorAdresse[2].Get()};
  gruppe("Virksomhedens navn og adresse:", virksomhed);
  gruppe("Revisors navn og adresse:", revisor);
}
