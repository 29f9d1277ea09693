// The business module's main window: the start refusals, the lock check, the opening of a
// customer with the checks after loading, the one save and its failures, the close question and
// the approval of a disposal.
#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <optional>
#include "common/unprivileged.h"
#include <unistd.h>

#include "base/numdate.h"
#include "business/core/virkflag.h"
#include "business/shell/virkprompt.h"
#include "common/erstatninger.h"
#include "common/logudgem.h"
#include "common/kundefilskader.h"
#include "data/privdata.h"
#include "data/underskud.h"
#include "data/filfejl.h"
#include "kit/widgets/logout.h"
#include "platform/lockfile.h"
#include "virkmodulfixture.h"

namespace {

const std::string cVersionTekst =
    "Virksomhedsmodulet har forkert versionsnummer: 2.02! Det benyttede skattemodul accepterer kun et "
    "Virksomhedsmodul med versionsnummer mellem 2.00 og 2.01\r\n\r\nOpdatér snarest.";

uint8_t Felt0184(const std::string& path, int person) {
  TKundeSession z{cVirkProfil};
  PrepareKundeSession(z);
  uint16_t version = 0;
  std::unique_ptr<TPrvdZediKundeObj> blok = LoadZediKundeFromFile(path, version);
  if (!blok) return 0;
  z.SetZediKunde(std::move(blok));
  CopyFelterToRecord(z.ZediKunde(), z.Kunde());
  return z.Kunde().RecInd.Bytes("0184").Value[person - 1];
}

// A box of the module shows the ordinary cursor, over the hourglass of a busy module too, and the
// cursor the screen had before comes back after it.
TEST(VirkPrompt, ABoxShowsTheOrdinaryCursorAndTheHourglassComesBack) {
  EnsureQtApp();
  const auto prompt = std::make_shared<TVirkPrompt>();
  const TPromptOverride over(prompt);
  auto shape = [] { return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BitmapCursor; };
  for (const bool busy : {true, false}) {
    SCOPED_TRACE(busy);
    std::optional<TBusyScope> travl;
    if (busy) travl.emplace();
    const Qt::CursorShape foer = shape();
    std::vector<Qt::CursorShape> under;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        under.push_back(shape());
        box->close();
      }
    });
    poll.start(10);
    prompt->Message("Besked", TMsgKind::Information);
    EXPECT_EQ(prompt->Ask("Spørgsmål?", TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes),
              TModalResult::mrNo);
    poll.stop();
    EXPECT_EQ(under, (std::vector<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor}));
    EXPECT_EQ(shape(), foer);
    if (busy) {
      EXPECT_EQ(foer, Qt::WaitCursor);
    }
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

TEST_F(VirkModulTest, StartRefusalsWriteNothing) {
  MakeKunde(TKundeIndhold());
  const std::string kunde = ReadFileBytes(Kunde());
  struct {
    const char* Name;
    std::vector<std::string> Args;
    int Code;
    std::string Tekst;
  } const cases[] = {
      {"started by hand", {"/W=3", "/M=2.00", "/X=2.09", "/K=" + Kunde()}, 18,
       "KV:Zazi 2009 Virksomhedsmodul kan kun startes via KV:Zazi 2009 Skattemodul."},
      {"a bare file", {Kunde()}, 18, "KV:Zazi 2009 Virksomhedsmodul kan kun startes via KV:Zazi 2009 Skattemodul."},
      {"the tax module's switches without the version range", {"/0", "/O=TST", "/K=" + Kunde(), "/I", "/W=4"}, 18,
       "KV:Zazi 2009 Virksomhedsmodul kan kun startes via KV:Zazi 2009 Skattemodul."},
      {"version above the range", Switches("10001.9D1", "2.00", "2.01"), 18, cVersionTekst},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto registry = RegistryFiles();
    Prompt->Messages.clear();
    Start(c.Args);
    EXPECT_EQ(Form->ExitCode, c.Code);
    ASSERT_EQ(Prompt->Messages.size(), 1u) << "one refusal, one message";
    EXPECT_EQ(Prompt->Messages[0], c.Tekst);
    EXPECT_FALSE(Form->FirstActivation) << "the customer is not opened";
    EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Virksomhedsmodul    Fil: Ikke gemt");
    Form.reset();
    EXPECT_EQ(RegistryFiles(), registry);
    EXPECT_EQ(ReadFileBytes(Kunde()), kunde);
  }
  // The exact range runs and states its folder and version.
  Prompt->Messages.clear();
  Start(Switches("10001.9D1", "2.02", "2.02"));
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_TRUE(Form->FirstActivation);
  EXPECT_EQ(Form->CallerRole, 4);
  EXPECT_EQ(Form->OperatorInitials, "TST");
  EXPECT_EQ(ReadStrSetting(0, cVirkTitel2009, 2, "ProgramInfo", "InstalledIn", "", "", "", false, ""),
            Dir.File("program"));
  EXPECT_EQ(Form->SettingsIniFolder, Dir.File("program/Indstillinger"));
  EXPECT_EQ(Form->HelpFile, Dir.File("share") + "/zazereru/help/KVVIRK09.chm");
  EXPECT_EQ(Form->Virk.GlobalData().DataAarSti, Dir.File("data/2009"));
  EXPECT_EQ(ReadFileBytes(Kunde()), kunde);
}

