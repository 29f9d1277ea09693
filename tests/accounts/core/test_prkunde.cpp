// The accounts block and the customer's accounts: every older layout of the accounts object, the
// person part, the comparison figures, the text store, the customer file's block versions, the
// constants, and the one save of the open customer's accounts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "accounts/core/records/anlaeg2pr.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/records/fradrag.h"
#include "accounts/core/records/indkomst.h"
#include "accounts/core/records/pensafskr.h"
#include "accounts/core/records/person.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/records/prkunde.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/texts/tekster.h"
#include "accounts/core/records/zedibetaling.h"
#include "base/clock.h"
#include "base/prompt.h"
#include "data/filfejl.h"
#include "data/privdata.h"
#include "data/prvdhead.h"
#include "blocklayout.h"
#include "recordtestutil.h"

namespace {

struct PRKunde : AccountsRecords {
  TPRStandarderScope Standarder;
};

// ---- The accounts object under every layout ----

TEST_F(PRKunde, AStoredVersion100ReadsWithEveryLaterFieldNew) {
  auto obj = Read(KundeLayout(100, 100), 100);
  const auto& k = As<TRKundeObj>(obj);
  EXPECT_EQ(k.Tekst1.Get(), "T1");
  EXPECT_EQ(k.Nummer1, 7);
  EXPECT_EQ(k.GemtDato, 39000);
  EXPECT_EQ(k.GemtAf.Get(), "ABC");
  EXPECT_EQ(k.Tekst3.Get(), "T3");
  EXPECT_EQ(k.Ejendomme->GetCount(), 2);
  EXPECT_TRUE(k.ExAarTal->IsEmpty());
  EXPECT_TRUE(k.AarTal->IsEmpty());
  EXPECT_EQ(k.VirksomhedsTal->GetCount(), 0);
  EXPECT_EQ(k.UdskriftValg->GetCount(), 0);
  EXPECT_EQ(k.Henlaeggelser->GetCount(), 0);
  EXPECT_EQ(k.OverfoertFraVersion, 0);
  EXPECT_EQ(k.SidsteAarAaben, 0);
  EXPECT_EQ(k.SidsteAarAabnet, 0);
  EXPECT_EQ(k.Reserveret175, 1);
  EXPECT_EQ(k.Indkomstudligninger->GetCount(), 0);
  EXPECT_EQ(k.Arbejdsplaner->GetCount(), 0);
  EXPECT_EQ(k.Version, 175);
  EXPECT_EQ(k.IndlaestVersion, 100);
  EXPECT_FALSE(k.ErOverfoert());
}

TEST_F(PRKunde, EachStoredVersionReadsTheFieldsItHas) {
  struct Case {
    uint16_t Blok;
    int16_t Stored;
    int16_t After;
    bool ExAarTal, AarTal, Henl, Overfoert, Reserver, Planer;
  };
  const Case cases[] = {
      // A block of 110 still holds the earlier layout's 18 bytes.
      {110, 110, 175, true, false, false, false, false, false},
      {115, 115, 175, true, true, false, false, false, false},
      {150, 150, 175, true, true, true, false, false, false},
      {160, 160, 175, true, true, true, true, false, false},
      {175, 175, 175, true, true, true, true, false, false},
      {185, 185, 185, true, true, true, true, true, false},
      {195, 195, 195, true, true, true, true, true, false},
      {200, 200, 200, true, true, true, true, true, true},
      {210, 210, 210, true, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Stored);
    auto obj = Read(KundeLayout(c.Blok, c.Stored), c.Blok);
    auto& k = As<TRKundeObj>(obj);
    EXPECT_EQ(k.Version, c.After);
    EXPECT_EQ(k.IndlaestVersion, c.Blok);
    EXPECT_EQ(k.ExAarTal->GetTal(1, 0), c.ExAarTal ? 11 : 0);
    EXPECT_EQ(k.ExAarTal->FraSidsteAar, c.ExAarTal && !Before120(c.Blok) ? 1 : 0);
    EXPECT_EQ(k.VirksomhedsTal->GetCount(), c.ExAarTal ? 1 : 0);
    EXPECT_EQ(k.AarTal->GetTal(1, 0), c.AarTal ? 22 : 0);
    EXPECT_EQ(k.Henlaeggelser->GetCount(), c.Henl ? 1 : 0);
    EXPECT_EQ(k.OverfoertFraVersion, c.Overfoert ? 180 : 0);
    EXPECT_EQ(k.ErOverfoert(), c.Overfoert);
    EXPECT_EQ(k.SidsteAarAabnet, c.Overfoert && c.Stored >= 165 ? 1 : 0);
    EXPECT_EQ(k.Reserveret175, c.Stored >= 175 ? 0 : 1);
    EXPECT_EQ(k.Reserveliste1->GetCount(), c.Reserver ? 1 : 0);
    EXPECT_EQ(k.Reserveliste2->GetCount(), c.Reserver ? 1 : 0);
    EXPECT_EQ(k.GetValgtArbejdsplan(), c.Planer ? "Plan A" : "");
    // Saved as the save stamps it, every field is there; read back in the current layout it is
    // the same object.
    k.Version = PRVersion;
    auto back = Read(RecordOf(k), 210);
    EXPECT_TRUE(back->IsEqual(&k));
  }
}

TEST_F(PRKunde, ARecordOfAnotherClassInAListIsKeptAndAWrongFieldIsRefused) {
  // The lists take whatever the registry makes; the fields are read with their own ids.
  std::string bytes = KundeLayout(210, 210);
  auto obj = Read(bytes, 210);
  EXPECT_NE(dynamic_cast<TObjInteger*>(As<TRKundeObj>(obj).Ejendomme->GetItem(1)), nullptr);
  const size_t versionAt = 2 + 8 + 2 + 8 + 2 + 9 + 8;  // after the first six fields
  bytes[versionAt + 2] = static_cast<char>(105);         // a list where the text list belongs
  EXPECT_THROW(Read(bytes, 210), ESDIdWrong);
  // The texts object is no record of the accounts.
  TLayout t;
  t.U16(cIdTekster);
  StrList(t);
  EXPECT_THROW(Read(t.Bytes, 210), ESDIdNotFound);
}

TEST_F(PRKunde, CopiesAndComparison) {
  TRKundeObj k;
  k.Tekst2.Set("to");
  k.KundeTekster->AddObject("Brev", new TObjString("{\\rtf1 Kære}"));
  k.GetPerson(1).LonIndkomster->Add(std::make_unique<TLonIndkObj>());
  k.Ejendomme->Add(std::make_unique<TBasisObj>());
  k.SetValgtArbejdsplan("Årsplan");
  k.Arbejdsplaner->AddObject("Årsplan", new TObjString("tekst"));
  k.ExAarTal->SetTal(2, 45, 5);
  k.ExAarTal->Reserve[0] = 9;
  k.IndlaestVersion = 150;
  auto a = k.CreateCopy();
  auto b = k.CreateCopy();
  EXPECT_TRUE(a->IsEqual(b.get()));
  EXPECT_TRUE(a->IsEqual(&k));
  auto& ka = static_cast<TRKundeObj&>(*a);
  EXPECT_EQ(ka.IndlaestVersion, PRVersion);
  EXPECT_EQ(ka.ExAarTal->Reserve[0], 0);
  EXPECT_EQ(ka.GetValgtArbejdsplan(), "Årsplan");
  // Deep: changing the copy leaves the original.
  ka.GetPerson(1).LonIndkomster->Add(std::make_unique<TLonIndkObj>());
  EXPECT_EQ(k.GetPerson(1).LonIndkomster->GetCount(), 1);
  EXPECT_FALSE(ka.IsEqual(&k));
  // Person part 0 is not compared; every other field is.
  auto c = k.CreateCopy();
  auto& kc = static_cast<TRKundeObj&>(*c);
  kc.GetPerson(0).PersGoder->Add(std::make_unique<TPersGoderObj>());
  EXPECT_TRUE(kc.IsEqual(&k));
  const std::vector<std::function<void(TRKundeObj&)>> changes = {
      [](TRKundeObj& x) { x.GemtDato = 1; },
      [](TRKundeObj& x) { x.Version = 200; },
      [](TRKundeObj& x) { x.SidsteAarAaben = 1; },
      [](TRKundeObj& x) { x.Reserveret175 = 0; },
      [](TRKundeObj& x) { x.SetGemtAf("XY"); },
      [](TRKundeObj& x) { x.AarTal->FraSidsteAar = 1; },
      [](TRKundeObj& x) { x.Aktiver->Add(std::make_unique<TBasisObj>()); },
      [](TRKundeObj& x) { x.Reserveliste2->Add(std::make_unique<TBasisObj>()); },
      [](TRKundeObj& x) { x.UdskriftValg->Add("Balance"); },
      [](TRKundeObj& x) { x.GetPerson(2).BZedi->SetBeloeb7(1, 1); },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    auto d = k.CreateCopy();
    changes[i](static_cast<TRKundeObj&>(*d));
    EXPECT_FALSE(d->IsEqual(&k));
  }
}

TEST_F(PRKunde, GetPersonChecksItsIndex) {
  TRKundeObj k;
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(&k.GetPerson(i), k.Personer[static_cast<size_t>(i)].get());
  for (int i : {3, -1}) {
    try {
      k.GetPerson(i);
      ADD_FAILURE() << i;
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "TRKundeObj.GetPerson: Index out of range:" + std::to_string(i));
    }
  }
}

