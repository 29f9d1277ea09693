// The accounts module's main window: the start refusals, the opening of a customer with its
// checks, the caption, the save, the computation and screen requests, and the close with this
// year's figures.
#include "common/unprivileged.h"
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "accounts/core/records/anlaeg2pr.h"
#include "accounts/core/records/bank.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "accounts/core/records/ejendom.h"
#include "accounts/core/records/vpapir.h"
#include "base/strmmark.h"
#include "accounts/core/records/exaartal.h"
#include "accounts/core/texts/tekster.h"
#include "base/numdate.h"
#include "base/regini.h"
#include "base/strmdsk.h"
#include "base/exhook.h"
#include "common/egenproces.h"
#include "common/erstatninger.h"
#include "common/kundefilskader.h"
#include "common/logudgem.h"
#include "data/prvdhead.h"
#include "kit/windows/utqsdich.h"
#include "platform/lockfile.h"
#include "prmodulfixture.h"

namespace {

const std::string cKunKskat = "KV:Zazi 2009 Regnskabsmodul kan kun startes via KVSKAT2009.";

std::string VersionTekst(const std::string& min, const std::string& max) {
  return "Regnskabsmodulet har forkert versionsnummer: 2.02! Det benyttede skattemodul accepterer kun et "
         "Regnskabsmodul med versionsnummer mellem " +
         min + " og " + max + "\r\n\r\nOpdatér snarest.";
}

// An entry form that may refuse to close.
class TStandIn : public TfTQSDICh {
public:
  explicit TStandIn(bool* refuse) : Refuse(refuse) {}
  bool* Refuse;
  int Person = 0;

protected:
  void FormCloseQuery(bool& canClose) override { canClose = !*Refuse; }
};

// A bank account with a primo of Saldo after the list's first entry, as the bank form types it.
void TilfoejBankPrimo(TObjList& konti, double saldo) {
  if (konti.GetCount() == 0) konti.Add(std::make_unique<TBankMlmObj>());
  auto b = std::make_unique<TBankMlmObj>();
  b->SetTekst("Bank");
  b->SetSaldo(1, saldo);
  konti.Add(std::move(b));
}
// That account's primo as a file's accounts hold it; 0 without one.
double BankPrimo(const TPrvdPRKundeObj& pr) {
  const TObjList& l = *pr.Kunde->BankKonti;
  return l.GetCount() > 1 ? static_cast<const TBankMlmObj*>(l.GetItem(1))->GetSaldo(1) : 0.0;
}

}  // namespace