TEST_F(VirkModulTest, MissingSystemFolderEndsTheStart) {
  WriteFileBytes(Dir.File("program/Indstillinger/KV.INI"), "[PathSetting]\r\nTQSystem=" + Dir.File("ingen") + "\r\n");
  Start(Switches());
  EXPECT_EQ(Form->ExitCode, 18);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find("er ikke fundet. Programmet afbrydes."), std::string::npos);
  EXPECT_FALSE(Form->FirstActivation);
}

TEST_F(VirkModulTest, CustomerWithoutBusinessBlockGetsOneBusinessAndIsWrittenAtOnce) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold());
  Open();
  EXPECT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Virksomhedsmodul    Fil: 10001.9D1");
  EXPECT_TRUE(Told("Virksomhedsstamdata er ikke oprettet."));
  const auto v = ReadVirk();
  ASSERT_TRUE(v);
  ASSERT_EQ(v->Data().AntalVirk, 1);
  EXPECT_EQ(v->Virk(1).DriftPerson, 1);
  EXPECT_EQ(v->Virk(1).EjerandelPerson1, 100);
  EXPECT_EQ(v->Virk(1).ErhvervsdrivendeAdresse[0].Get(), "Anne Hansen");
  EXPECT_EQ(v->VirkKunde().AendretAf.Get(), "TST");
  EXPECT_EQ(v->VirkKunde().AendretDato, EncodeDateNum(31, 12, 2009));
  EXPECT_EQ(v->VirkKunde().DataVersion, cVirkDataVersion);
  // Nothing to dispose of yet (the business has no name): PSL in the business fields, the
  // disposal counts as made and the hand-back flag is set.
  EXPECT_EQ(Felt0184(Kunde(), 1), 3);
  EXPECT_EQ(Felt0184(Kunde(), 2), 3);
  uint16_t version = 0;
  auto z = LoadZediKundeFromFile(Kunde(), version);
  ASSERT_TRUE(z && z->KundeObj);
  EXPECT_TRUE(z->KundeObj->HeaderFlag3);
  EXPECT_TRUE(z->KundeObj->HeaderFlag1);
  EXPECT_EQ(z->KundeObj->HeaderValue, 25.0);
  EXPECT_TRUE(LoadStamdataFromFile(Kunde())) << "the master data stay";
}

TEST_F(VirkModulTest, LockOfAnotherProcessRefusesTheCustomer) {
  MakeKunde(TKundeIndhold());
  const std::string kunde = ReadFileBytes(Kunde());
  TLockFile laas;  // this process is not the module's parent
  ASSERT_EQ(laas.Acquire(Dir.File("data/2009/10001.LCK")), TLockResult::Locked);
  const std::string laasBytes = ReadFileBytes(Dir.File("data/2009/10001.LCK"));
  Open();
  EXPECT_EQ(Form->ExitCode, 18);
  EXPECT_FALSE(Form->CustomerOpen);
  EXPECT_TRUE(Told("Kunde nr. 10001 er optaget. Vælg en anden kunde, eller vent til kunden er ledig"));
  EXPECT_EQ(ReadFileBytes(Kunde()), kunde) << "a refused customer is never written";
  EXPECT_EQ(ReadFileBytes(Dir.File("data/2009/10001.LCK")), laasBytes);
  // With the check off the lock is not looked at, and stays.
  SetCheckLock(false);
  Prompt->Messages.clear();
  Open();
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(ReadFileBytes(Dir.File("data/2009/10001.LCK")), laasBytes);
}

TEST_F(VirkModulTest, Person2OfAnUnmarriedCustomer) {
  SetCheckLock(false);
  struct {
    const char* Name;
    std::vector<uint8_t> Drift;  // the operating person of each business
    uint8_t Svar;
    std::vector<std::string> Efter;  // "name/person/share" of each business afterwards
  } const cases[] = {
      {"reset: two consecutive of person 2 go", {1, 2, 2, 1}, 0,
       {"Virksomhed 1/1/100", "Virksomhed 4/1/100"}},
      {"reset: none left gives one fresh", {2, 2}, 0, {"/1/100"}},
      {"person 1 becomes the operator", {1, 2, 2}, 1,
       {"Virksomhed 1/1/100", "Virksomhed 2/1/100", "Virksomhed 3/1/100"}},
      {"cancelled: nothing changes", {2, 2}, 2, {"Virksomhed 1/2/0", "Virksomhed 2/2/0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(TKundeIndhold().MedVirk([&](TVirkSession& v) {
      for (uint8_t p : c.Drift) AddNamedVirk(v, p, p == 1 ? 100 : 0);
    }));
    Person2Svar = c.Svar;
    Person2Spurgt = 0;
    Open();
    EXPECT_EQ(Person2Spurgt, 1);
    if (c.Svar != 2) {
      EXPECT_TRUE(Form->Changed);
    }
    const auto v = ReadVirk();
    ASSERT_TRUE(v);
    std::vector<std::string> efter;
    for (int i = 1; i <= v->Data().AntalVirk; ++i)
      efter.push_back(v->Virk(i).VirkNavnZedi.Get() + "/" + std::to_string(v->Virk(i).DriftPerson) + "/" +
                      std::to_string(static_cast<int>(v->Virk(i).EjerandelPerson1)));
    EXPECT_EQ(efter, c.Efter);
  }
}