// ---- The person part ----

TEST_F(PRKunde, APersonPartBefore155DropsOneList) {
  auto obj = Read(PersonLayout(150, 2), 150);
  const auto& p = As<TPersonObj>(obj);
  EXPECT_EQ(p.Afskrivninger->GetCount(), 0);
  EXPECT_EQ(p.ForskudtIndk->SPBidrag, 3);
  EXPECT_EQ(p.ZediTidligereAar->GetBeloeb9(1), 91);
  EXPECT_EQ(p.BZedi->GetBeloeb7(2), -7);
  // Saved without it: the current layout, which reads back the same.
  const std::string saved = RecordOf(p);
  EXPECT_EQ(saved.size(), RecordOf(TPersonObj()).size());
  EXPECT_TRUE(Read(saved, 210)->IsEqual(&p));
}

TEST_F(PRKunde, APersonPartWithTheBTaxRecordFirstIsRefused) {
  std::string bytes = PersonLayout(210);
  const TPersonObj fresh;
  TLayout ambi, tax;
  ambi.Bytes = RecordOf(*fresh.AmbiBIndk);
  tax.Bytes = RecordOf(*fresh.BZedi);
  // The two last records in class-id order.
  const size_t at = bytes.size() - ambi.Size() - tax.Size();
  bytes = bytes.substr(0, at) + tax.Bytes + ambi.Bytes;
  EXPECT_THROW(Read(bytes, 210), ESDIdWrong);
}

