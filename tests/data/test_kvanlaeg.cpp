// The take-over of the securities program's amounts into transferred specification lines.
#include <gtest/gtest.h>

#include "anlaegfixture.h"
#include "base/prompt.h"
#include "data/aabnkunde.h"
#include "data/helaar.h"
#include "data/kvanlaeg.h"
#include "data/sspcobj.h"
#include "data/vpfelter.h"
#include "data/zedikunde.h"
#include "data/zedinulstil.h"
#include "datatestutil.h"
#include "../common/helaarskunde.h"

namespace {

struct TLinje {
  uint16_t Kode;
  std::string Tekst;
  double Beloeb;
  bool operator==(const TLinje&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TLinje& l) {
  return o << "{" << l.Kode << ", " << l.Tekst << ", " << l.Beloeb << "}";
}

class AnlaegKunde : public ::testing::Test {
protected:
  void SetUp() override {
    SaetHelaarsKunde2009(S);
    InitZediData(S, 0, 0, false, cZediKundeBeskrivelse);
    S.StamData().Rec.CivilSt = 2;
    S.ZediKunde().AfhVaerdipapirmodul = true;
    (new TASObjLoad)->Register();
  }
  void SetAmount(int felt, int person, double a) {
    S.Kunde().RecInd.Belob(TPrvdZediKundeObj::FormatFeltNr(felt)).SetBel(person, 1, a);
  }
  double Amount(int felt, int person) {
    return S.Kunde().RecInd.Belob(TPrvdZediKundeObj::FormatFeltNr(felt)).GetBel(person, 1);
  }
  void AddLine(int felt, int person, uint16_t kode, const std::string& tekst, double beloeb) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Kodefelt = kode;
    l->SetText(tekst);
    l->Bel[2] = beloeb;
    GetFeltValueObj(S, felt, person, 1)->AddLine(std::move(l));
  }
  std::vector<TLinje> Lines(int felt, int person) {
    std::vector<TLinje> r;
    TSSpcFelt0Obj* v = GetFeltValueObj(S, felt, person, 1);
    for (int i = 0; i < v->Count(); ++i) {
      auto& l = dynamic_cast<TSSpcLineObj&>(*v->GetLine(i));
      r.push_back({l.Kodefelt, l.GetText(), l.Bel[2]});
    }
    return r;
  }
  // The block with amount A at index I of the 24 and zeros elsewhere.
  static std::vector<double> Blok(std::initializer_list<std::pair<int, double>> amounts, int count = 24) {
    std::vector<double> b(static_cast<std::size_t>(count), 0.0);
    for (auto [i, a] : amounts) b[static_cast<std::size_t>(i)] = a;
    return b;
  }
  TAnlaegMenu Sync(int mode = cAnlaegOpdater, bool accounts = false) {
    Changed = false;
    return SyncAnlaegData(S, S.StamData().Rec, File, mode, accounts, Changed);
  }

  TKundeSession S;
  TPrvdLoaderScope Loaders;
  TTempDir Dir;
  std::string File = Dir.File("1234.9D1");
  std::shared_ptr<TScriptedPrompt> Prompt = std::make_shared<TScriptedPrompt>();
  TPromptOverride Override{Prompt};
  bool Changed = false;
};

const TLinje Overfoert(double b) { return {cVPOverfoert, cVPOverfoertTekst, b}; }

}  // namespace