TEST_F(VirkModulTest, DividedEstateWarnsAboutTheDeceasedsBusiness) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold()
                .MedStam([](TStamdataRec& st) {
                  st.CivilSt = 1;
                  st.FSamlevAegte = 1;
                  st.DodPerson = 2;  // person 1 died
                  st.DodSkifte = 1;  // the estate is divided
                })
                .MedVirk([](TVirkSession& v) {
                  AddNamedVirk(v, 1, 100);
                  AddNamedVirk(v, 2, 40);  // person 1 owns part of the survivor's business
                  v.Person(2).OpsparetOverskudPrimo.V[cBeloeb7Sum] = 1000;
                  v.Person(2).OpsparetOverskudPrimo.V[0] = 1000;
                }));
  Open();
  EXPECT_TRUE(Told("Der er skiftet bo for person 1_men afdøde har virksomhed._Afdødes virksomhed skal slettes_eller "
                   "overføres til efterlevende."));
  EXPECT_TRUE(Told("Der er skiftet bo for person 1_men afdøde ejer en del af efterlevendes virksomhed._En andel af "
                   "efterlevendes opsparede overskud primo_skal medregnes til boets skattepligtige indkomst_"
                   "medmindre der sker succcession."));
  EXPECT_FALSE(Told("Der er skiftet bo for person 2_men afdøde har virksomhed._Afdødes virksomhed skal slettes_eller "
                    "overføres til efterlevende."));
}

// The two figures come from the tax data: the capital income of the return's fields and, of it,
// the shipping projects of field 0217.
TEST_F(VirkModulTest, ChangedCapitalIncomeResetsOnlyAKAOPersonsResults) {
  SetCheckLock(false);
  struct {
    const char* Name;
    uint8_t Ordning;
    double FoerUdenfor, FoerSkib;
    double Renter, Skib;  // fields 0233 and 0217 of this load
    bool Nulstillet;
  } const cases[] = {
      {"KAO, interest changed", cOrdningKAO, 1000, 0, 2500, 0, true},
      {"KAO, shipping changed", cOrdningKAO, 2500, 0, 2500, -700, true},
      {"KAO, unchanged", cOrdningKAO, 1800, -700, 2500, -700, false},
      {"VSO, changed", cOrdningVSO, 1000, 0, 2500, 300, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    MakeKunde(TKundeIndhold()
                  .MedVirk([&](TVirkSession& v) {
                    AddNamedVirk(v, 1, 100);
                    v.Person(1).Ordning = c.Ordning;
                    v.Person(1).KapitalindkomstUdenforVirk = c.FoerUdenfor;
                    v.Person(1).HerafSkibsvirksomhed = c.FoerSkib;
                    v.Person(1).DispositionGodkendt = 1;
                  })
                  .MedZedi([&](TKundeSession& z) {
                    for (int k = 1; k <= 2; ++k) {
                      z.Kunde().RecInd.Belob("0233").SetBel(1, k, c.Renter);
                      z.Kunde().RecInd.Belob("0217").SetBel(1, k, c.Skib);
                    }
                  }));
    Open();
    const auto v = ReadVirk();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Person(1).KapitalindkomstUdenforVirk, c.Renter + c.Skib);
    EXPECT_EQ(v->Person(1).HerafSkibsvirksomhed, c.Skib);
    EXPECT_EQ(v->Person(1).DispositionGodkendt, c.Nulstillet ? 0 : 1);
    // The approval that went is told, as any reset of the disposal is.
    EXPECT_EQ(Told("Ændringen af virksomhedsdata har nulstillet_overskudsdisponeringens valg:"
                   "_Person 1: Godkendt KAO-overskudsdisponering"
                   "__Overskudsdisponeringen skal gennemføres igen,_før der kan foretages beregninger eller udskrift."),
              c.Nulstillet);
  }
}

// The load's own adjustment of the business data (here a single's owner share, which cannot be
// split) resets the disposal, and says what it took.
TEST_F(VirkModulTest, AnAdjustmentAtTheLoadTellsWhatTheDisposalLost) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 60);
    v.Person(1).OensketPersonligIndkomst = 250000;
    v.Person(1).DispositionGodkendt = 1;
  }));
  Open();
  EXPECT_EQ(Form->Virk.Virk(1).EjerandelPerson1, 100);
  EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, 0);
  EXPECT_TRUE(Told("Ændringen af virksomhedsdata har nulstillet_overskudsdisponeringens valg:"
                   "_Person 1: Ønsket personlig indkomst          250.000"
                   "_Person 1: Godkendt VSO-overskudsdisponering"
                   "__Valgene skal angives igen i overskudsdisponeringen."
                   "__Overskudsdisponeringen skal gennemføres igen,_før der kan foretages beregninger eller udskrift."))
      << (Prompt->Messages.empty() ? "" : Prompt->Messages.back());
}