TEST_F(PRKunde, CopyingAPersonPartGivesExactlyTheSourcesRecords) {
  TPersonObj from, to;
  from.LonIndkomster->Add(std::make_unique<TLonIndkObj>());
  auto l = std::make_unique<TLonIndkObj>();
  l->SetIndkomst(1, 1000);
  from.LonIndkomster->Add(std::move(l));
  from.ForskudtIndk->SENr = 4;
  for (int i = 0; i < 3; ++i) to.LonIndkomster->Add(std::make_unique<TLonIndkObj>());
  to.Afskrivninger->Add(std::make_unique<TAfskrivningObj>());
  from.CopyTo(to);
  EXPECT_EQ(to.LonIndkomster->GetCount(), 2);
  EXPECT_EQ(static_cast<TLonIndkObj*>(to.LonIndkomster->GetItem(1))->GetIndkomst(1), 1000);
  EXPECT_EQ(to.Afskrivninger->GetCount(), 0);
  EXPECT_EQ(to.ForskudtIndk->SENr, 4);
  EXPECT_TRUE(to.IsEqual(&from));
  EXPECT_NE(to.LonIndkomster->GetItem(1), from.LonIndkomster->GetItem(1));
}

// ---- The comparison figures ----

TEST_F(PRKunde, ComparisonFiguresByLayout) {
  auto old = Read(ExAarTalLayout(115, 1, 3), 115);
  EXPECT_EQ(As<TExAarTalObj>(old).FraSidsteAar, 0);
  EXPECT_EQ(As<TExAarTalObj>(old).GetTal(1, 0), 3);
  auto cur = Read(ExAarTalLayout(120, 1, 3), 120);
  EXPECT_EQ(As<TExAarTalObj>(cur).FraSidsteAar, 1);
  EXPECT_EQ(As<TExAarTalObj>(cur).Reserve[7279], 0x5a);
  EXPECT_EQ(RecordOf(TExAarTalObj()).size(), 2u + 8017u);
  EXPECT_EQ(RecordOf(As<TExAarTalObj>(cur)), ExAarTalLayout(210, 1, 3));
}