TEST_F(PRModulTest, StartRefusalsTouchNothing) {
  MakeKunde();
  const std::string kunde = ReadFileBytes(Kunde());
  struct {
    const char* Name;
    std::vector<std::string> Args;
    int Code;
    std::string Tekst;
    bool Melder678;
  } const cases[] = {
      {"started without /W=", {"/K=" + Kunde()}, 18, cKunKskat, true},
      {"another caller role", {"/W=3", "/M=2.00", "/X=2.09", "/K=" + Kunde()}, 18, cKunKskat, true},
      // The tax module always passes the range: a start without it came from elsewhere.
      {"/W=4 without bounds", {"/W=4", "/K=" + Kunde()}, 18, cKunKskat, true},
      {"/W=4 with one bound", {"/W=4", "/M=2.00", "/K=" + Kunde()}, 18, cKunKskat, true},
      {"version above the range", Switches("10001.9D1", "2.00", "2.01"), 2, VersionTekst("2.00", "2.01"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompt->Messages.clear();
    Start(c.Args);
    EXPECT_EQ(Form->ExitCode, c.Code);
    ASSERT_EQ(Prompt->Messages.size(), 1u);
    EXPECT_EQ(Prompt->Messages[0], c.Tekst);
    EXPECT_TRUE(Form->Closing);
    EXPECT_FALSE(Form->FirstActivation) << "the customer is not opened";
    const bool posted = !Kanal->Posts.empty() && Kanal->Posts[0] == std::make_pair(std::string(cBeregningBesked), 678u);
    EXPECT_EQ(posted, c.Melder678);
    // A refused start runs no close sequence: nothing saved, nothing asked of the tax module.
    Form->close();
    EXPECT_TRUE(Kanal->Sends.empty());
    Form.reset();
    EXPECT_EQ(ReadFileBytes(Kunde()), kunde);
  }
  // The tax module's range runs.
  Prompt->Messages.clear();
  Start(Switches());
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Prompt->Messages.empty());
  EXPECT_TRUE(Form->FirstActivation);
  EXPECT_EQ(Form->CallerRole, 4);
  EXPECT_EQ(Form->PR.OperatoerInitialer, "TST");
  EXPECT_EQ(Form->Paths().DataAarSti, Dir.File("data/2009"));
  EXPECT_EQ(Form->ShippedSettingsFolder, Dir.File("program/Indstillinger"));
  // The header and footer definitions are the user's.
  EXPECT_EQ(Form->SettingsFolder, UserSettingsFolder() + "/Indstillinger");
  EXPECT_EQ(Form->PreviousVersion, "1.00 build 1");
  EXPECT_EQ(Form->maximumHeight(), 105);
}

TEST_F(PRModulTest, OpeningRefusalsEndWith18AndLeaveTheFileAsItWas) {
  struct {
    const char* Name;
    std::function<void(PRModulTest&)> Make;
    std::function<std::string(PRModulTest&)> Tekst;
  } const cases[] = {
      {"file not found", [](PRModulTest&) {},
       [](PRModulTest& t) { return "Filen " + t.Kunde() + " er ikke fundet i InitValgtKunde."; }},
      {"no master data",
       [](PRModulTest& t) {
         TPrvdDataBlockObj other;
         other.SetBookMarkStr("LBNRKOMMENTAR");
         ASSERT_TRUE(SaveBlocksToFile(t.Kunde(), {&other}));
       },
       [](PRModulTest& t) { return t.Kunde() + ": Stamdata kan ikke læses. Regnskabsmodulet lukkes ned."; }},
      // No customer file, or a damaged one: refused in the words of every module, the window never
      // open for the accounts to be typed into.
      {"a text file", [](PRModulTest& t) { WriteFileBytes(t.Kunde(), "Kunde 10001\r\nNavn: Anne Hansen\r\n"); },
       [](PRModulTest& t) {
         return t.Kunde() + " er beskadiget ved byte 0: filen har intet læsbart filhoved\r\n\r\nRegnskabsmodulet lukkes ned.";
       }},
      {"an empty file", [](PRModulTest& t) { WriteFileBytes(t.Kunde(), ""); },
       [](PRModulTest& t) { return t.Kunde() + " er ikke en gyldig kundefil\r\n\r\nRegnskabsmodulet lukkes ned."; }},
      {"a header mutant",
       [](PRModulTest& t) {
         t.MakeKunde();
         std::string b = ReadFileBytes(t.Kunde());
         b[13 + 2] = 'X';  // the container's mark
         WriteFileBytes(t.Kunde(), b);
       },
       [](PRModulTest& t) {
         return t.Kunde() + " er beskadiget ved byte 12: filens hoved er ikke en kundefils\r\n\r\nRegnskabsmodulet lukkes ned.";
       }},
      {"a damaged block name",
       [](PRModulTest& t) {
         t.MakeKunde();
         std::size_t at = 0;
         std::string navn;
         WriteFileBytes(t.Kunde(), kundefilskader::MedNavnSkadet(ReadFileBytes(t.Kunde()), "STAMDATA", at, navn));
       },
       [](PRModulTest& t) {
         const std::size_t at = kundefilskader::NavnSted(ReadFileBytes(t.Kunde()), "STAMEATA");
         return kundefilskader::NavnSkadeTekst(t.Kunde(), at, "STAMEATA") +
                ", men blokken, det peger på, er STAMDATA\r\n\r\nRegnskabsmodulet lukkes ned.";
       }},
      // The master data's entry 1 byte into the block: no block begins there.
      {"an entry into a block",
       [](PRModulTest& t) {
         t.MakeKunde();
         WriteFileBytes(t.Kunde(), kundefilskader::MedBogmaerke(ReadFileBytes(t.Kunde()), "STAMDATA",
                                                                 [](int32_t fra, const std::string&) { return fra + 1; }));
       },
       [](PRModulTest& t) {
         const int32_t til = kundefilskader::BlokSted(t.Kunde(), "STAMDATA").first;
         return t.Kunde() + " er beskadiget: blokken STAMDATA begynder ikke ved byte " + std::to_string(til) +
                ", som bogmærket ved byte " +
                std::to_string(kundefilskader::NavnSted(ReadFileBytes(t.Kunde()), "STAMDATA")) + " peger på" +
                "\r\n\r\nRegnskabsmodulet lukkes ned.";
       }},
      {"accounts of version 211", [](PRModulTest& t) { t.MakeWithPRVersion(211); },
       [](PRModulTest& t) { return t.VersionAfvist(211); }},
      {"accounts of version 215", [](PRModulTest& t) { t.MakeWithPRVersion(215); },
       [](PRModulTest& t) { return t.VersionAfvist(215); }},
      {"another process holds the lock",
       [](PRModulTest& t) {
         t.MakeKunde();
         t.OtherLock = std::make_unique<TLockFile>();
         ASSERT_EQ(t.OtherLock->Acquire(t.Dir.File("data/2009/10001.LCK")), TLockResult::Locked);
       },
       [](PRModulTest&) { return std::string("Regnskabsmodulet afbrydes pga. opstået fejl og returnerer til Skattemodulet."); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(Kunde());
    OtherLock.reset();
    c.Make(*this);
    const std::string before = fs::exists(Kunde()) ? ReadFileBytes(Kunde()) : "";
    Prompt->Messages.clear();
    Open();
    EXPECT_EQ(Form->ExitCode, 18);
    EXPECT_TRUE(Form->Closing);
    EXPECT_FALSE(Form->CustomerOpen);
    EXPECT_TRUE(Told(c.Tekst(*this))) << ::testing::PrintToString(Prompt->Messages);
    Form->close();
    Form.reset();
    if (!before.empty()) {
      EXPECT_EQ(ReadFileBytes(Kunde()), before);
    }
  }
  OtherLock.reset();
  EXPECT_FALSE(fs::exists(Dir.File("data/2009/10001.LCK"))) << "the lock of the other is not ours to keep";
}

// With Multiuser/CheckLock off the module takes no lock: a customer whose lock file another
// process holds opens, and the other's lock stays.
TEST_F(PRModulTest, WithCheckLockOffTheCustomerOpensWithoutALock) {
  MakeKunde();
  OtherLock = std::make_unique<TLockFile>();
  ASSERT_EQ(OtherLock->Acquire(Dir.File("data/2009/10001.LCK")), TLockResult::Locked);
  WriteBoolRegSetting(0, cPRTitel2009, 2, "Multiuser", "CheckLock", false);  // this program's own key
  Prompt->Messages.clear();
  Open();
  EXPECT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
  Form->close();
  Form.reset();
  EXPECT_TRUE(fs::exists(Dir.File("data/2009/10001.LCK")));
  OtherLock.reset();
}

// The error box names the support number the installation set, and none when it set none.
TEST_F(PRModulTest, TheErrorBoxTakesTheSupportNumberFromTheSettings) {
  MakeKunde();
  const std::runtime_error fault("Fejl");
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(Form->ExceptionText(fault).find("Support telefon"), std::string::npos);
  Form->close();
  Form.reset();
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, cPRTitel2009, 2, "Support", "Telefon", true, "", "", "", "70 20 00 00", warned, ok);
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  EXPECT_NE(Form->ExceptionText(fault).find("Support telefon: 70 20 00 00."), std::string::npos);
}

// Versions 100 and 151 pass the version check: the block is read in their layout (this
// fixture's block has the current one, so reading it then fails), never refused as R7.
TEST_F(PRModulTest, AcceptedAccountsVersionsAreRead) {
  for (int16_t v : {100, 151, 210}) {
    SCOPED_TRACE(v);
    MakeWithPRVersion(v);
    Prompt->Messages.clear();
    Open();
    EXPECT_FALSE(Told(VersionAfvist(v)));
    EXPECT_EQ(Form->CustomerOpen, v == 210) << ::testing::PrintToString(Prompt->Messages);
    Form.reset();
  }
}

TEST_F(PRModulTest, BlanksOfTheCustomerFileTravelAsBars) {
  MakeKunde(nullptr, "kunde 7.9D1");
  Open("kunde 7.9D1");
  EXPECT_EQ(Form->ExitCode, 0);
  ASSERT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(Form->PR.KundeFil, Kunde("kunde 7.9D1"));
  EXPECT_EQ(Form->Caption(), "KV:Zazi 2009 Regnskabsmodul    Fil: KUNDE 7.9D1 (Anne Hansen)");
}

TEST_F(PRModulTest, Caption) {
  struct {
    const char* Name;
    const char* Navn1;
    std::string Fil;
    std::string Caption;
  } const cases[] = {
      {"with person 1's name", "Anne Hansen", "10001.9d1", "KV:Zazi 2009 Regnskabsmodul    Fil: 10001.9D1 (Anne Hansen)"},
      {"person 1 without a name", "", "10001.9D1", "KV:Zazi 2009 Regnskabsmodul    Fil: 10001.9D1"},
      {"a name past 40 characters is cut", "", std::string(45, 'a'),
       "KV:Zazi 2009 Regnskabsmodul    Fil: " + std::string(40, 'A')},
  };
  MakeKunde();
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->PR.StamData.Navn1.Set(c.Navn1);
    Form->SetKundeCaption(c.Fil);
    EXPECT_EQ(Form->Caption(), c.Caption);
  }
  Form->SetKundeCaption("");
  EXPECT_EQ(Form->Caption(), cases[2].Caption) << "an empty name leaves the caption";
}

// An old standard-texts store in the data folder is converted as the main window starts.
TEST_F(PRModulTest, TheStartConvertsAnOldStandardTextsStore) {
  const std::string store = Dir.File("data/2009/Tekster.stm");
  {
    TTeksterObj t;
    auto* o = new TObjString();
    o->SetBytes("{\\rtf1 Kære}");
    t.Tekster->AddObject("Standardtekst - Brev", o);
    ASSERT_TRUE(SaveTeksterToFile(store, t));
  }
  Start(Switches());
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_FALSE(fs::exists(store));
  // Into the user's settings; the program folder is only read.
  EXPECT_TRUE(fs::exists(UserSettingsFolder() + "/Indstillinger/Tekster/Brev.rtf"));
  EXPECT_FALSE(fs::exists(Dir.File("program/printdef")));
}

TEST_F(PRModulTest, WarningsAfterLoading) {
  const std::string bo = "Uskiftet bo håndteres ikke korrekt af Regnskabsmodulet!";
  const std::string delaar = "Person: 1\r\nDer er kun skattepligt en del af året.\r\nOmregning af periodebeløb til "
                             "helår\r\nhåndteres ikke af Regnskabsmodulet.";
  struct {
    const char* Name;
    std::function<void(TStamdataRec&)> Stam;
    bool Bo, Delaar;
    uint8_t StdAndel;
  } const cases[] = {
      {"a couple all year", nullptr, false, false, 100},
      {"an undivided estate", [](TStamdataRec& s) { s.DodSkifte = 2; s.DodPerson = 2; }, true, false, 100},
      {"a single person never has the estate warning",
       [](TStamdataRec& s) { s.CivilSt = 2; s.DodSkifte = 2; s.DodPerson = 2; }, false, false, 100},
      {"a divided estate of person 1: new records owned by person 2",
       [](TStamdataRec& s) { s.DodSkifte = 1; s.DodPerson = 2; }, false, false, 0},
      {"person 1 liable from July",
       [](TStamdataRec& s) { s.SkplStart[0] = EncodeDateNum(1, 7, 2009); }, false, true, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TPRStandarderScope standarder;
    MakeKunde(c.Stam);
    Prompt->Messages.clear();
    Open();
    EXPECT_TRUE(Form->CustomerOpen);
    EXPECT_EQ(Told(bo), c.Bo) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(Told(delaar), c.Delaar) << ::testing::PrintToString(Prompt->Messages);
    EXPECT_EQ(PRStandarder().StdAndel, c.StdAndel);
    Form.reset();
  }
}

TEST_F(PRModulTest, SaveStampsVersionInitialsAndDay) {
  MakeKunde();
  Open();
  Form->PR.Kunde().Version = 150;
  ASSERT_TRUE(Form->SavePRKunde());
  const std::unique_ptr<TPrvdPRKundeObj> pr = ReadPR();
  ASSERT_TRUE(pr);
  EXPECT_EQ(pr->Kunde->Version, 210);
  EXPECT_EQ(pr->Kunde->GemtAf.Get(), "TST");
  EXPECT_EQ(pr->Kunde->GemtDato, EncodeDateNum(31, 12, 2009));
}

TEST_F(PRModulTest, FailedSaveIsToldAndLeavesTheOldFile) {
  MakeKunde();
  Open();
  ASSERT_TRUE(Form->SavePRKunde());
  const std::string gammel = ReadFileBytes(Kunde());
  Form->PR.Kunde().Tekst1.Set("ændret");
  fs::permissions(Dir.File("data/2009"), fs::perms::owner_read | fs::perms::owner_exec);
  Prompt->Messages.clear();
  bool saved;
  {
    TUnprivilegedFiles user(Dir.Path);
    saved = Form->SavePRKunde();
  }
  fs::permissions(Dir.File("data/2009"), fs::perms::owner_all);
  EXPECT_FALSE(saved);
  ASSERT_EQ(Prompt->Messages.size(), 1u);
  EXPECT_NE(Prompt->Messages[0].find(Kunde()), std::string::npos) << Prompt->Messages[0];
  EXPECT_EQ(ReadFileBytes(Kunde()), gammel);
}

// A file another program put at the customer's name while the module has it open: the module's
// save writes nothing into it and says so, naming the file, and the accounts stay as typed; a file
// deleted meanwhile is written anew.
TEST_F(PRModulTest, ASaveIntoAFileReplacedSinceTheOpenWritesNothing) {
  MakeKunde();
  const std::string aeldre = ReadFileBytes(Kunde());
  Open();
  Form->PR.Kunde().Tekst1.Set("anden");
  ASSERT_TRUE(Form->SavePRKunde());
  const std::string anden = ReadFileBytes(Kunde());
  Form.reset();
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    SCOPED_TRACE(e.Navn);
    WriteFileBytes(Kunde(), aeldre);
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    Form->PR.Kunde().Tekst1.Set("skrevet");
    e.Lav(Kunde(), anden, aeldre);
    const std::string erstattet = fs::exists(Kunde()) ? ReadFileBytes(Kunde()) : std::string();
    Prompt->Messages.clear();
    const bool gemt = Form->SavePRKunde();
    EXPECT_EQ(gemt, e.Slettet) << ::testing::PrintToString(Prompt->Messages);
    if (e.Slettet) {
      const std::unique_ptr<TPrvdPRKundeObj> pr = ReadPR();
      ASSERT_TRUE(pr);
      EXPECT_EQ(pr->Kunde->Tekst1.Get(), "skrevet");
    } else {
      EXPECT_TRUE(std::any_of(Prompt->Messages.begin(), Prompt->Messages.end(), [&](const std::string& m) {
        return m.rfind(erstatninger::ErstattetTekst(Kunde()), 0) == 0;
      })) << ::testing::PrintToString(Prompt->Messages);
      EXPECT_TRUE(ReadFileBytes(Kunde()) == erstattet);
      EXPECT_EQ(Form->PR.Kunde().Tekst1.Get(), "skrevet");
    }
    Prompt->Answers = {TModalResult::mrNo};  // the end without "Gem som"
    Form->close();
    Form.reset();
  }
}

// The program's throws carry their sentence's full stop (the fault hook adds it): the refused
// save and the question at the end say it with one stop, not two. In a process of its own, since
// the hook, once in, is in for every later throw.
TEST_F(PRModulTest, TheRefusalOfAProgramsThrowEndsWithOneFullStop) {
  if (!IEgenProces("KV_TEST_FEJLKROG")) {
    EXPECT_EQ(EgenProces("KV_TEST_FEJLKROG"), 0);
    return;
  }
  ASSERT_TRUE(InstallExceptionHooks());
  MakeKunde();
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  Form->PR.Kunde().Tekst1.Set("skrevet");
  WriteFileBytes(Kunde() + ".ny", ReadFileBytes(Kunde()));
  fs::rename(Kunde() + ".ny", Kunde());
  Prompt->Messages.clear();
  Prompt->Questions.clear();
  Form->SavePRKunde();
  Prompt->Answers = {TModalResult::mrNo};  // the end without "Gem som"
  Form->close();
  const std::string stop = erstatninger::ErstattetTekst(Kunde()) + ", og kunden er ikke gemt i den.\r\n";
  const std::string said = ::testing::PrintToString(Prompt->Messages) + ::testing::PrintToString(Prompt->Questions);
  ASSERT_EQ(Prompt->Messages.size(), 1u) << said;
  ASSERT_EQ(Prompt->Questions.size(), 1u) << said;
  EXPECT_EQ(Prompt->Messages[0].rfind(stop, 0), 0u) << said;
  EXPECT_EQ(Prompt->Questions[0].rfind(stop, 0), 0u) << said;
  EXPECT_EQ(Form->PR.Kunde().Tekst1.Get(), "skrevet");
}

// ---- The computation request and the close ----

TEST_F(PRModulTest, CloseStoresThisYearsFiguresFromTheAnswer) {
  struct {
    const char* Name;
    std::function<void(PRModulTest&, TTestKanal&)> Svar;  // inside the send; none: no answer
    std::string Tekst;                                     // told, empty: nothing
    bool Gemt;                                             // items 24, 25 and 26 stored
  } const cases[] = {
      {"356 with a result block",
       [](PRModulTest& t, TTestKanal& k) {
         t.WriteResult([](TSkPrRecord& r) {
           for (int p = 0; p < 2; ++p) {
             r.Person[p].V[spRestEfterIndbetaling] = 1000 + p;
             r.Person[p].V[spAMRest] = 250 + p;
             r.Person[p].V[spSaerRest] = 35 + p;
             r.Person[p].V[spEjenZedi] = 0;
           }
         });
         k.Svar(cBeregningBesked, 356);
       },
       "", true},
      {"344", [](PRModulTest&, TTestKanal& k) { k.Svar(cBeregningBesked, 344); },
       "Resultat fra beregningsmodul: Beregning ikke foretaget!", false},
      {"356 without a result block", [](PRModulTest&, TTestKanal& k) { k.Svar(cBeregningBesked, 356); },
       "Der er uoverensstemmelse mellem valgte kunde, og det overførselsobjekt, der faktisk er skrevet!", false},
      {"a closed connection", nullptr, "Fejl i skatteberegning. Årsag: KV:ZEDI er ikke aktiv!", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde();
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    Form->PR.Kunde().AarTal->SetTal(1, 24, 7);
    ASSERT_TRUE(Form->SavePRKunde());
    if (c.Svar) Kanal->VedSend = [this, &c](TTestKanal& k, uint32_t) { c.Svar(*this, k); };
    else Kanal->Forbundet = false;
    Prompt->Messages.clear();
    Form->close();
    ASSERT_EQ(Kanal->Sends.size(), 1u);
    EXPECT_EQ(Kanal->Sends[0], std::make_pair(std::string(cBeregningBesked), 139u));
    if (c.Tekst.empty()) EXPECT_TRUE(Prompt->Messages.empty()) << ::testing::PrintToString(Prompt->Messages);
    else EXPECT_TRUE(Told(c.Tekst)) << ::testing::PrintToString(Prompt->Messages);
    const std::unique_ptr<TPrvdPRKundeObj> pr = ReadPR();
    ASSERT_TRUE(pr);
    const TExAarTalObj& tal = *pr->Kunde->AarTal;
    if (c.Gemt) {
      for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(tal.GetTal(p, 24), 1000 + p - 1);
        EXPECT_EQ(tal.GetTal(p, 25), 250 + p - 1);
        EXPECT_EQ(tal.GetTal(p, 26), 35 + p - 1);
      }
    } else {
      EXPECT_EQ(tal.GetTal(1, 24), 7) << "the figures are kept";
    }
    EXPECT_FALSE(fs::exists(Dir.File("data/2009/10001.LCK"))) << "its own lock goes with it";
    Form.reset();
    fs::remove(Kunde());
  }
}

TEST_F(PRModulTest, AnUnknownAnswerRaises) {
  MakeKunde();
  Open();
  EXPECT_THROW(Form->DefaultHandler(TModulBesked{TBeskedArt::Send, 0, 345, cBeregningBesked}), Exception);
  EXPECT_TRUE(Form->AnswerFlag);
  EXPECT_FALSE(Form->ResultBuffer);
}

TEST_F(PRModulTest, PropertyWithoutPropertyValueTaxWarns) {
  const std::string advarsel = "Der er ikke beregnet Ejendomsværdiskat, selv om der er ejendom.\rDer skal indtastes "
                               "i Skattemodulets menupunkt Ejendomme.";
  struct {
    const char* Name;
    bool Ejendom;
    double Skat2;
    bool Advarer;
  } const cases[] = {
      {"property, no tax for either", true, 0, true},
      {"property, tax for person 2", true, 1200, false},
      {"only empty property records", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    MakeKunde();
    Open();
    TObjList& ejendomme = *Form->PR.Kunde().Ejendomme;
    auto* e = new TEjendomObj();
    if (c.Ejendom) e->SetTekst("Sommerhus");
    ejendomme.Add(e);
    Kanal->VedSend = [this, &c](TTestKanal& k, uint32_t) {
      WriteResult([&c](TSkPrRecord& r) { r.Person[1].V[spEjenZedi] = c.Skat2; });
      k.Svar(cBeregningBesked, 356);
    };
    Prompt->Messages.clear();
    EXPECT_TRUE(Form->RequestSkatteberegning());
    EXPECT_EQ(Told(advarsel), c.Advarer) << ::testing::PrintToString(Prompt->Messages);
    Form.reset();
  }
}

// Each output asks for a computation (a "Vis" or "Skriv RTF" more than once): the missing property
// value tax is told once for the customer, again only after it was computed and went missing anew.
TEST_F(PRModulTest, TheMissingPropertyValueTaxIsToldOncePerChange) {
  MakeKunde();
  Open();
  auto* e = new TEjendomObj();
  e->SetTekst("Sommerhus");
  Form->PR.Kunde().Ejendomme->Add(e);
  double skat = 0;
  Kanal->VedSend = [this, &skat](TTestKanal& k, uint32_t) {
    WriteResult([&skat](TSkPrRecord& r) { r.Person[1].V[spEjenZedi] = skat; });
    k.Svar(cBeregningBesked, 356);
  };
  const struct {
    const char* Name;
    double Skat;
    size_t Told;
  } rounds[] = {{"first output", 0, 1}, {"second", 0, 0}, {"third", 0, 0}, {"tax computed", 900, 0},
                {"tax missing again", 0, 1}, {"and once more", 0, 0}};
  for (const auto& r : rounds) {
    SCOPED_TRACE(r.Name);
    skat = r.Skat;
    Prompt->Messages.clear();
    EXPECT_TRUE(Form->RequestSkatteberegning());
    EXPECT_EQ(Prompt->Messages.size(), r.Told) << ::testing::PrintToString(Prompt->Messages);
  }
}

TEST_F(PRModulTest, ARefusingEntryFormKeepsTheModuleOpen) {
  MakeKunde();
  bool refuse = true;
  PRVinduesFabrikker().Indtastning[29] = [&refuse](TMainForm&, int) -> TfTQSDICh* { return new TStandIn(&refuse); };
  Open();
  Form->show();
  Form->OpenEntryForm(29);
  ASSERT_TRUE(Form->OpenForm(29));
  EXPECT_FALSE(Form->close());
  EXPECT_FALSE(Form->Closing);
  EXPECT_TRUE(Kanal->Sends.empty());
  refuse = false;
  Kanal->Forbundet = false;
  Prompt->Messages.clear();
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(Form->Closing);
}

// ---- Screen requests ----

TEST_F(PRModulTest, ScreenRequests) {
  MakeKunde();
  int opened = 0;
  bool refuse = false;
  PRVinduesFabrikker().Indtastning[13] = [&](TMainForm&, int) -> TfTQSDICh* {
    ++opened;
    return new TStandIn(&refuse);
  };
  Open();
  Form->show();
  // The request disables the window until the answer; the answer opens the registered form.
  Form->ShowZediEjendomScreens();
  ASSERT_EQ(Kanal->Posts.size(), 1u);
  EXPECT_EQ(Kanal->Posts[0], std::make_pair(std::string(cVisBesked), (139u << 16) | 3526u));
  EXPECT_EQ(Kanal->Posts[0].second, 9113030u);
  EXPECT_FALSE(Form->isEnabled());
  Kanal->Svar(cVisBesked, (356u << 16) | 3526u);
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_EQ(opened, 1);
  ASSERT_TRUE(Form->OpenForm(13));
  // 3528 only enables; its own request (high word 139) changes nothing.
  Form->ShowZediVPapirScreens(true);
  EXPECT_EQ(Kanal->Posts.back().second, 9113032u);
  Kanal->Svar(cVisBesked, (139u << 16) | 3528u);
  EXPECT_FALSE(Form->isEnabled());
  Kanal->Svar(cVisBesked, (356u << 16) | 3528u);
  EXPECT_TRUE(Form->isEnabled());
  EXPECT_EQ(opened, 1);
  // A broken connection enables the window.
  Form->ShowZediVPapirScreens(false);
  EXPECT_EQ(Kanal->Posts.back().second, 9113031u);
  EXPECT_FALSE(Form->isEnabled());
  Kanal->Afbryd();
  EXPECT_TRUE(Form->isEnabled());
  // A refusing entry form: nothing sent.
  Kanal->Forbundet = true;
  Form->OpenEntryForm(13);
  refuse = true;
  const std::size_t posts = Kanal->Posts.size();
  Form->ShowZediEjendomScreens();
  EXPECT_EQ(Kanal->Posts.size(), posts);
  EXPECT_TRUE(Form->isEnabled());
  refuse = false;
}

// The securities program's hand-over of one share holding, code DK1, into the customer file.
static void SkrivAktieOverdragelse(const std::string& kunde, double ejerAndel, const char* tekst) {
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  TAPData2PrObj blok;
  auto* aktie = new TAPAktieObj();
  aktie->SetFondsKode("DK1");
  aktie->EjerAndel = ejerAndel;
  aktie->SetTekst(tekst);
  blok.APAktier->Add(aktie);
  TStrmBookMarkHeader header;
  header.Version = 420;
  TPrvdStrmObj s;
  ASSERT_TRUE(s.UpdateBookMarkExt(kunde, cAPData2PrBlokNavn, &header, blok));
}

// A hand-over whose ownership share lies outside 0..100 is refused with its message; the customer
// opens without it.
TEST_F(PRModulTest, ARefusedSecuritiesHandOverStillOpensTheCustomer) {
  MakeKunde(nullptr, "10001.9D1", [](TKundeSession& z) { z.ZediKunde().AfhVaerdipapirmodul = true; });
  SkrivAktieOverdragelse(Kunde(), 150, "Novo");
  Prompt->Messages.clear();
  Open();
  EXPECT_TRUE(Form->CustomerOpen);
  EXPECT_EQ(Form->ExitCode, 0);
  EXPECT_TRUE(Told("Værdipapirdata kan ikke overtages: ejerandelen af DK1 er ugyldig."))
      << ::testing::PrintToString(Prompt->Messages);
  EXPECT_EQ(Form->PR.Kunde().Aktier->GetCount(), 0);
}

// A hand-over the reader cannot read whole is told, naming the file and the block, and written to
// the fault file; the customer opens without it. A bookmark moved so far that the block before it
// no longer ends where its records end refuses the customer itself, naming the file. The file is
// left as it was.
TEST_F(PRModulTest, ADamagedSecuritiesHandOverIsToldLoggedAndLeftAlone) {
  MakeKunde(nullptr, "10001.9D1", [](TKundeSession& z) { z.ZediKunde().AfhVaerdipapirmodul = true; });
  SkrivAktieOverdragelse(Kunde(), 100, "Novo");
  const std::string god = ReadFileBytes(Kunde());
  // The per-user folder, which the installation check makes.
  std::filesystem::create_directories(UserSettingsFolder());
  for (const kundefilskader::TSkade& c : kundefilskader::AnlaegSkader()) {
    SCOPED_TRACE(c.Navn);
    const std::string skadet = c.Lav(god);
    ASSERT_NE(skadet, god);
    WriteFileBytes(Kunde(), skadet);
    Prompt->Messages.clear();
    Open();
    const std::string fejlFil = FaultFileName();
    std::string besked;
    for (const std::string& m : Prompt->Messages)
      if (m.find(Kunde()) != std::string::npos) besked = m;
    ASSERT_FALSE(besked.empty()) << ::testing::PrintToString(Prompt->Messages);
    if (std::string(c.Navn).rfind("AnlaegBookMark", 0) != 0) EXPECT_TRUE(Form->CustomerOpen);
    if (Form->CustomerOpen) {
      EXPECT_TRUE(kundefilskader::Siger(besked, c.Tekst)) << besked;
      EXPECT_EQ(Form->PR.Kunde().Aktier->GetCount(), 0);
      EXPECT_NE(ReadFileBytes(fejlFil).find(besked), std::string::npos) << fejlFil;
    }
    Form.reset();
    EXPECT_EQ(ReadFileBytes(Kunde()), skadet);
    std::filesystem::remove(fejlFil);
  }
}

// A customer of the securities program: its holdings are taken over as the customer opens.
TEST_F(PRModulTest, SecuritiesProgramHoldingsAreTakenOverAtOpening) {
  MakeKunde(nullptr, "10001.9D1", [](TKundeSession& z) { z.ZediKunde().AfhVaerdipapirmodul = true; });
  SkrivAktieOverdragelse(Kunde(), 100, "Novo");
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  EXPECT_TRUE(Form->PR.ZediHarVaerdipapirModul);
  const TObjList& aktier = *Form->PR.Kunde().Aktier;
  ASSERT_EQ(aktier.GetCount(), 2) << "the placeholder and the holding";
  EXPECT_EQ(dynamic_cast<const TVPapirObj&>(*aktier.GetItem(1)).GetTekst(), "Novo");
}

namespace {

// The module's end after its save was refused over a file another program put at the customer's
// name: the module stays open with what was typed (Annuller), saves the customer whole under a new
// name ("Gem som"), or ends without saving (Nej) when told so. A file deleted meanwhile is written
// anew whole, with the blocks of the other modules, at the end without a question.
TEST_F(PRModulTest, TheEndAfterARefusedSaveKeepsTheEntries) {
  MakeKunde([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }, "10002.9D1");
  const std::string anden = ReadFileBytes(Kunde("10002.9D1"));
  MakeKunde();
  const std::string opened = ReadFileBytes(Kunde());
  const std::string nyFil = Kunde("10003.9D1");
  const TGemSomVindue vindue = GemSomVindue();
  const auto saldo = BankPrimo;
  struct TCase {
    const char* Svar;
    std::vector<TModalResult> Svarene;
    bool Lukket;
  };
  const TCase cases[] = {
      {"Annuller, then Nej", {TModalResult::mrCancel, TModalResult::mrNo}, true},
      {"Gem som", {TModalResult::mrYes}, true},
  };
  for (const erstatninger::TErstatning& e : erstatninger::Erstatninger()) {
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(e.Navn) + ", " + c.Svar);
      fs::remove(nyFil);
      WriteFileBytes(Kunde(), opened);
      Open();
      ASSERT_TRUE(Form->CustomerOpen);
      TObjList& konti = *Form->PR.Kunde().BankKonti;
      TilfoejBankPrimo(konti, 5555);
      e.Lav(Kunde(), anden, opened);
      const std::string erstattet = fs::exists(Kunde()) ? ReadFileBytes(Kunde()) : std::string();
      Prompt->Messages.clear();
      Prompt->Questions.clear();
      Prompt->Answers = {c.Svarene.begin(), c.Svarene.end()};
      GemSomVindue() = [&](const std::string&, const std::string&) { return nyFil; };
      if (e.Slettet) {
        // Written anew whole: its master data and tax data with the accounts.
        EXPECT_TRUE(Form->close());
        EXPECT_TRUE(Prompt->Questions.empty()) << ::testing::PrintToString(Prompt->Questions);
        Form.reset();
        TPrvdLoaderScope loaders;
        RegisterAlleKundeLoaders();
        const std::unique_ptr<TPrvdPRKundeObj> pr = ReadPR();
        ASSERT_TRUE(pr);
        EXPECT_EQ(saldo(*pr), 5555);
        const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(Kunde());
        ASSERT_TRUE(st);
        EXPECT_EQ(st->Rec.Navn1.Get(), "Anne Hansen");
        uint16_t v = 0;
        EXPECT_TRUE(LoadZediKundeFromFile(Kunde(), v));
        break;
      }
      if (c.Svarene.front() == TModalResult::mrCancel) {
        EXPECT_FALSE(Form->close());
        EXPECT_TRUE(Form->CustomerOpen);
        EXPECT_EQ(static_cast<TBankMlmObj*>(konti.GetItem(1))->GetSaldo(1), 5555);
        // Told once what was not saved, then asked.
        EXPECT_TRUE(erstatninger::AfvistOgSpurgt(Prompt->Messages, Prompt->Questions, Kunde()));
      }
      EXPECT_EQ(Form->close(), c.Lukket);
      Form.reset();
      EXPECT_TRUE(ReadFileBytes(Kunde()) == erstattet) << "the other program's file stays as it was put";
      EXPECT_EQ(fs::exists(nyFil), c.Svarene.front() == TModalResult::mrYes);
      if (!fs::exists(nyFil)) continue;
      TPrvdLoaderScope loaders;
      RegisterAlleKundeLoaders();
      const std::unique_ptr<TPrvdPRKundeObj> pr = ReadPR("10003.9D1");
      ASSERT_TRUE(pr);
      EXPECT_EQ(saldo(*pr), 5555);
      const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(nyFil);
      ASSERT_TRUE(st);
      EXPECT_EQ(st->Rec.Navn1.Get(), "Anne Hansen") << "the customer opened, not the other";
    }
  }
  GemSomVindue() = vindue;
}

}  // namespace