TEST_F(VirkModulTest, UnreadableBlocksEndTheModuleAndWriteNothing) {
  SetCheckLock(false);
  struct {
    const char* Name;
    TKundeIndhold Indhold;
    std::string Tekst;
  } const cases[] = {
      {"no master data", TKundeIndhold().UdenStamdata(), ": Stamdata kan ikke læses. Virksomhedsmodulet lukkes ned."},
      {"21 businesses",
       TKundeIndhold()
           .MedVirk([](TVirkSession& v) {
             for (int i = 0; i < cMaxVirk; ++i) AddNamedVirk(v, 1, 100);
           })
           .MedBlok([](TPrvdVirkKundeObj& b) {
             TVirkRecord r{};
             r.DriftPerson = 1;
             auto v = std::make_unique<TVVirkObj>();
             v->SetRecord(r);
             b.VirkListe->Add(v.release());
           }),
       " er beskadiget ved byte …: blokken VIRKKUNDE kan ikke læses: Virksomhedsdata med 21 virksomheder; højst 20 "
       "kan læses\rVirksomhedsmodulet lukkes ned."},
      {"a business run by a third person",
       TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100).DriftPerson = 3; }),
       " er beskadiget ved byte …: blokken VIRKKUNDE kan ikke læses: Virksomhed 1 drives af person 3; kun person 1 "
       "og 2 kan læses\rVirksomhedsmodulet lukkes ned."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde(c.Indhold);
    const std::string kunde = ReadFileBytes(Kunde());
    Prompt->Messages.clear();
    Open();
    EXPECT_EQ(Form->ExitCode, 18);
    EXPECT_FALSE(Form->CustomerOpen);
    // The file and the byte where its block's reading stopped are named.
    EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(),
                            [&](const std::string& m) {
                              return m.rfind(Kunde(), 0) == 0 && kundefilskader::Siger(m, Kunde() + c.Tekst) &&
                                     m.ends_with(". Virksomhedsmodulet lukkes ned.") ==
                                         c.Tekst.ends_with(". Virksomhedsmodulet lukkes ned.");
                            }))
        << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(ReadFileBytes(Kunde()), kunde);
  }
  // A block not read whole, or of a version the module does not read, ends it too, the file named.
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  const std::string god = ReadFileBytes(Kunde());
  for (const kundefilskader::TSkade& c : kundefilskader::VirkSkader()) {
    SCOPED_TRACE(c.Navn);
    const std::string skadet = c.Lav(god);
    WriteFileBytes(Kunde(), skadet);
    Prompt->Messages.clear();
    Open();
    EXPECT_EQ(Form->ExitCode, 18);
    EXPECT_FALSE(Form->CustomerOpen);
    const bool sagt = std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(), [&](const std::string& m) {
      return m.find(Kunde()) != std::string::npos &&
             (kundefilskader::Siger(m, c.Tekst) || m.find("Virksomhedsdata kan ikke læses") != std::string::npos);
    });
    EXPECT_TRUE(sagt) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(ReadFileBytes(Kunde()), skadet);
  }
}

// One bit of a block's name flipped in the file's bookmarks: the module ends before anything is
// read into it, naming the file, the byte of the name and the name, and writes nothing.
TEST_F(VirkModulTest, ADamagedBlockNameEndsTheModuleAndWritesNothing) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  TPrvdUnderskudObjNext tab;
  ASSERT_TRUE(SaveBlocksToFile(Kunde(), {&tab}));
  const std::string god = ReadFileBytes(Kunde());
  int provet = 0;
  for (const std::string& navn : kundefilskader::BlokNavne()) {
    if (god.find(std::string(1, static_cast<char>(navn.size())) + navn) == std::string::npos) continue;  // no accounts here
    SCOPED_TRACE(navn);
    ++provet;
    std::size_t at = 0;
    std::string skadet;
    const std::string bytes = kundefilskader::MedNavnSkadet(god, navn, at, skadet);
    WriteFileBytes(Kunde(), bytes);
    Prompt->Messages.clear();
    Open();
    EXPECT_EQ(Form->ExitCode, 18);
    EXPECT_FALSE(Form->CustomerOpen);
    EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(), [&](const std::string& m) {
      return kundefilskader::Siger(m, kundefilskader::NavnSkadeTekst(Kunde(), at, skadet) + "…Virksomhedsmodulet lukkes ned.");
    })) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_TRUE(ReadFileBytes(Kunde()) == bytes);
  }
  EXPECT_EQ(provet, 4);
}

// A file another program put at the customer's name while the module has it open: the module's
// save writes nothing into it and says so, naming the file, and the businesses stay as typed. A
// file deleted meanwhile is written anew whole from the file as the module opened it.
TEST_F(VirkModulTest, ASaveIntoAFileReplacedSinceTheOpenWritesNothing) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  const std::string aeldre = ReadFileBytes(Kunde());
  Form->Virk.Virk(1).VirkNavnZedi.Set("Anden");
  ASSERT_TRUE(Form->SaveVirkKunde());
  const std::string anden = ReadFileBytes(Kunde());
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(Kunde(), aeldre);
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    Form->Virk.Virk(1).VirkNavnZedi.Set("Skrevet");
    e.Lav(Kunde(), anden, aeldre);
    const std::string erstattet = fs::exists(Kunde()) ? ReadFileBytes(Kunde()) : std::string();
    Prompt->Messages.clear();
    EXPECT_EQ(Form->SaveVirkKunde(), e.Slettet);
    if (e.Slettet) {
      EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
      const std::unique_ptr<TVirkSession> v = ReadVirk();
      ASSERT_TRUE(v);
      EXPECT_EQ(v->Virk(1).VirkNavnZedi.Get(), "Skrevet");
      uint16_t version = 0;
      EXPECT_TRUE(LoadZediKundeFromFile(Kunde(), version));
      EXPECT_TRUE(LoadStamdataFromFile(Kunde()));
    } else {
      EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(), [&](const std::string& m) {
        return m.rfind(erstatninger::ErstattetTekst(Kunde()), 0) == 0;
      })) << ::testing::PrintToString(Prompt->Messages);
      EXPECT_TRUE(ReadFileBytes(Kunde()) == erstattet);
      EXPECT_EQ(Form->Virk.Virk(1).VirkNavnZedi.Get(), "Skrevet");
    }
  }
}