TEST_F(PRKunde, ComparisonFiguresLeaveTheirReserveAlone) {
  TExAarTalObj a, b;
  a.SetTal(1, 27, 1234);
  b.SetTal(1, 27, 1234);
  b.Reserve[100] = 1;
  EXPECT_TRUE(a.IsEqual(&b));
  a.CopyTo(b);
  EXPECT_EQ(b.Reserve[100], 1);
  a.SetTal(2, 27, -0.0);
  EXPECT_FALSE(a.IsEqual(&b));  // the bytes count
  EXPECT_FALSE(a.IsEmpty());
  TExAarTalObj e;
  EXPECT_TRUE(e.IsEmpty());
  e.FraSidsteAar = 1;
  EXPECT_FALSE(e.IsEmpty());
  for (int item : {46, -1, 100}) {
    SCOPED_TRACE(item);
    try {
      a.GetTal(1, item);
      ADD_FAILURE();
    } catch (const Exception& x) {
      EXPECT_STREQ(x.what(), "TExAarTalObj: Index out of Bounds");
    }
    EXPECT_THROW(a.SetTal(1, item, 1), Exception);
  }
  EXPECT_THROW(a.GetTal(3, 0), ERangeError);
}

// ---- The text store ----

struct TeksterStore : PRKunde {
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  std::shared_ptr<IPrompt> Old = SetPrompt(Script);
  ~TeksterStore() override { SetPrompt(Old); }
  std::string Fil = Dir.File("Tekster.stm");
};

TEST_F(TeksterStore, SavedTextsLoadBack) {
  TTeksterObj t;
  t.Tekster->AddObject("Standardtekst - Brev", new TObjString("{\\rtf1 Kære kunde}"));
  t.Tekster->AddObject("Standardtekst - Tak", new TObjString("Tak"));
  ASSERT_TRUE(SaveTeksterToFile(Fil, t));
  std::unique_ptr<TTeksterObj> back;
  ASSERT_TRUE(LoadTeksterFromFile(Fil, back));
  EXPECT_TRUE(back->IsEqual(&t));
  TStrmDskObj s;
  EXPECT_EQ(s.ReadFileHeaderStr(Fil), "2.02");
  auto copy = t.CreateCopy();
  EXPECT_TRUE(copy->IsEqual(&t));
}

TEST_F(TeksterStore, AnyHeaderLoadsAndAFileWithoutTheTextsGivesFalse) {
  TTeksterObj t;
  t.Tekster->AddObject("Standardtekst - A", new TObjString("a"));
  {
    TTeksterObjLoad s;
    s.OpenWriteStrm(Fil);
    s.WriteHeaderStr("1.00");
    t.Save(s);
    s.CloseStrm();
  }
  std::unique_ptr<TTeksterObj> back;
  EXPECT_TRUE(LoadTeksterFromFile(Fil, back));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Tekster->GetString(0), "Standardtekst - A");
  {
    TTeksterObjLoad s;
    s.OpenWriteStrm(Fil);
    s.WriteHeaderStr("2.02");
    TObjInteger(5).Save(s);
    s.CloseStrm();
  }
  EXPECT_FALSE(LoadTeksterFromFile(Fil, back));
  EXPECT_FALSE(back);
  EXPECT_THROW(LoadTeksterFromFile(Dir.File("ingen.stm"), back), Exception);
}

