// The questions of the property entry check.
#include "taxcalc/validation/ejendomdage.h"

#include <string>

#include "base/exception.h"
#include "base/prompt.h"
#include "data/dageperiode.h"

namespace {

uint16_t Dato16(uint32_t v) {
  if (v > 0xFFFF) throw ERangeError("Dato passer ikke i 16 bit: " + std::to_string(v));
  return static_cast<uint16_t>(v);
}

}  // namespace

bool CheckEjendomDage(const TKontrolData& d, uint8_t propertyNo, TEjendomRec e, TBemaerkning& bem) {
  if (e.Art <= 1) return true;
  const uint16_t start = Dato16(d.Stamdata->RegnskPerFra), slut = Dato16(d.Stamdata->RegnskPerTil);
  if (!e.KoebtIAar) e.OvertagetDato = start;
  if (!e.SolgtIAar) e.AfstaaetDato = slut;
  bem.Clear();
  bem.SetTitle("Ejendom nr. " + std::to_string(propertyNo));
  const std::string aar = std::to_string(d.Aar);
  const uint16_t til = e.SolgtIAar ? static_cast<uint16_t>(e.AfstaaetDato - 1) : e.AfstaaetDato;
  const int32_t dage = Days360OverAar(start, slut, e.OvertagetDato, til);

  auto spoerg = [&]() {
    return AskSaveEjendomAlligevel(cProgramTitel, bem.Number, bem.Person, bem.LineA, bem.LineB, bem.LineC) !=
           static_cast<int>(TModalResult::mrNo);
  };
  for (int p = 1; p <= 2; ++p) {
    if (e.Andel[p - 1] > 0 && d.SkattepligtDage[p - 1] < dage) {
      bem.Person = static_cast<uint8_t>(p);
      bem.Set(1001, "Antal dage ejendommen ejes er større end antal skattepligtsdage");
      if (!spoerg()) return false;
    }
  }
  bem.Person = 0;
  if (e.KoebtIAar && !e.FraAegtefaelle && e.FoerJuli1998) {
    bem.Set(1002, "Ejendommen er overtaget i indkomståret " + aar + ", men det er også ",
            "angivet at ejendommen er erhvervet senest 01.07.1998. Denne ",
            "angivelse kan være korrekt fx. hvis der er ændret ejerfordeling.");
    if (!spoerg()) return false;
  }
  const bool mangler = (e.SidsteAarsZedi[0] == 0 && e.Andel[0] > 0) || (e.SidsteAarsZedi[1] == 0 && e.Andel[1] > 0);
  if (e.BrugBegraensning && mangler) {
    bem.Set(1003, "Der er svaret Ja til benyttelse af begrænsningsregel 2008-2009, ",
            "men den helårlige ejendomsværdiskat for hele ejendommen ", "for 2008 er angivet til 0.");
    if (!spoerg()) return false;
  }
  return true;
}