// The business block's entry pointing into a block where none begins (its own, the tax block), and
// bytes behind the business block's records: the module ends before anything is read, naming the
// file and the block, and writes nothing.
TEST_F(VirkModulTest, AnEntryIntoABlockOrBytesBehindTheBusinessBlockEndTheModule) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  const std::string god = ReadFileBytes(Kunde());
  const auto [virk, virkSlut] = kundefilskader::BlokSted(Kunde(), "VIRKKUNDE");
  const auto [skat, skatSlut] = kundefilskader::BlokSted(Kunde(), "SKATKUNDE");
  std::vector<std::pair<std::string, std::string>> raekker;  // bytes, what is said
  for (const int32_t til : {virk + 1, skat + (skatSlut - skat) / 2})
    raekker.emplace_back(
        kundefilskader::MedBogmaerke(god, "VIRKKUNDE", [til](int32_t, const std::string&) { return til; }),
        Kunde() + " er beskadiget: blokken VIRKKUNDE begynder ikke ved byte " + std::to_string(til));
  raekker.emplace_back(kundefilskader::MedBytes(god, static_cast<std::size_t>(virkSlut), std::string(16, '\0')),
                       Kunde() + " er beskadiget: blokken VIRKKUNDE slutter ved byte " + std::to_string(virkSlut + 16));
  for (const auto& [bytes, tekst] : raekker) {
    SCOPED_TRACE(tekst);
    WriteFileBytes(Kunde(), bytes);
    Prompt->Messages.clear();
    Open();
    EXPECT_EQ(Form->ExitCode, 18);
    EXPECT_FALSE(Form->CustomerOpen);
    EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(),
                            [&](const std::string& m) { return kundefilskader::Siger(m, tekst); }))
        << ::testing::PrintToString(Prompt->Messages);
    EXPECT_TRUE(ReadFileBytes(Kunde()) == bytes);
  }
}

#ifndef KV_NO_FILE_FAULTS
// A save that fails at any file operation leaves the old file whole and says so; one that gets
// through holds both blocks of the new save.
TEST_F(VirkModulTest, SaveThatFailsMidwayKeepsTheOldFile) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  const std::string gammel = ReadFileBytes(Kunde());
  Form->Virk.Virk(1).VirkNavnZedi.Set("Nyt navn");
  const TFilKald kald = TaelFilKald([&] { ASSERT_TRUE(Form->SaveVirkKunde()); });
  ASSERT_GT(kald.Antal, 0);
  EXPECT_EQ(std::count(kald.Omdoeb.begin(), kald.Omdoeb.end(), Kunde()), 1) << "one replacement of the file";
  int fejlet = 0;
  for (int at = 1; at <= kald.Antal; ++at) {
    SCOPED_TRACE(at);
    WriteFileBytes(Kunde(), gammel);
    NoteKundeFilAabnet(Kunde());  // the old file, as opened again
    const int code = KoerMedFilFejl(TFilFejl::Fejl, at, [&] {
      Prompt->Messages.clear();
      const bool ok = Form->SaveVirkKunde();
      _exit(ok ? 1 : Prompt->Messages.size() == 1 && Prompt->Messages[0] == "Skrivning af kundefil lykkedes ikke" ? 2 : 3);
    });
    ASSERT_TRUE(code == 1 || code == 2) << code;
    if (code == 2) {
      ++fejlet;
      EXPECT_EQ(ReadFileBytes(Kunde()), gammel);
    } else {
      const auto v = ReadVirk();
      ASSERT_TRUE(v);
      EXPECT_EQ(v->Virk(1).VirkNavnZedi.Get(), "Nyt navn");
    }
  }
  EXPECT_GT(fejlet, 0);
}
#endif

TEST_F(VirkModulTest, SaveIntoAReadOnlyFolderIsTold) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold());
  Open();
  const std::string gammel = ReadFileBytes(Kunde());
  // A change, so that the save has something to write.
  Form->Virk.Virk(1).VirkNavnZedi.Set("Nyt navn");
  fs::permissions(Dir.File("data/2009"), fs::perms::owner_read | fs::perms::owner_exec);
  Prompt->Messages.clear();
  bool saved;
  {
    TUnprivilegedFiles user(Dir.Path);
    user.AllowWrite(Kunde());  // as a user's own file is
    NoteKundeFilAabnet(Kunde());  // the test's own change of the bits, not another program's
    saved = Form->SaveVirkKunde();
  }
  fs::permissions(Dir.File("data/2009"), fs::perms::owner_all);
  EXPECT_FALSE(saved);
  // The file reads and opens; the replacement in the folder is what is refused.
  EXPECT_TRUE(Told("Skrivning af kundefil lykkedes ikke")) << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(ReadFileBytes(Kunde()), gammel);
}

// The module's end when its save into a folder that cannot be written fails: the failure is told,
// and the module stays open with what was typed unless the user chooses to drop it; once the
// folder can be written, the end saves it.
TEST_F(VirkModulTest, TheEndAfterAFailedSaveKeepsTheModuleOpenWithWhatWasTyped) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  for (const bool drop : {false, true}) {
    SCOPED_TRACE(drop ? "dropped" : "kept");
    Open();
    const std::string gammel = ReadFileBytes(Kunde());
    Form->show();
    const std::string navn = drop ? "Andet navn" : "Nyt navn";
    Form->Virk.Virk(1).VirkNavnZedi.Set(navn);
    Form->Changed = true;
    fs::permissions(Dir.File("data/2009"), fs::perms::owner_read | fs::perms::owner_exec);
    Prompt->Messages.clear();
    Prompt->Questions.clear();
    // The disposal not made: end all the same; then the question after the failed save.
    Prompt->Answers = {TModalResult::mrYes, drop ? TModalResult::mrYes : TModalResult::mrNo};
    bool closed;
    {
      TUnprivilegedFiles user(Dir.Path);
      user.AllowWrite(Kunde());
      NoteKundeFilAabnet(Kunde());
      closed = Form->close();
    }
    fs::permissions(Dir.File("data/2009"), fs::perms::owner_all);
    const std::string said = ::testing::PrintToString(Prompt->Messages) + ::testing::PrintToString(Prompt->Questions);
    EXPECT_TRUE(Told("Skrivning af kundefil lykkedes ikke")) << said;
    ASSERT_EQ(Prompt->Questions.size(), 2u) << said;
    EXPECT_NE(Prompt->Questions[1].find("er ikke gemt"), std::string::npos) << said;
    EXPECT_EQ(ReadFileBytes(Kunde()), gammel);
    EXPECT_EQ(closed, drop);
    if (drop) continue;
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Virk.Virk(1).VirkNavnZedi.Get(), navn);
    NoteKundeFilAabnet(Kunde());
    Prompt->Answers = {TModalResult::mrYes};
    EXPECT_TRUE(Form->close()) << ::testing::PrintToString(Prompt->Messages);
    const auto v = ReadVirk();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Virk(1).VirkNavnZedi.Get(), navn);
  }
}