TEST_F(TeksterStore, AFailedSaveSaysSoAndKeepsTheOldStore) {
  TTeksterObj t;
  t.Tekster->AddObject("Standardtekst - A", new TObjString("a"));
  ASSERT_TRUE(SaveTeksterToFile(Fil, t));
  const std::string before = ReadFileBytes(Fil);
  TObjBase notStreamable;  // its line cannot be saved
  TTeksterObj bad;
  bad.Tekster->AddObject("x", new TObjString(std::string(5000, 'x')));
  bad.Tekster->Add("y");
  bad.Tekster->SetObject(1, &notStreamable);
  EXPECT_FALSE(SaveTeksterToFile(Fil, bad));
  bad.Tekster->SetObject(1, nullptr);
  ASSERT_EQ(Script->Messages.size(), 1u);
  EXPECT_EQ(Script->Messages[0], "Fejl under skrivning af tekster til disk !");
  EXPECT_EQ(ReadFileBytes(Fil), before);
  EXPECT_EQ(Dir.EntryCount(), 1u);
}

// ---- The customer file ----

struct KundeFil : PRKunde {
  KundeFil() {
    S.KundeFil = Dir.File("1234567.9D1");
    S.OperatoerInitialer = "OPR";
  }
  TClockOverride Clock{39812 + 2 + 0.25};  // 1 January 2009
  TPRKundeSession S;
};

// Every list and text of the accounts filled.
void Fill(TRKundeObj& k) {
  k.Tekst1.Set("Første");
  k.Nummer1 = 3;
  k.Tekst3.Set("Tredje");
  k.KundeTekster->AddObject("Brev", new TObjString("{\\rtf1 Brev}"));
  for (int p = 0; p < 3; ++p) {
    TPersonObj& x = k.GetPerson(p);
    for (TObjList* l : {x.LonIndkomster.get(), x.SoIndkomster.get(), x.PersGoder.get(), x.JubiIndkomster.get(),
                        x.LignFradrag.get(), x.PersFradrag.get(), x.Afskrivninger.get()})
      l->Add(std::make_unique<TBasisObj>());
    auto lon = std::make_unique<TLonIndkObj>();
    lon->SetSPBidrag(1, -0.0);
    lon->OplSeddelNr = 3;
    x.LonIndkomster->Add(std::move(lon));
    auto fradr = std::make_unique<TFradrObj>();
    fradr->KapRegPriv = 1;
    x.LignFradrag->Add(std::move(fradr));
    x.ZediTidligereAar->SetBeloeb9(1, 10.0 * p);
  }
  for (const auto& l : TRKundeObj::TabelLister()) {
    (k.*l.Liste)->Add(std::make_unique<TBasisObj>());
    auto b = std::make_unique<TBasisObj>();
    b->Bilag = 5;
    (k.*l.Liste)->Add(std::move(b));
  }
  k.ExAarTal->SetTal(1, 27, 1234);
  k.ExAarTal->FraSidsteAar = 1;
  k.AarTal->SetTal(2, 45, 99);
  for (TObjList* l : {k.VirksomhedsTal.get(), k.Henlaeggelser.get(), k.Indkomstudligninger.get(),
                      k.Reserveliste1.get(), k.Reserveliste2.get()})
    l->Add(std::make_unique<TBasisObj>());
  k.UdskriftValg->Add("Balance");
  k.OverfoertFraVersion = 205;
  k.SidsteAarAaben = 1;
  k.SidsteAarAabnet = 1;
  k.SetValgtArbejdsplan("Plan");
  k.Arbejdsplaner->AddObject("Plan", new TObjString("Gør det"));
}

