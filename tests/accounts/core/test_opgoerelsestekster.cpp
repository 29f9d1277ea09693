// The statement line texts: each group's table without gaps and with nothing past its end, the
// totals, the texts the specifications compare, the year and the persons' names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/opgoerelsestekster.h"
#include "base/cp1252.h"

namespace opgoerelsestest {

struct TGruppe {
  const char* Navn;
  std::function<std::string(uint8_t, bool)> Tekst;
  int Antal;  // kinds 0..Antal-1 have a text
};

template <std::string (*F)(uint8_t)>
std::string UdenTotal(uint8_t art, bool) {
  return F(art);
}

const std::vector<TGruppe>& Grupper() {
  static const std::vector<TGruppe> g = {
      {"IndOpg", UdenTotal<GetIndOpgTekst>, 7},
      {"IndPer", UdenTotal<GetIndPerTekst>, 2},
      {"IndPerInd", UdenTotal<GetIndPerIndTekst>, 6},
      {"IndPerFra", UdenTotal<GetIndPerFraTekst>, 5},
      {"IndKaI", UdenTotal<GetIndKaITekst>, 10},
      {"IndKaIEjd", UdenTotal<GetIndKaIEjdTekst>, 2},
      {"IndKaIAnp", UdenTotal<GetIndKaIAnpTekst>, 2},
      {"IndKaIRenteI", UdenTotal<GetIndKaIRenteITekst>, 4},
      {"IndKaIRenteU", UdenTotal<GetIndKaIRenteUTekst>, 6},
      {"IndLig", UdenTotal<GetIndLigTekst>, 14},
      {"IndAkt", UdenTotal<GetIndAktTekst>, 3},
      {"ForOpg", GetForOpgTekst, 2},
      {"ForAktiv", UdenTotal<GetForAktivTekst>, 12},
      {"ForPassiv", GetForPassivTekst, 3},
      {"ForHensat", GetForHensatTekst, 1},
      {"ForEgenkap", GetForEgenkapTekst, 2},
      {"ForGald", UdenTotal<GetForGaldTekst>, 6},
      {"KapFor", UdenTotal<GetKapForTekst>, 5},
      {"KapInd", UdenTotal<GetKapIndTekst>, 4},
      {"KapIndForbrug", UdenTotal<GetKapIndForbrugTekst>, 2},
  };
  return g;
}

// A missing or extra line would shift the kind numbers that the print definitions store.
TEST(OpgoerelsesTekster, EachGroupHasATextForItsKindsOnlyInWindows1252) {
  for (const TGruppe& g : Grupper())
    for (int art = 0; art <= 255; ++art) {
      SCOPED_TRACE(std::string(g.Navn) + " " + std::to_string(art));
      const std::string t = g.Tekst(static_cast<uint8_t>(art), false);
      EXPECT_EQ(t.empty(), art >= g.Antal);
      EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(t)), t);
      EXPECT_EQ(Utf8ToCp1252(t).find('?'), std::string::npos);
    }
}

TEST(OpgoerelsesTekster, TotalsAndTheTextsTheSpecificationsCompare) {
  struct {
    const char* Navn;
    std::string Tekst, Forventet;
  } const tilfaelde[] = {
      {"ForOpg 0 total", GetForOpgTekst(0, true), "AKTIVER I ALT"},
      {"ForOpg 1", GetForOpgTekst(1, false), "PASSIVER"},
      {"ForOpg 2 total", GetForOpgTekst(2, true), " I ALT"},
      {"ForPassiv 0 total", GetForPassivTekst(0, true), "Egenkapital"},
      {"ForPassiv 1 total", GetForPassivTekst(1, true), "GÆLD I ALT"},
      {"ForPassiv 2 total", GetForPassivTekst(2, true), "HENSÆTTELSER TIL UDSKUDT SKAT I ALT"},
      {"ForPassiv 3 total", GetForPassivTekst(3, true), ""},
      {"ForHensat 0 total", GetForHensatTekst(0, true), "Hensættelser til udskudt skat"},
      {"ForEgenkap 1 total", GetForEgenkapTekst(1, true), "Henlæggelser"},
      {"IndLig 14", GetIndLigTekst(14), ""},
      {"IndLig 13", GetIndLigTekst(13), "Beskæftigelsesfradrag"},
      {"IndKaIEjd 1", GetIndKaIEjdTekst(1), "Værelses- og sommerhusudlejning "},
      {"IndOpg 0", GetIndOpgTekst(0), "PERSONLIG INDKOMST"},
      {"IndPer 0", GetIndPerTekst(0), "Personlig indkomst"},
      {"KapFor 4", GetKapForTekst(4), "EGENKAPITAL ULTIMO"},
      {"KapIndForbrug 1", GetKapIndForbrugTekst(1), "Øvrigt privatforbrug, beregnet til"},
      // The same text in two groups.
      {"IndKaI 1", GetIndKaITekst(1), GetForAktivTekst(0)},
      {"IndKaI 5", GetIndKaITekst(5), GetForAktivTekst(7)},
      {"IndPerInd 4", GetIndPerIndTekst(4), GetIndKaIAnpTekst(1)},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(t.Tekst, t.Forventet) << t.Navn;
}

TEST(OpgoerelsesTekster, TheTaxesAreThoseOfTheIncomeYearInTwentySevenCharacters) {
  EXPECT_EQ(GetKapIndTekst(1), "Personlige skatter for 2009");
  EXPECT_EQ(Cp1252Length(GetKapIndTekst(1)), 27u);
}

TEST(OpgoerelsesTekster, TheTaxesPerPersonAreNamedByTheMasterData) {
  TPRKundeSession s;
  EXPECT_EQ(GetKapIndZediTekst(s, 0), "");
  s.StamData.Navn1.Set("Søren Ærø");
  s.StamData.Navn2.Set("Åse Østergård");
  EXPECT_EQ(GetKapIndZediTekst(s, 0), "Søren Ærø");
  EXPECT_EQ(GetKapIndZediTekst(s, 1), "Åse Østergård");
  EXPECT_EQ(GetKapIndZediTekst(s, 2), "");
}

}  // namespace opgoerelsestest