// The module opened and closed without a change leaves the customer file as the opening left
// it; once the file holds what the module writes, a visit leaves its bytes as they were.
TEST_F(VirkModulTest, ClosingWithoutAChangeWritesNothing) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  std::optional<TClockOverride> naesteDag;
  for (int besoeg = 1; besoeg <= 2; ++besoeg) {
    SCOPED_TRACE(besoeg);
    const std::string foer = ReadFileBytes(Kunde());
    Open();
    const std::string aabnet = ReadFileBytes(Kunde());
    if (besoeg == 2) {
      EXPECT_TRUE(aabnet == foer) << "the opening rewrote an unchanged file";
    }
    EXPECT_FALSE(Form->Changed);
    Form->show();
    Prompt->Answers = {TModalResult::mrYes};  // leave with the disposal not made
    ASSERT_TRUE(Form->close());
    EXPECT_TRUE(ReadFileBytes(Kunde()) == aabnet);
    // The next day's visit stamps nothing either.
    naesteDag.emplace(40179.5);
  }
}

// Started from the tax module, the module finds the tax module's own changed state in the tax
// block, not the mark of its own last save: a visit without a change leaves that and the rest of
// the bytes as they were, so the return comes back unchanged.
TEST_F(VirkModulTest, AVisitFromTheTaxModuleWithoutAChangeWritesNothing) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  Form->show();
  Prompt->Answers = {TModalResult::mrYes};
  ASSERT_TRUE(Form->close());
  // The tax module's save before the start: its blocks with its changed state, here unchanged.
  {
    uint16_t version = 0;
    std::unique_ptr<TPrvdZediKundeObj> zedi = LoadZediKundeFromFile(Kunde(), version);
    ASSERT_TRUE(zedi && zedi->KundeObj);
    ASSERT_TRUE(zedi->KundeObj->HeaderFlag3) << "the module's save marks the return changed";
    zedi->KundeObj->HeaderFlag3 = false;
    ASSERT_TRUE(SaveBlocksToFile(Kunde(), {zedi.get()}));
  }
  const std::string foer = ReadFileBytes(Kunde());
  Open();
  EXPECT_FALSE(Form->Changed);
  Form->show();
  Prompt->Answers = {TModalResult::mrYes};
  ASSERT_TRUE(Form->close());
  EXPECT_TRUE(ReadFileBytes(Kunde()) == foer) << "the visit rewrote the file";
  uint16_t version = 0;
  const std::unique_ptr<TPrvdZediKundeObj> efter = LoadZediKundeFromFile(Kunde(), version);
  ASSERT_TRUE(efter && efter->KundeObj);
  EXPECT_FALSE(efter->KundeObj->HeaderFlag3);
}

TEST_F(VirkModulTest, CloseWithAnIncompleteDisposalAsksFirst) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  ASSERT_FALSE(IsDispositionKomplet(Form->Virk));
  Form->show();
  Prompt->Questions.clear();
  Prompt->Answers = {TModalResult::mrNo};
  EXPECT_FALSE(Form->close());
  EXPECT_TRUE(Form->isVisible());
  ASSERT_EQ(Prompt->Questions.size(), 1u);
  EXPECT_EQ(Prompt->Questions[0],
            "Overskudsdisponeringen er ikke gennemført.\r\n\r\nØnskes Virksomhedsmodulet alligevel afsluttet?");
  Prompt->Answers = {TModalResult::mrYes};
  EXPECT_TRUE(Form->close());
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(VirkModulTest, ApprovingAJointKAOCouplesPSLDisposal) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold()
                .MedStam([](TStamdataRec& st) {
                  st.CivilSt = 1;
                  st.FSamlevAegte = 1;
                })
                .MedVirk([](TVirkSession& v) {
                  AddNamedVirk(v, 1, 100);
                  AddNamedVirk(v, 2, 0);
                  v.Person(1).Ordning = cOrdningKAO;
                  v.Person(2).Ordning = cOrdningPSL;
                }));
  Open();
  ASSERT_TRUE(IsParFaellesKAO(Form->Virk));
  QWidget resultat;
  resultat.show();
  Form->ResultForms.push_back(&resultat);
  struct {
    const char* Name;
    uint8_t Person;
    uint8_t Godkendt1, Godkendt2;
    bool Skjult;
  } const cases[] = {
      {"KAO before the spouse's PSL: not yet", 1, 0, 0, true},
      {"PSL withdraws the KAO approval", 2, 0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    resultat.show();
    Form->ApproveDisposal(c.Person, c.Person);
    EXPECT_EQ(Form->Virk.Person(1).DispositionGodkendt, c.Godkendt1);
    EXPECT_EQ(Form->Virk.Person(2).DispositionGodkendt, c.Godkendt2);
    EXPECT_EQ(resultat.isHidden(), c.Skjult);
    EXPECT_EQ(Form->Virk.Person(c.Person).VirksomhedsskatPct, 25.0);
    EXPECT_TRUE(Form->Changed);
  }
}