TEST_F(KundeFil, AFilledBlockSavesAndReadsBackTheSame) {
  S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  Fill(S.Kunde());
  S.Kunde().Version = 150;
  SavePRKunde(S);
  EXPECT_EQ(S.Kunde().Version, 210);
  EXPECT_EQ(S.Kunde().GemtDato, 39812);
  EXPECT_EQ(S.Kunde().GemtAf.Get(), "OPR");
  const std::string once = ReadFileBytes(S.KundeFil);

  TPRKundeSession t;
  t.KundeFil = S.KundeFil;
  t.OperatoerInitialer = "OPR";
  int16_t version = 0;
  ASSERT_EQ(t.LoadPRKunde(version), TPRKundeAabning::Indlaest);
  EXPECT_EQ(version, 210);
  EXPECT_TRUE(t.CurrentPRKunde->IsEqual(S.CurrentPRKunde.get()));
  EXPECT_EQ(t.Kunde().IndlaestVersion, 210);
  EXPECT_EQ(RecordOf(*t.CurrentPRKunde), RecordOf(*S.CurrentPRKunde));
  SavePRKunde(t);
  EXPECT_EQ(RecordOf(*LoadPRKundeFromFile(S.KundeFil)), RecordOf(*S.CurrentPRKunde));
  EXPECT_EQ(ReadFileBytes(S.KundeFil), once);
}

TEST_F(KundeFil, OpeningAFileWithoutAccountsGivesANewBlockAndARefusedVersionNone) {
  TPrvdDataBlockObj other;
  other.SetBookMarkStr("STAMDATA");
  WriteNewContainerFile(S.KundeFil, "Kunde", {{"STAMDATA", &other}});
  int16_t version = 0;
  ASSERT_EQ(S.LoadPRKunde(version), TPRKundeAabning::Ny);
  EXPECT_EQ(S.Kunde().IndlaestVersion, 210);
  SavePRKunde(S);
  ASSERT_EQ(S.LoadPRKunde(version), TPRKundeAabning::Indlaest);
  // A later program's version of the block.
  TStrmDskObj h;
  h.RewriteHeaderStr(S.KundeFil, SetHeaderKindVersion(h.ReadFileHeaderStr(S.KundeFil), BlockKindPr, 215));
  EXPECT_EQ(S.LoadPRKunde(version), TPRKundeAabning::VersionAfvist);
  EXPECT_EQ(version, 215);
  EXPECT_FALSE(S.CurrentPRKunde);
}

TEST_F(KundeFil, ASaveTheFileRefusesRaisesAndWritesNothing) {
  SavePRKunde(S);
  TStrmDskObj h;
  h.RewriteHeaderStr(S.KundeFil, SetHeaderKindVersion(h.ReadFileHeaderStr(S.KundeFil), BlockKindPr, 215));
  const std::string before = ReadFileBytes(S.KundeFil);
  try {
    SavePRKunde(S);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Skrivning af kundefil lykkedes ikke: " + S.KundeFil + " er gemt af en nyere version af programmet");
  }
  EXPECT_EQ(ReadFileBytes(S.KundeFil), before);
}