namespace {

// The desktop's logout after another program replaced or deleted the customer file: the accounts
// typed (a bank account's primo of 5555) are kept whole in a file of their own, or written anew
// into a deleted file, and the next start says where.
TEST_F(PRModulTest, TheLogoutOverAReplacedFileKeepsTheAccountsInAFileOfTheirOwn) {
  MakeKunde([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }, "10002.9D1");
  MakeKunde();
  logudgem::TModul m;
  m.Navn = "accounts module";
  m.KundeFil = Kunde();
  m.KundeNavn = "Anne Hansen";
  m.Anden = ReadFileBytes(Kunde("10002.9D1"));
  m.AabnOgTast = [this] {
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    TilfoejBankPrimo(*Form->PR.Kunde().BankKonti, 5555);
  };
  m.Logud = [this] { return logudgem::LogudAfStribe(Form, Prompt); };
  m.HarArbejdet = [](const std::string& fil) -> ::testing::AssertionResult {
    TPrvdLoaderScope loaders;
    RegisterAlleKundeLoaders();
    (new TRObjLoad())->Register();
    const std::unique_ptr<TPrvdPRKundeObj> pr = LoadPRKundeFromFile(fil);
    if (!pr || BankPrimo(*pr) != 5555) return ::testing::AssertionFailure() << fil << " holds no primo of 5555";
    return logudgem::KundensEgneData(fil, "Anne Hansen");
  };
  m.StartIgen = [this] {
    Prompt->Answers = {TModalResult::mrNo};
    return logudgem::StartStribe(Form, *Prompt, [this] { Start(Switches()); });
  };
  logudgem::KoerTabel(m);
}

// A save refused before the logout whose folder takes no file at the logout (a share gone
// read-only since): the customer is kept in the user's own folder and named at the next start;
// with that folder closed too, nothing is kept and the logout ends with 18.
TEST_F(PRModulTest, TheLogoutKeepsARefusedSaveInTheUsersOwnFolderWhenTheCustomersTakesNoFile) {
  MakeKunde([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }, "10002.9D1");
  const std::string anden = ReadFileBytes(Kunde("10002.9D1"));
  fs::create_directories(Dir.File("share/zazereru"));
  const struct {
    const char* Navn;
    bool EgenLukket;
    int Kode;
  } cases[] = {{"the user's own folder open", false, 0}, {"the user's own folder closed too", true, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Navn);
    MakeKunde();
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    TilfoejBankPrimo(*Form->PR.Kunde().BankKonti, 5555);
    erstatninger::SkrivIStedet(Kunde(), anden);
    EXPECT_FALSE(Form->SavePRKunde());
    const std::string erstattet = ReadFileBytes(Kunde());
    std::vector<fs::path> lukket{Dir.File("data/2009")};
    if (c.EgenLukket) {
      fs::create_directories(LogudMappe());
      lukket.push_back(LogudMappe());
    }
    for (const fs::path& l : lukket) fs::permissions(l, fs::perms::owner_read | fs::perms::owner_exec);
    int kode = -1;
    {
      TUnprivilegedFiles user(Dir.Path);
      user.AllowWriteTree(Dir.Path, lukket);
      kode = logudgem::LogudAfStribe(Form, Prompt);
    }
    for (const fs::path& l : lukket) fs::permissions(l, fs::perms::owner_all);
    EXPECT_EQ(kode, c.Kode);
    EXPECT_TRUE(ReadFileBytes(Kunde()) == erstattet);
    const std::string egen = LogudMappe() + "/" + LogudFilNavn(Kunde());
    ASSERT_EQ(fs::exists(egen), !c.EgenLukket);
    if (c.EgenLukket) EXPECT_EQ(fs::directory_iterator(LogudMappe()), fs::directory_iterator());
    const std::vector<std::string> sagt = logudgem::OmLogud(logudgem::StartStribe(Form, *Prompt, [this] { Start(Switches()); }));
    if (c.EgenLukket) {
      EXPECT_TRUE(sagt.empty()) << ::testing::PrintToString(sagt);
      continue;
    }
    ASSERT_EQ(sagt.size(), 1u) << ::testing::PrintToString(sagt);
    EXPECT_NE(sagt[0].find("De er gemt i " + egen), std::string::npos) << sagt[0];
    TPrvdLoaderScope loaders;
    RegisterAlleKundeLoaders();
    (new TRObjLoad())->Register();
    const std::unique_ptr<TPrvdPRKundeObj> pr = LoadPRKundeFromFile(egen);
    ASSERT_TRUE(pr);
    EXPECT_EQ(BankPrimo(*pr), 5555);
    EXPECT_TRUE(logudgem::KundensEgneData(egen, "Anne Hansen"));
    fs::remove(egen);
  }
}

// The transfer of a computation request into a file deleted meanwhile writes the customer anew
// whole: master data and tax data come back with it.
TEST_F(PRModulTest, AComputationRequestOverADeletedFileWritesTheCustomerWhole) {
  MakeKunde();
  Open();
  ASSERT_TRUE(Form->CustomerOpen);
  fs::remove(Kunde());
  Form->RequestSkatteberegning();
  ASSERT_TRUE(fs::exists(Kunde()));
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  const std::unique_ptr<TPrvdStamdataObj> st = LoadStamdataFromFile(Kunde());
  ASSERT_TRUE(st);
  EXPECT_EQ(st->Rec.Navn1.Get(), "Anne Hansen");
  Prompt->Answers = {TModalResult::mrNo};
  Form->close();
}


// In a data folder a group shares (setgid 2770, the user's umask 022), the customer the module
// writes anew over a deleted file, and the one it saves under a new name, stay the group's to
// write, as every other file the programs make there.
TEST_F(PRModulTest, TheCustomerWrittenAnewOrSavedAsInASharedFolderIsTheGroupsToWrite) {
  const gid_t group = SecondGroupOfUser();
  const fs::path folder = fs::path(Kunde()).parent_path();
  ASSERT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), group), 0);
  ASSERT_EQ(chmod(folder.c_str(), 02770), 0);
  const mode_t oldMask = umask(022);
  MakeKunde([](TStamdataRec& st) { st.Navn1.Set("Mette Sørensen"); }, "10002.9D1");
  const std::string anden = ReadFileBytes(Kunde("10002.9D1"));
  MakeKunde();
  const std::string nyFil = Kunde("10003.9D1");
  const TGemSomVindue vindue = GemSomVindue();
  GemSomVindue() = [&](const std::string&, const std::string&) { return nyFil; };
  const auto groupWrites = [&](const std::string& f) {
    struct stat st{};
    return stat(f.c_str(), &st) == 0 && (st.st_mode & 0060) == 0060 && st.st_gid == group;
  };
  {
    SCOPED_TRACE("deleted, then a computation request");
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    fs::remove(Kunde());
    Form->RequestSkatteberegning();
    EXPECT_TRUE(groupWrites(Kunde()));
    Prompt->Answers = {TModalResult::mrNo};
    Form->close();
    Form.reset();
  }
  {
    SCOPED_TRACE("replaced, then Gem som");
    Open();
    ASSERT_TRUE(Form->CustomerOpen);
    erstatninger::SkrivIStedet(Kunde(), anden);
    Form->SavePRKunde();
    Prompt->Answers = {TModalResult::mrYes};
    EXPECT_TRUE(Form->close());
    Form.reset();
    ASSERT_TRUE(fs::exists(nyFil));
    EXPECT_TRUE(groupWrites(nyFil));
  }
  GemSomVindue() = vindue;
  umask(oldMask);
}

}  // namespace