TEST_F(VirkModulTest, StripWithItsCaption) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold());
  Open();
  const char* dir = std::getenv("KV_SCREENSHOTS");
  const bool shot = dir && *dir && QGuiApplication::platformName() == "xcb";
  // The strip's place across the screen is the menus' part; wide enough here for the caption.
  if (shot) Form->SetBounds(40, 40, 900, Form->Height());
  Form->show();
  QApplication::processEvents();
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Virksomhedsmodul    Fil: 10001.9D1");
  EXPECT_LE(Form->height(), 115);
  if (!shot) return;
  // The caption is the desktop's, which frames the window some time after it is shown: the
  // shot is of the screen.
  for (int i = 0; i < 60; ++i) QApplication::processEvents(QEventLoop::AllEvents, 25);
  // The window paints while the shot is taken.
  QProcess import;
  import.start("import", {"-window", "root", "-crop", "1000x220+0+0",
                          QString::fromStdString(std::string(dir) + "/virk_hovedvindue.png")});
  while (import.state() != QProcess::NotRunning) QApplication::processEvents(QEventLoop::AllEvents, 25);
}

// The desktop's logout ends the module through SIGTERM: the open windows are stored and the
// changed data saved without a question, and the program ends with 0.
TEST_F(VirkModulTest, LogoutSavesWithoutAsking) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  std::vector<int> quit;
  Form->PostQuit = [&](int code) { quit.push_back(code); };
  int gemt = 0;
  Form->EntryFormStores.push_back([&] {
    ++gemt;
    Form->Virk.Virk(1).VirkNavnZedi.Set("Gemt ved logout");
  });
  Form->Changed = true;
  Prompt->Questions.clear();
  {
    TLogoutSignal logout([&] { Form->Logout(); });
    ASSERT_TRUE(logout.Installed());
    raise(SIGTERM);
    for (int i = 0; i < 50 && quit.empty(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(quit, std::vector<int>{0});
  EXPECT_EQ(gemt, 1);
  EXPECT_EQ(Form->ExitCode, 0);
  const auto v = ReadVirk();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->Virk(1).VirkNavnZedi.Get(), "Gemt ved logout");
  EXPECT_TRUE(Prompt->Questions.empty());
}

// A modal window open at the logout (the print choice, say) is cancelled: its own loop would
// otherwise run on, and the quit and the save behind it were never reached.
TEST_F(VirkModulTest, LogoutEndsAnOpenModalWindow) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) { AddNamedVirk(v, 1, 100); }));
  Open();
  std::vector<int> quit;
  Form->PostQuit = [&](int code) { quit.push_back(code); };
  TForm modal(Form.get());
  TLogoutSignal logout([&] { Form->Logout(); });
  ASSERT_TRUE(logout.Installed());
  QTimer::singleShot(0, [] { raise(SIGTERM); });
  // Without the cancel the window stays; the test ends it after a while.
  QTimer::singleShot(3000, &modal, [&modal] { modal.SetModalResult(TModalResult::mrAbort); });
  EXPECT_EQ(modal.ShowModal(), TModalResult::mrCancel);
  EXPECT_EQ(quit, std::vector<int>{0});
}

// The desktop's logout after another program replaced or deleted the customer file: the
// business's figures typed (a "Resultat før renter" of 777.000) are kept whole in a file of their
// own, or written anew into a deleted file, and the next start says where.
TEST_F(VirkModulTest, TheLogoutOverAReplacedFileKeepsTheBusinessInAFileOfItsOwn) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedStam([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }).MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
  }),
            "10002.9D1");
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100).AntalMaaneder = 12;
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).DispositionGodkendt = 1;
    v.Person(1).VirksomhedsskatPct = 25;
  }));
  logudgem::TModul m;
  m.Navn = "business module";
  m.KundeFil = Kunde();
  m.KundeNavn = "Anne Hansen";
  m.Anden = ReadFileBytes(Kunde("10002.9D1"));
  m.AabnOgTast = [this] {
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    Form->Virk.Virk(1).Hovedtal.V[htResultatFoerRenter] = 777000;
    Form->Changed = true;
  };
  m.Logud = [this] { return logudgem::LogudAfStribe(Form, Prompt); };
  m.HarArbejdet = [](const std::string& fil) -> ::testing::AssertionResult {
    Loaders();
    TVirkSession v;
    v.AllocVirkData();
    const std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(fil);
    if (blok) v.LoadFromBlock(*blok);
    if (!blok || v.Virk(1).Hovedtal.V[htResultatFoerRenter] != 777000)
      return ::testing::AssertionFailure() << fil << " holds no result of 777.000";
    return logudgem::KundensEgneData(fil, "Anne Hansen");
  };
  m.StartIgen = [this] { return logudgem::StartStribe(Form, *Prompt, [this] { Start(Switches()); }); };
  logudgem::KoerTabel(m);
}

