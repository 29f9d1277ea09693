// The business printouts on their pages: every row inside the body of its page, a protected
// block moved whole to the next page, and the title box at the top of every continuation page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "base/prompt.h"
#include "business/core/virkflag.h"
#include "business/core/vsoberegning.h"
#include "common/doculayout.h"
#include "virkprinttestutil.h"

namespace {

class VirkPageBreaks : public ::testing::Test, public TVirkPrintFixture {
protected:
  VirkPageBreaks() : Prompt(std::make_shared<TScriptedPrompt>()), Scope(Prompt) {}

  // Person 1 alone under VSO: 300 000 before interest for 12 months, a deposit of 500 000,
  // withdrawals of 150 000 and a wish of 80 000 personal income.
  void EnVSOPerson() {
    TVirkRecord& v = Drift(1, 300000);
    v.VirkNavnZedi.Set("Butik");
    Opdater(cOrdningVSO);
    TVirkPersonRec& p = S.Person(1);
    p.VSOOplysninger.V[vsoAaretsIndskud] = 500000;
    p.VSOOplysninger.V[vsoHaevningerBogfoering] = 150000;
    p.OensketPersonligIndkomst = 80000;
  }
  void Beregn(uint8_t last = 1) { ASSERT_TRUE(CalcVSOFull(S, 1, last)); }
  void Vaelg(int person, std::initializer_list<int> valg) {
    for (int v : valg) S.VirkKunde().PrintValg[person - 1][v] = 1;
  }
  // The block of rows that begins with Heading lies on one page.
  void ExpectBlockOnOnePage(const TDocuObj& docu, const std::string& heading, const std::string& last) {
    int32_t first = -1, end = -1;
    for (int32_t p = 0; p < docu.GetPageCount(); ++p) {
      const TPageObj& body = *docu.GetPage(p)->Page;
      for (int32_t l = 0; l < body.GetLineCount(); ++l)
        for (const std::string& t : LineTexts(*body.LineAt(l))) {
          if (t == heading && first < 0) first = p;
          if (t == last && first >= 0 && end < 0) end = p;
        }
    }
    ASSERT_GE(first, 0) << heading;
    EXPECT_EQ(end, first) << heading << " begins on page " << first + 1 << ", " << last << " stands on page "
                          << end + 1;
  }

  std::shared_ptr<TScriptedPrompt> Prompt;
  TPromptOverride Scope;
};

TEST_F(VirkPageBreaks, TheVSODisposalKeepsItsBlocksAndRepeatsItsTitleBox) {
  struct Case {
    const char* Name;
    bool SavedAtAllRates;
  };
  for (const Case& c : {Case{"deposit and withdrawals", false}, Case{"saved profit at every rate, interest", true}}) {
    SCOPED_TRACE(c.Name);
    S.Data().AntalVirk = 0;
    EnVSOPerson();
    if (c.SavedAtAllRates) {
      S.Person(1).OrdningSidsteAar = cOrdningVSO;
      for (int k = 0; k < 7; ++k) S.Person(1).OpsparetOverskudPrimo.V[k] = 10000.0 * (k + 1);
      S.Virk(1).Hovedtal.V[htRenteindtaegter] = 12000;
      S.Virk(1).Hovedtal.V[htRenteudgifter] = 30000;
      Opdater(cOrdningVSO);
    }
    Beregn();
    for (auto& p : S.VirkKunde().PrintValg) std::fill(std::begin(p), std::end(p), 0);
    Vaelg(1, {pvOverdisp});
    const TDocuObj& docu = LayOutChosen();
    ASSERT_GE(docu.GetPageCount(), 2);
    ExpectLinesInsideBody(docu, "VSO disposal");
    ExpectContinuationHeadings(docu, {"OVERSKUDSDISPONERING", GetPersonNavn(S, 1)}, "VSO disposal");
    ExpectBlockOnOnePage(docu, "SKATTEFRI HÆVNINGER", "Skattefri hævninger i alt");
    ExpectBlockOnOnePage(docu, "HENSÆTTELSE TIL SENERE FAKTISK HÆVNING ULTIMO",
                         "Beregnet hensættelse til senere hævning ultimo");
  }
}

// A couple on KAO and PSL with full schedules, every printout of the choice: every row inside
// the body of its page, every page under a title box.
TEST_F(VirkPageBreaks, TheKAOAndPSLCouplesPrintoutsStayInsideTheirPages) {
  for (uint8_t person : {1, 2}) {
    TVirkRecord& v = Drift(person, 250000);
    v.VirkNavnZedi.Set(person == 1 ? "Bager" : "Frisør");
    v.HovedtalKilde = 2;
    for (int k = 0; k < 61; ++k) v.SetSkema(k, 1000.0 * (k + 1));
    UpdateVirkSkemaStatus(S, S.Data().AntalVirk);
  }
  UpdateVirkPersoner(S);
  UpdateVirkHovedtalFraSkema(S);
  SumPersonHovedtal(S);
  UpdateOverskudsdisponering(S);
  S.Person(1).Ordning = cOrdningKAO;
  S.Person(1).KAOAfkastgrundlagPrimo = 150000;
  S.Person(2).Ordning = cOrdningPSL;
  for (auto& valg : S.VirkKunde().PrintValg) std::fill(std::begin(valg), std::end(valg), 1);
  const TDocuObj& docu = LayOutChosen();
  ASSERT_GE(docu.GetPageCount(), 4);
  ExpectLinesInsideBody(docu, "KAO and PSL couple");
  std::set<std::string> titles;
  for (int n = 1; n <= 22; ++n) titles.insert(GetSectionTitle(n));
  for (int32_t p = 0; p < docu.GetPageCount(); ++p) {
    const std::vector<std::string> head = BodyHead(docu, p, 1);
    ASSERT_EQ(head.size(), 1u) << "page " << p + 1;
    EXPECT_TRUE(titles.count(head[0])) << "page " << p + 1 << " begins with " << head[0];
  }
}

}  // namespace