TEST_F(AnlaegKunde, EnteredAmountBesideTheBlockByMode) {
  struct {
    const char* Name;
    int Mode;
    double Block;
    std::vector<TLinje> Expected;
    double Total;
  } const cases[] = {
      {"update", cAnlaegOpdater, 300, {{0, "Øvrige", 1000}, Overfoert(300)}, 1300},
      {"difference", cAnlaegDifference, 300, {{0, "Øvrige", 700}, Overfoert(300)}, 1000},
      {"difference, nothing left", cAnlaegDifference, 1000, {Overfoert(1000)}, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GetFeltValueObj(S, 310, 1, 1)->Clear();
    SetAmount(310, 1, 1000);
    WriteAnlaegFil(File, 101, Blok({{0, c.Block}}));
    const TAnlaegMenu menu = Sync(c.Mode);
    EXPECT_TRUE(Changed);
    EXPECT_EQ(Lines(310, 1), c.Expected);
    EXPECT_EQ(Amount(310, 1), c.Total);
    EXPECT_EQ(S.Kunde().RecInd.Belob("0310").GetBel(1, 2), c.Total);
    EXPECT_TRUE(menu.Visible && menu.Enabled);
    EXPECT_EQ(menu.Caption, cFjernVPAfhaengighed);
  }
}

TEST_F(AnlaegKunde, FirstTakeOverThenAnUnchangedReload) {
  WriteAnlaegFil(File, 101, Blok({{0, 4500}, {11, 999}}));
  Sync();
  EXPECT_TRUE(Changed);
  ASSERT_EQ(Prompt->Messages, std::vector<std::string>{"Der er overført data fra Værdipapirmodul."});
  EXPECT_EQ(Lines(310, 1), std::vector<TLinje>{Overfoert(4500)});
  EXPECT_EQ(Amount(310, 1), 4500);
  for (int32_t felt : cVPFelter) {
    if (felt != 310) { EXPECT_EQ(Lines(felt, 1), std::vector<TLinje>{Overfoert(0)}) << felt; }
    // A single customer: person 2's amounts are ignored.
    EXPECT_TRUE(Lines(felt, 2).empty()) << felt;
  }
  Prompt->Messages.clear();
  Sync();
  EXPECT_FALSE(Changed);
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_EQ(Lines(310, 1), std::vector<TLinje>{Overfoert(4500)});
}

TEST_F(AnlaegKunde, CoupleAndTheVersionWithoutField239) {
  S.StamData().Rec.CivilSt = 3;
  WriteAnlaegFil(File, 100, AnlaegRaekke(22));
  Sync();
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(Lines(239, p), std::vector<TLinje>{Overfoert(0)});
    EXPECT_EQ(Lines(310, p), std::vector<TLinje>{Overfoert(p == 1 ? 100 : 111)});
    EXPECT_EQ(Lines(828, p), std::vector<TLinje>{Overfoert(p == 1 ? 110 : 121)});
  }
}

TEST_F(AnlaegKunde, FormerlyTransferredLinesComeBack) {
  AddLine(310, 1, 0, "Egen", 50);
  AddLine(310, 1, cVPTidligereOverfoert, cVPTidligereOverfoertTekst, 10);
  WriteAnlaegFil(File, 101, Blok({{0, 75}}));
  Sync();
  EXPECT_EQ(Lines(310, 1), (std::vector<TLinje>{{0, "Egen", 50}, Overfoert(75)}));
  EXPECT_EQ(Amount(310, 1), 125);
}

TEST_F(AnlaegKunde, StatesOfDependenceAndBlock) {
  struct {
    const char* Name;
    bool Afhaengig;
    bool Accounts;
    int Version;     // 0: the file holds no block
    bool Unreadable;  // the file cannot be reached at all
    bool LinesKept;
    TAnlaegMenu Menu;
    std::size_t Boxes;
  } const cases[] = {
      {"dependent, no block", true, false, 0, false, false, {}, 0},
      {"dependent, no block, accounts module", true, true, 0, false, true, {}, 0},
      {"not dependent, block", false, false, 101, false, true, {true, true, cOpretVPAfhaengighed}, 0},
      {"not dependent, no block", false, false, 0, false, true, {}, 0},
      {"accounts module, block", true, true, 101, false, true, {true, true, cFjernVPAfhaengighed}, 0},
      // A block that cannot be read counts as none: the transferred lines go, the own line stays.
      {"unknown version", true, false, 102, false, false, {}, 0},
      {"read error", true, false, 101, true, false, {}, 1},
      {"read error, accounts module", true, true, 101, true, true, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    GetFeltValueObj(S, 501, 1, 1)->Clear();
    AddLine(501, 1, 0, "Egen", 20);
    AddLine(501, 1, cVPOverfoert, cVPOverfoertTekst, 80);
    SetAmount(501, 1, 100);
    S.ZediKunde().AfhVaerdipapirmodul = c.Afhaengig;
    WriteAnlaegFil(File, c.Version, c.Version ? Blok({{3, 80}}) : std::vector<double>{});
    if (c.Unreadable) std::filesystem::remove(File);
    Prompt->Messages.clear();
    const TAnlaegMenu menu = Sync(cAnlaegOpdater, c.Accounts);
    EXPECT_EQ(Changed, !c.LinesKept);
    EXPECT_EQ(Lines(501, 1).size(), c.LinesKept ? 2u : 1u);
    EXPECT_EQ(Amount(501, 1), c.LinesKept ? 100 : 20);
    EXPECT_EQ(S.ZediKunde().AfhVaerdipapirmodul, c.Afhaengig);
    EXPECT_EQ(menu.Visible, c.Menu.Visible);
    EXPECT_EQ(menu.Enabled, c.Menu.Enabled);
    EXPECT_EQ(menu.Caption, c.Menu.Caption);
    ASSERT_EQ(Prompt->Messages.size(), c.Boxes);
    if (c.Boxes) {
      EXPECT_EQ(Prompt->Messages[0].rfind("Der er opstået fejl ved læsning af Værdipapirmodul data.\r\nFejl(E.Message) : ", 0),
                0u);
    }
  }
}