// A file without a readable header is no customer without accounts: the opening refuses it in the
// words the other modules use, and a save into it says why it writes nothing.
TEST_F(KundeFil, AFileWithoutAReadableHeaderIsRefusedNeverANewCustomer) {
  SavePRKunde(S);
  const std::string god = ReadFileBytes(S.KundeFil);
  const std::string f = S.KundeFil;
  const std::string ingenHoved = f + " er beskadiget ved byte 0: filen har intet læsbart filhoved";
  const auto med = [&](std::size_t at, char c) {
    std::string b = god;
    b[at] = c;
    return b;
  };
  std::string tilfaeldig(3000, '\0');
  for (std::size_t i = 0; i < tilfaeldig.size(); ++i) tilfaeldig[i] = static_cast<char>((i * 2654435761u) >> 13);
  const struct {
    const char* Navn;
    std::string Bytes;
    std::string Tekst;
  } cases[] = {
      {"a text file", "Kunde 1234567\r\nNavn: Anne Hansen\r\n", ingenHoved},
      {"random bytes", tilfaeldig, ingenHoved},
      {"an empty file", "", f + " er ikke en gyldig kundefil"},
      // Mutants of a good file's header: its mark, its stream version, the container's mark.
      {"the stream mark", med(5, 'X'), ingenHoved},
      {"the stream version", med(10, 101), ingenHoved},
      {"the container mark", med(13 + 2, 'X'), f + " er beskadiget ved byte 12: filens hoved er ikke en kundefils"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    WriteFileBytes(f, c.Bytes);
    TPRKundeSession t;
    t.KundeFil = f;
    int16_t version = 0;
    try {
      t.LoadPRKunde(version);
      ADD_FAILURE() << "opened";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.Tekst);
    }
    EXPECT_FALSE(t.CurrentPRKunde);
    EXPECT_TRUE(ReadFileBytes(f) == c.Bytes);
    if (c.Bytes.empty()) continue;  // an empty file is a name reserved to be saved into
    try {
      SavePRKunde(t);
      ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Skrivning af kundefil lykkedes ikke: " + c.Tekst);
    }
    EXPECT_TRUE(ReadFileBytes(f) == c.Bytes);
  }
}

TEST_F(KundeFil, ADayBeyondTheStampsRangeRaisesBeforeAnythingIsWritten) {
  SavePRKunde(S);
  const std::string before = ReadFileBytes(S.KundeFil);
  S.Kunde().SetGemtAf("");
  {
    TClockOverride late(65535 + 2 + 0.5);
    EXPECT_THROW(SavePRKunde(S), Exception);
  }
  EXPECT_EQ(S.Kunde().GemtAf.Get(), "");
  EXPECT_EQ(ReadFileBytes(S.KundeFil), before);
  TPRKundeSession none;
  none.KundeFil = Dir.File("ny.9D1");
  TClockOverride late(65535 + 2 + 0.5);
  EXPECT_THROW(SavePRKunde(none), Exception);
  EXPECT_FALSE(none.CurrentPRKunde);
  EXPECT_FALSE(std::filesystem::exists(none.KundeFil));
  TClockOverride first(2.5);  // 1 January 1900
  SavePRKunde(none);
  EXPECT_EQ(none.Kunde().GemtDato, 0);
}

#ifndef KV_NO_FILE_FAULTS
// A save that fails or is killed at any of its file calls leaves the old file or the new one.
TEST_F(KundeFil, ASaveCutShortLeavesTheOldFileOrTheNew) {
  S.CurrentPRKunde = std::make_unique<TPrvdPRKundeObj>();
  SavePRKunde(S);
  const std::string old = ReadFileBytes(S.KundeFil);
  Fill(S.Kunde());
  auto save = [&] { SavePRKunde(S); };
  const TFilKald calls = TaelFilKald(save);
  const std::string full = ReadFileBytes(S.KundeFil);
  ASSERT_NE(full, old);
  ASSERT_GT(calls.Antal, 2);
  int olds = 0, news = 0;
  for (TFilFejl f : {TFilFejl::Fejl, TFilFejl::Drab}) {
    for (int at = 1; at <= calls.Antal; ++at) {
      SCOPED_TRACE(std::to_string(static_cast<int>(f)) + " at " + std::to_string(at));
      WriteFileBytes(S.KundeFil, old);
      KoerMedFilFejl(f, at, save);
      const std::string now = ReadFileBytes(S.KundeFil);
      EXPECT_TRUE(now == old || now == full);
      ++(now == full ? news : olds);
      // The file opens, and the open clears what a killed save left beside it.
      TPRKundeSession t;
      t.KundeFil = S.KundeFil;
      int16_t version = 0;
      EXPECT_EQ(t.LoadPRKunde(version), TPRKundeAabning::Indlaest);
      EXPECT_EQ(Dir.EntryCount(), 1u);
    }
  }
  EXPECT_GT(olds, 0);
}
#endif