// The logout's save of a disposal with a foreign business shows no notice of the transfer: a
// window opened there waits for nobody and holds the logout, and the copy kept of a refused save
// with it, until the desktop kills the program.
TEST_F(VirkModulTest, TheLogoutShowsNoNoticeOfAForeignBusiness) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    TVirkRecord& r = AddNamedVirk(v, 1, 100);
    r.AntalMaaneder = 12;
    r.Udenlandsk = 1;
    r.Hovedtal.V[htResultatFoerRenter] = 100000;
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).DispositionGodkendt = 1;
    v.Person(1).VirksomhedsskatPct = 25;
  }));
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  Form->Changed = true;
  std::vector<std::string> vist;
  QTimer vagt;
  QObject::connect(&vagt, &QTimer::timeout, [&vist] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      vist.push_back(w->windowTitle().toStdString());
      w->close();
    }
  });
  vagt.start(20);
  EXPECT_EQ(logudgem::LogudAfStribe(Form, Prompt), 0);
  EXPECT_TRUE(vist.empty()) << ::testing::PrintToString(vist);
}

// The strip spans the top of the work area as tall as its menu and toolbar ask, within its
// limits, at most 115.
TEST_F(VirkModulTest, TheStripSpansTheTopOfTheWorkArea) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold());
  Open();
  Form->show();
  QApplication::processEvents();
  const QRect work = WorkArea();
  EXPECT_EQ(Form->frameGeometry().topLeft(), work.topLeft());
  EXPECT_EQ(Form->frameGeometry().width(), work.width());
  EXPECT_EQ(Form->height(), std::clamp(Form->sizeHint().height(), Form->minimumHeight(), 115));
  EXPECT_EQ(Form->maximumHeight(), 115);
}

namespace {

// The module's end after its save was refused over a file another program put at the customer's
// name: the module stays open with what was typed (Annuller), saves the customer whole under a new
// name ("Gem som"), or ends without saving (Nej) when told so. A file deleted meanwhile is written
// anew whole at the end, without a question.
TEST_F(VirkModulTest, TheEndAfterARefusedSaveKeepsTheEntries) {
  SetCheckLock(false);
  MakeKunde(TKundeIndhold().MedStam([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }).MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100);
  }),
            "10002.9D1");
  const std::string anden = ReadFileBytes(Kunde("10002.9D1"));
  // The disposal made: the end asks nothing of it.
  MakeKunde(TKundeIndhold().MedVirk([](TVirkSession& v) {
    AddNamedVirk(v, 1, 100).AntalMaaneder = 12;
    v.Person(1).Ordning = cOrdningVSO;
    v.Person(1).DispositionGodkendt = 1;
    v.Person(1).VirksomhedsskatPct = 25;
  }));
  const std::string opened = ReadFileBytes(Kunde());
  const std::string nyFil = Kunde("10003.9D1");
  const TGemSomVindue vindue = GemSomVindue();
  GemSomVindue() = [&](const std::string&, const std::string&) { return nyFil; };
  const auto resultat = [](const TVirkSession& v) { return v.Virk(1).Hovedtal.V[htResultatFoerRenter]; };
  struct TCase {
    const char* Svar;
    std::vector<TModalResult> Svarene;
  };
  const TCase cases[] = {
      {"Annuller, then Nej", {TModalResult::mrCancel, TModalResult::mrNo}},
      {"Gem som", {TModalResult::mrYes}},
  };
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(e.Navn) + ", " + c.Svar);
      Form.reset();
      fs::remove(nyFil);
      WriteFileBytes(Kunde(), opened);
      Open();
      ASSERT_TRUE(Form->CustomerOpen);
      Form->Virk.Virk(1).Hovedtal.V[htResultatFoerRenter] = 777000;
      Form->Changed = true;
      e.Lav(Kunde(), anden, opened);
      const std::string erstattet = fs::exists(Kunde()) ? ReadFileBytes(Kunde()) : std::string();
      Prompt->Messages.clear();
      Prompt->Questions.clear();
      Prompt->Answers = {c.Svarene.begin(), c.Svarene.end()};
      if (e.Slettet) {
        EXPECT_TRUE(Form->close());
        EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
        Form.reset();
        const std::unique_ptr<TVirkSession> v = ReadVirk();
        ASSERT_TRUE(v);
        EXPECT_EQ(resultat(*v), 777000);
        const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(Kunde());
        ASSERT_TRUE(st);
        EXPECT_EQ(st->Rec.Navn1.Get(), "Anne Hansen");
        break;
      }
      if (c.Svarene.front() == TModalResult::mrCancel) {
        EXPECT_FALSE(Form->close());
        EXPECT_TRUE(Form->CustomerOpen);
        EXPECT_EQ(resultat(Form->Virk), 777000);
        EXPECT_TRUE(erstatninger::AfvistOgSpurgt(Prompt->Messages, Prompt->Questions, Kunde()));
      }
      EXPECT_TRUE(Form->close());
      Form.reset();
      EXPECT_TRUE(ReadFileBytes(Kunde()) == erstattet) << "the other program's file stays as it was put";
      EXPECT_EQ(fs::exists(nyFil), c.Svarene.front() == TModalResult::mrYes);
      if (!fs::exists(nyFil)) continue;
      const std::unique_ptr<TVirkSession> v = ReadVirk("10003.9D1");
      ASSERT_TRUE(v);
      EXPECT_EQ(resultat(*v), 777000);
      const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(nyFil);
      ASSERT_TRUE(st);
      EXPECT_EQ(st->Rec.Navn1.Get(), "Anne Hansen") << "the customer opened, not the other";
    }
  }
  GemSomVindue() = vindue;
}

}  // namespace
