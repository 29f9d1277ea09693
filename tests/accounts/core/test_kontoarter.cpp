// The account kinds' titles, table headings and sum-row texts: the numbers without a kind, the
// ends of the lists, the texts built with a year, and every text's Windows-1252 form.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accounts/core/records/kontoarter.h"
#include "base/cp1252.h"

namespace kontoartertest {

using TRutine = std::function<std::string(uint8_t, int)>;

struct TNavngivet {
  const char* Navn;
  TRutine Rutine;
};

// Every routine by kind and number, the title with the number unused.
const std::vector<TNavngivet>& Rutiner() {
  static const std::vector<TNavngivet> r = {
      {"title", [](uint8_t a, int) { return GetInputTypeTitle(a); }},
      {"input", GetInputColHeader},
      {"header", GetHeaderColHeader},
      {"expense", GetExpenseColHeader},
      {"year", GetYearColHeader},
      {"sum", GetSumColHeader},
      {"sumrow", GetSumRowText},
  };
  return r;
}

std::string Kald(const std::string& navn, uint8_t art, int nr) {
  for (const TNavngivet& r : Rutiner())
    if (navn == r.Navn) return r.Rutine(art, nr);
  ADD_FAILURE() << "no routine " << navn;
  return "";
}

struct TTilfaelde {
  const char* Rutine;
  int Art, Nr;
  const char* Tekst;
};

TEST(KontoArter, TitlesHeadingsAndRowsAtTheEndsOfTheirLists) {
  const TTilfaelde tilfaelde[] = {
      {"title", 0, 0, "Ikke færdig implementeret"},
      {"title", 1, 0, "Personlig Indkomst"},
      {"title", 5, 0, "Header mangler"},
      {"title", 14, 0, "Header mangler"},
      {"title", 50, 0, "Header mangler"},
      {"title", 54, 0, "Delår"},
      {"title", 55, 0, "Header mangler"},
      {"title", 255, 0, "Header mangler"},
      {"input", 1, 0, "Tekst"},
      {"input", 1, 12, "Note\r ···"},
      {"input", 1, 13, ""},
      {"input", 1, -1, ""},
      {"input", 37, 0, ""},
      {"input", 37, 1, "Ultimo kurs"},
      {"input", 11, 6, "Bilag\rnr."},
      {"input", 11, 7, "Note\r ···"},
      {"input", 17, 0, "Indtægter\r\rTekst"},
      {"input", 25, 2, "Dette år\r"},
      {"input", 0, 0, ""},
      {"input", 5, 0, ""},
      {"input", 50, 1, ""},
      {"input", 54, 5, "Antal mdr."},
      {"input", 55, 0, ""},
      {"header", 25, 5, "Anpart-nr."},
      {"header", 53, 3, "Type\rZedi\r(%)"},
      {"header", 1, 0, ""},
      {"expense", 0, 3, "Ej fradrags- berettiget"},
      {"expense", 0, 6, ""},
      {"sum", 1, 5, "SP-bidrag"},
      {"sum", 3, 0, ""},
      {"sum", 54, 2, "Helårsbeløb"},
      {"sum", 48, 1, ""},
      {"sumrow", 25, 0, ""},
      {"sumrow", 25, 7, "Fortjeneste/tab ophør"},
      {"sumrow", 34, 5, "§ 55 tilbagebetaling af skat i året"},
      {"sumrow", 48, 36, "Udlandslempelse i AM-bidrag"},
      {"sumrow", 48, 37, "Privatforbrug 1 år tilbage (2008)"},
      {"sumrow", 48, 41, "Privatforbrug 5 år tilbage (2004)"},
      {"sumrow", 48, 42, ""},
      {"sumrow", 1, 1, ""},
  };
  for (const TTilfaelde& t : tilfaelde) {
    SCOPED_TRACE(std::string(t.Rutine) + " " + std::to_string(t.Art) + " " + std::to_string(t.Nr));
    EXPECT_EQ(Kald(t.Rutine, static_cast<uint8_t>(t.Art), t.Nr), t.Tekst);
  }
}

// The rental form's year and expense tables have one set of headings.
TEST(KontoArter, YearAndExpenseHeadingsAreTheSameWhateverTheKind) {
  EXPECT_EQ(GetYearColHeader(17, 0), "");
  EXPECT_EQ(GetYearColHeader(17, 1), "Dette år\r");
  EXPECT_EQ(GetYearColHeader(17, 2), "Sidste år\r");
  EXPECT_EQ(GetYearColHeader(17, 3), "");
  for (int art = 0; art <= 255; ++art)
    for (int kol = -1; kol <= 7; ++kol) {
      SCOPED_TRACE(std::to_string(art) + " " + std::to_string(kol));
      EXPECT_EQ(GetYearColHeader(static_cast<uint8_t>(art), kol), GetYearColHeader(17, kol));
      EXPECT_EQ(GetExpenseColHeader(static_cast<uint8_t>(art), kol), GetExpenseColHeader(17, kol));
    }
}

// A heading is kept as a string of at most 50 characters by the forms, and every text reaches the
// files and the screen in Windows-1252.
TEST(KontoArter, EveryTextHasItsWindows1252FormAndHeadingsFitTheirFifty) {
  int tekster = 0;
  for (const TNavngivet& r : Rutiner())
    for (int art = 0; art <= 60; ++art)
      for (int nr = -1; nr <= 45; ++nr) {
        const std::string t = r.Rutine(static_cast<uint8_t>(art), nr);
        if (t.empty()) continue;
        ++tekster;
        SCOPED_TRACE(std::string(r.Navn) + " " + std::to_string(art) + " " + std::to_string(nr) + ": " + t);
        EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(t)), t);
        EXPECT_EQ(Utf8ToCp1252(t).find('?'), std::string::npos);
        if (std::string(r.Navn) != "title" && std::string(r.Navn) != "sumrow") {
          EXPECT_LE(Cp1252Length(t), 50u);
        }
      }
  EXPECT_GT(tekster, 900);
}

TEST(KontoArter, TheConsumptionRowsOfTheComparisonFiguresFillTheirThirtyThree) {
  for (int raekke = 37; raekke <= 41; ++raekke) {
    SCOPED_TRACE(raekke);
    const std::string t = GetSumRowText(48, raekke);
    EXPECT_EQ(Cp1252Length(t), 33u);
    EXPECT_EQ(t.substr(0, 14), "Privatforbrug ");
    EXPECT_EQ(t.substr(t.size() - 6), "(" + std::to_string(2009 - (raekke - 36)) + ")");
  }
}

TEST(KontoArter, TheNoteHeadingBreaksItsLineAndCarriesThreeMiddleDots) {
  EXPECT_EQ(Utf8ToCp1252(GetInputColHeader(1, 12)), "Note\r \xB7\xB7\xB7");
}

}  // namespace kontoartertest