TEST_F(KundeFil, TheBlockVersionsOfAFile) {
  SavePRKunde(S);
  std::array<int16_t, 10> v{};
  ASSERT_TRUE(ReadFileBlockVersions(S.KundeFil, v));
  EXPECT_EQ(v, (std::array<int16_t, 10>{100, 100, 100, 102, 102, 100, 210, 102, 100, 100}));
  // Only the first three items and a description.
  TStrmDskObj h;
  h.RewriteHeaderStr(S.KundeFil, std::string("PRVD STREAM\x02") + "100\x02NORM\x02" + "Kunde");
  v.fill(1);
  ASSERT_TRUE(ReadFileBlockVersions(S.KundeFil, v));
  EXPECT_EQ(v[BlockKindPr], 100);
  // Not a customer file's header: every kind reads 100; a container version that is no number 0.
  h.RewriteHeaderStr(S.KundeFil, "noget andet");
  ASSERT_TRUE(ReadFileBlockVersions(S.KundeFil, v));
  EXPECT_EQ(v, (std::array<int16_t, 10>{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}));
  h.RewriteHeaderStr(S.KundeFil, "PRVD STREAM\x02" "abc");
  ASSERT_TRUE(ReadFileBlockVersions(S.KundeFil, v));
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[BlockKindPr], 100);
  v.fill(1);
  h.RewriteHeaderStr(S.KundeFil, "");
  EXPECT_FALSE(ReadFileBlockVersions(S.KundeFil, v));
  WriteFileBytes(S.KundeFil, "kort");
  EXPECT_FALSE(ReadFileBlockVersions(S.KundeFil, v));
  EXPECT_FALSE(ReadFileBlockVersions(Dir.File("ingen"), v));
  EXPECT_FALSE(ReadFileBlockVersions(Dir.Path.string(), v));
  EXPECT_EQ(v, (std::array<int16_t, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
}

// ---- Constants and module defaults ----

TEST(PRKonst, FileNamesAndChoiceLists) {
  EXPECT_EQ(HeadPRFil, "HeadPR09.dat");
  EXPECT_EQ(FootPRFil, "FootPR09.dat");
  EXPECT_EQ(PRValgListe(21).Tekster.size(), 5u);
  EXPECT_EQ(PRValgListe(21).Koder.size(), 5u);
  EXPECT_EQ(PRValgTekst(21, 5), "Personlige skatter/kapitalforklaring afrundet til tusind kr.");
  EXPECT_EQ(PRValgTekst(3, 2), "Anskaffelsessum");
  EXPECT_EQ(PRValgTekst(29, 1), "Medtages");
  EXPECT_EQ(PRValgTekst(21, 6), "");
  for (int n = 1; n <= PRValgListeAntal; ++n) {
    SCOPED_TRACE(n);
    const TPRValgListe& l = PRValgListe(n);
    ASSERT_EQ(l.Tekster.size(), l.Koder.size());
    for (size_t i = 0; i < l.Koder.size(); ++i) EXPECT_EQ(l.Koder[i], i + 1);
  }
  EXPECT_THROW(PRValgListe(0), ERangeError);
  EXPECT_THROW(PRValgListe(30), ERangeError);
}

TEST(PRKonst, TheDefaultsScopePutsThemBack) {
  EXPECT_EQ(PRStandarder().StdAndel, 100);
  EXPECT_EQ(PRStandarder().IndkUdlStd2, 3);
  EXPECT_EQ(PRStandarder().StdKurs, 100.0);
  {
    TPRStandarderScope scope;
    PRStandarder().EjdVurd = 2;
    PRStandarder().StdAndel = 0;
  }
  EXPECT_EQ(PRStandarder().EjdVurd, 1);
  EXPECT_EQ(PRStandarder().StdAndel, 100);
}

}  // namespace

// The accounts module's blocks are among the names a customer file's bookmarks may hold.
TEST(PRKundeBlokke, TheAccountsBlocksHaveKnownNames) {
  EXPECT_TRUE(IsKundeFilBlokNavn(TPrvdPRKundeObj().GetBookMarkStr()));
  EXPECT_TRUE(IsKundeFilBlokNavn(TAPData2PrObj().GetBookMarkStr()));
}
