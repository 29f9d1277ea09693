// Remarks as the user sees them, the advisory remarks and the property entry check: texts,
// answers and which questions are asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/prompt.h"
#include "taxcalc/validation/bemaerkning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/ejendomdage.h"
#include "taxcalc/validation/ejendomkontrol.h"
#include "taxcalc/validation/fortegn.h"
#include "kontroltestutil.h"

namespace {

using M = TModalResult;

std::shared_ptr<TScriptedPrompt> Script(std::vector<M> svar) {
  auto p = std::make_shared<TScriptedPrompt>();
  for (M m : svar) p->Answers.push_back(m);
  return p;
}

TEST(Bemaerkning, TextsOfTheDialogs) {
  TBemaerkning b;
  b.Number = 1101;
  b.SetTitle("Stamdata 2009");
  b.SetLines("Civilstand skal være Gift, Ugift eller Samboende");
  EXPECT_EQ(BemaerkningTekst(cProgramTitel, b),
            "KV:Zazi 2009\r\n\r\nFejl  1101\r\nStamdata 2009\r\n\r\n\r\nCivilstand skal være Gift, Ugift eller Samboende");
  b.Person = 2;
  b.Number = 20110;
  b.SetLines("Værdien i \"heraf\"-feltet, felt 258, kan ikke overstige ", "værdien i felt 260.");
  EXPECT_EQ(GemAlligevelTekst("En meget lang programtitel", b),
            "En meget lang progra\r\n\r\nFejl 20110\r\nStamdata 2009\r\nPerson 2\r\n\r\n"
            "Værdien i \"heraf\"-feltet, felt 258, kan ikke overstige værdien i felt 260.\r\n\r\nØnskes alligevel gemt?");
  EXPECT_EQ(EjendomGemAlligevelTekst(cProgramTitel, 1002, 0, "a_b", "c", ""),
            "KV:Zazi 2009\r\n\r\nFejl  1002\r\n\r\n\r\na\r\nbc\r\n\r\nØnskes alligevel gemt?");
  EXPECT_EQ(BemaerkningOkTekst(cProgramTitel, 101, 1, "x", "y", "z"),
            "Person 1. Bemærkning nr.   101. \r\nx y z. \r\n\r\nEr data ok?");
  EXPECT_EQ(BemaerkningOkTekst(cProgramTitel, 916, 0, "x_y", "", ""),
            "Programnavn: KV:Zazi 2009\r\nBemærkning nr.   916. \r\nx\r\ny   \r\n\r\nEr data ok?");
  EXPECT_EQ(DatoFejlTekst("2009"), "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06.2009");
  EXPECT_EQ(DatoFejlBlankTekst("2009").substr(DatoFejlTekst("2009").size()),
            ", eller feltet kan efterlades blankt, hvorefter det automatisk udfyldes med en korrekt formateret dato.");
}

TEST(Bemaerkning, LinesAndTitleAreCutInWindows1252Bytes) {
  TBemaerkning b;
  b.SetTitle(std::string(29, 'x') + "æø");
  EXPECT_EQ(b.Title, std::string(29, 'x') + "æ");
  b.SetLines(std::string(63, 'y') + "åå", "kort");
  EXPECT_EQ(b.LineA, std::string(63, 'y') + "å");
  EXPECT_EQ(b.LineB, "kort");
}

TEST(Bemaerkning, AnswersOfTheDialogs) {
  struct Row {
    const char* name;
    M answer;
    int despite, ok, ejendom;
  };
  for (const Row& r : {Row{"yes", M::mrYes, 1, 1, 6}, Row{"cancel or no", M::mrNo, 3, 2, 7}}) {
    SCOPED_TRACE(r.name);
    auto p = Script({r.answer == M::mrYes ? M::mrYes : M::mrCancel, r.answer, r.answer});
    TPromptOverride po(p);
    TBemaerkning b;
    b.Number = 50201;
    EXPECT_EQ(AskSaveDespiteBemaerkning(cProgramTitel, b), r.despite);
    EXPECT_EQ(AskBemaerkningOk(cProgramTitel, 300, 1, "a", "b", "c"), r.ok);
    EXPECT_EQ(AskSaveEjendomAlligevel(cProgramTitel, 1001, 1, "a", "", ""), r.ejendom);
    EXPECT_EQ(p->Questions.size(), 3u);
    EXPECT_EQ(p->Unanswered, 0);
  }
}

// Remarks 101 and 102 are asked with a Help button on topic 923; every other advisory remark
// without one.
TEST(Bemaerkning, RemarksOneHundredOneAndTwoHaveHelp) {
  const std::pair<uint16_t, int> rows[] = {{101, 923}, {102, 923}, {100, 0}, {103, 0}, {300, 0}};
  for (const auto& [nr, hjaelp] : rows) {
    SCOPED_TRACE(nr);
    auto p = Script({M::mrNo});
    TPromptOverride po(p);
    EXPECT_EQ(AskBemaerkningOk(cProgramTitel, nr, 1, "a", "b", "c"), 2);
    ASSERT_EQ(p->HelpContexts.size(), 1u);
    EXPECT_EQ(p->HelpContexts[0], hjaelp);
  }
}

// ---- Advisory remarks ----

struct TRaadCase {
  const char* name;
  void (*fixture)(TKontrolKunde&);
  uint8_t sektion;
  std::vector<M> answers;
  bool result;
  std::vector<uint16_t> asked;  // remark numbers in the order asked
  uint8_t column = 0;
};

void To916(TKontrolKunde& k) {
  k.SetCivil(1);
  for (int p = 1; p <= 2; ++p) {
    k.Byte("2901", p, 2);
    k.Set("0559", p, 1, 100);
    k.Set("0754", p, 1, 10);
  }
}

const TRaadCase kRaad[] = {
    {"NothingToAsk", [](TKontrolKunde&) {}, 0, {}, true, {}},
    {"BothSpousesAreAsked", To916, 12, {M::mrYes, M::mrYes}, true, {916, 916}, 1},
    {"NoStopsAtTheFirstSpouse", To916, 12, {M::mrNo}, false, {916}, 1},
    {"OtherSectionAsksNothing", To916, 9, {}, true, {}},
    {"Field467BelowField455AskedOnceWithColumn2", [](TKontrolKunde& k) {
       for (int c = 1; c <= 2; ++c) k.Set("0455", 1, c, 100);
     }, 9, {M::mrYes}, true, {805}, 2},
    {"DeductionsWithForeignIncome", [](TKontrolKunde& k) {
       k.Set("0439", 1, 1, 100);
       k.Set("0281", 1, 1, 100);
     }, 3, {M::mrNo}, false, {300}},
    {"SameAddressOnlyAskedForPerson1", [](TKontrolKunde& k) {
       k.SetCivil(1);
       k.S.BerParam().BegrSkattepligt = 1;
       k.Stam.SammeAdresse = 1;
     }, 12, {M::mrYes}, true, {918}},
    {"SchemeRuleOfTheAdvisoryMode", [](TKontrolKunde& k) {
       k.Byte("0184", 1, 2);
       k.Set("1221", 1, 1, 200000);
       k.Set("0434", 1, 1, 50001);
     }, 4, {M::mrYes}, true, {30008}, 1},
};

class Raad : public ::testing::TestWithParam<TRaadCase> {};

TEST_P(Raad, AsksInOrder) {
  const TRaadCase& c = GetParam();
  TKontrolKunde k;
  c.fixture(k);
  auto p = Script(c.answers);
  TPromptOverride po(p);
  TBemaerkning b;
  uint8_t answer = 99;
  EXPECT_EQ(CheckBemaerkninger(k.D, c.sektion, b, answer), c.result);
  ASSERT_EQ(p->Questions.size(), c.asked.size());
  for (std::size_t i = 0; i < c.asked.size(); ++i)
    EXPECT_NE(p->Questions[i].find("Bemærkning nr. " + FormatIntWidth(c.asked[i], 5)), std::string::npos) << i;
  if (c.asked.empty()) {
    EXPECT_EQ(answer, 99);  // written only when a remark was shown
  } else {
    EXPECT_EQ(b.Number, c.asked.back());
    EXPECT_EQ(answer, c.result ? 1 : 2);
    EXPECT_EQ(b.Column, c.column);
  }
}

INSTANTIATE_TEST_SUITE_P(Bemaerkninger, Raad, ::testing::ValuesIn(kRaad),
                         [](const auto& info) { return std::string(info.param.name); });

// The deceased of an undivided estate pays the contribution computed from the income; the
// remarks about income without a withheld contribution say so, not that the withheld is final.
TEST(Bemaerkninger, TheDeceasedsContributionIsComputedFromTheIncome) {
  const struct {
    uint16_t Nr;
    const char* Felt;
    uint8_t Sektion;
    const char* Linje1;
  } rows[] = {
      {920, "0201", cSektionPersonlig, "Der er indtastet lønindkomst for afdøde,"},
      {921, "0207", cSektionPersonlig, "Der er indtastet B-indkomst for afdøde,"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Nr);
    TKontrolKunde k;
    k.SetCivil(1);
    k.S.BerParam().UskiftetBo = 1;
    k.S.BerParam().AfdoedPerson = 1;
    k.Set(r.Felt, 1, 1, 100000);
    auto p = Script({M::mrYes});
    TPromptOverride po(p);
    TBemaerkning b;
    uint8_t answer = 0;
    EXPECT_TRUE(CheckBemaerkninger(k.D, r.Sektion, b, answer));
    ASSERT_EQ(p->Questions.size(), 1u);
    const std::string& q = p->Questions[0];
    EXPECT_NE(q.find("Bemærkning nr. " + FormatIntWidth(r.Nr, 5)), std::string::npos) << q;
    EXPECT_NE(q.find(r.Linje1), std::string::npos) << q;
    EXPECT_NE(q.find("AM-bidrag for afdøde beregnes med 8 % af indkomsten."), std::string::npos) << q;
    EXPECT_EQ(q.find("endelige"), std::string::npos) << q;
  }
}

TEST(Bemaerkninger, BeforeTheAccountsModule) {
  TKontrolKunde k;
  k.SetCivil(1);
  auto p = Script({M::mrYes, M::mrNo});
  TPromptOverride po(p);
  // The outstanding profit disposal does not depend on the person: asked again for person 2.
  EXPECT_FALSE(CheckFoerRegnskabsmodul(k.D, 0, true, false));
  EXPECT_EQ(p->Questions.size(), 2u);
  EXPECT_TRUE(CheckFoerRegnskabsmodul(k.D, 0, true, true));
  EXPECT_EQ(p->Questions.size(), 2u);
}

// ---- Property entry check ----

struct TDageCase {
  const char* name;
  void (*fixture)(TKontrolKunde&, TEjendomRec&);
  std::vector<M> answers;
  bool result;
  std::vector<uint16_t> asked;
};

void Hel(TKontrolKunde&, TEjendomRec&) {}

const TDageCase kDage[] = {
    {"NothingToAsk", Hel, {}, true, {}},
    {"NoPropertyKind", [](TKontrolKunde& k, TEjendomRec& e) {
       e.Art = 1;
       k.D.SkattepligtDage[0] = 10;
     }, {}, true, {}},
    {"OwnedLongerThanLiable", [](TKontrolKunde& k, TEjendomRec&) { k.D.SkattepligtDage[0] = 200; }, {M::mrNo}, false,
     {1001}},
    {"ZeroShareIsNotAsked", [](TKontrolKunde& k, TEjendomRec& e) {
       k.SetCivil(1);
       e.Andel[0] = 0;
       e.Andel[1] = 100;
       e.SidsteAarsZedi[1] = 1;
       k.D.SkattepligtDage[0] = 200;
     }, {}, true, {}},
    {"YesGoesOnToTheOtherQuestions", [](TKontrolKunde& k, TEjendomRec& e) {
       k.SetCivil(1);
       e.Andel[0] = e.Andel[1] = 50;
       k.D.SkattepligtDage[0] = k.D.SkattepligtDage[1] = 200;
       e.KoebtIAar = 1;
       e.OvertagetDato = TKontrolKunde::Dato(1, 1, 2009);
       e.FoerJuli1998 = 1;
       e.BrugBegraensning = 1;
     }, {M::mrYes, M::mrYes, M::mrYes, M::mrYes}, true, {1001, 1001, 1002, 1003}},
    {"TakenOverFromTheSpouse", [](TKontrolKunde&, TEjendomRec& e) {
       e.KoebtIAar = 1;
       e.OvertagetDato = TKontrolKunde::Dato(1, 1, 2009);
       e.FoerJuli1998 = 1;
       e.FraAegtefaelle = 1;
       e.SidsteAarsZedi[0] = 1;
     }, {}, true, {}},
    {"LastYearsTaxOfAnOwnerMissing", [](TKontrolKunde& k, TEjendomRec& e) {
       k.SetCivil(1);
       e.Andel[0] = 0;
       e.Andel[1] = 50;
       e.BrugBegraensning = 1;
     }, {M::mrNo}, false, {1003}},
    {"LastYearsTaxOfTheOwnerGiven", [](TKontrolKunde& k, TEjendomRec& e) {
       k.SetCivil(1);
       e.Andel[0] = 0;
       e.Andel[1] = 50;
       e.SidsteAarsZedi[1] = 1200;
       e.BrugBegraensning = 1;
     }, {}, true, {}},
};

class EjendomDage : public ::testing::TestWithParam<TDageCase> {};

TEST_P(EjendomDage, AsksTheRightQuestions) {
  const TDageCase& c = GetParam();
  TKontrolKunde k;
  TEjendomRec e = k.NyEjendom();
  c.fixture(k, e);
  auto p = Script(c.answers);
  TPromptOverride po(p);
  TBemaerkning b;
  EXPECT_EQ(CheckEjendomDage(k.D, 1, e, b), c.result);
  ASSERT_EQ(p->Questions.size(), c.asked.size());
  for (std::size_t i = 0; i < c.asked.size(); ++i)
    EXPECT_NE(p->Questions[i].find("Fejl " + FormatIntWidth(c.asked[i], 5)), std::string::npos) << i;
  if (!c.result) { EXPECT_EQ(b.Number, c.asked.back()); }
  // Only the liable-days question names a person.
  for (std::size_t i = 0; i < c.asked.size(); ++i)
    EXPECT_EQ(p->Questions[i].find("Person ") != std::string::npos, c.asked[i] == 1001) << i;
}

INSTANTIATE_TEST_SUITE_P(Ejendom, EjendomDage, ::testing::ValuesIn(kDage),
                         [](const auto& info) { return std::string(info.param.name); });

// The property object runs the same rules: the entry check in warnings mode, else the rules.
TEST(EjendomKontrol, PropertyObjectUsesTheRules) {
  TKontrolKunde k;
  auto kontrol = std::make_shared<TEjendomKontrol>(k.D);
  TEjendom ejendom(nullptr, TEjendomKontekst{&k.S.BerParam(), &k.S.ZediKunde(), kontrol});
  ejendom.Record = k.NyEjendom();
  ejendom.Record.Andel[0] = 101;
  int32_t fejl = 0;
  std::string tekst;
  EXPECT_FALSE(ejendom.Validate(nullptr, 0, fejl, tekst, 0, 1));
  EXPECT_EQ(fejl, 35002);
  EXPECT_NE(tekst.find("Ejerandelen skal være mellem 0 og 100 %"), std::string::npos);

  ejendom.Record.Andel[0] = 100;
  ejendom.WarningsMode = true;
  k.D.SkattepligtDage[0] = 100;
  auto p = Script({M::mrNo});
  TPromptOverride po(p);
  fejl = 0;
  kontrol = std::make_shared<TEjendomKontrol>(k.D);
  ejendom.Kontekst.Kontrol = kontrol;
  EXPECT_TRUE(ejendom.Validate(nullptr, 0, fejl, tekst, 0, 1));
  EXPECT_EQ(fejl, 1001);
}

}  // namespace
