// kvdemo FOLDER: makes the demo data folder (FOLDER/2009) with a few customers, each made by the
// main window's own new-customer and save routines, as a user would: master data entered,
// amounts entered, saved under a customer number. An existing folder is left alone, and so is a
// data folder the user's settings name.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/registry.h"
#include "data/ejendom.h"
#include "data/gemkunde.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/kommunedata.h"
#include "data/kommunenr.h"
#include "kit/widgets/application.h"
#include "platform/folders.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

namespace {

struct TDemoPerson {
  const char* Cpr;
  const char* Navn;
  double Loen;  // wage income of the year
};

struct TDemoKunde {
  const char* KundeNr;
  uint8_t Civilstand;  // 1 married, 2 single
  TDemoPerson Person[2];
  const char* Adresse;
  int32_t PostNr;
  const char* By;
  int16_t KommuneNr;
  double Ejendomsvaerdi;  // a house the couple owns half each since 2005; 0: no property
};

const TDemoKunde cKunder[] = {
    {"10001", 2, {{"1204851234", "Mette Sørensen", 385000}, {"", "", 0}}, "Vestergade 12, 2. tv.", 8000,
     "Aarhus C", 751, 0},
    {"10002", 1, {{"0307701235", "Lars Jensen", 462000}, {"1911721236", "Anne Jensen", 398500}},
     "Solsikkevej 7", 5000, "Odense C", 461, 0},
    {"10003", 2, {{"2502631237", "Peter Nielsen", 521000}, {"", "", 0}}, "Egebakken 3", 2100,
     "København Ø", 101, 0},
    {"10004", 1, {{"1408661238", "Jens Kristensen", 445000}, {"0203681239", "Hanne Kristensen", 376000}},
     "Birkevænget 21", 7100, "Vejle", 630, 2450000},
};

void FillStamdata(const TDemoKunde& k, TStamdataRec& r) {
  r.CivilSt = k.Civilstand;
  r.SammeAdresse = 1;
  r.CprNr1 = StrToCpr(k.Person[0].Cpr);
  r.Navn1.Set(k.Person[0].Navn);
  if (k.Civilstand != 2) {
    r.CprNr2 = StrToCpr(k.Person[1].Cpr);
    r.Navn2.Set(k.Person[1].Navn);
  }
  for (int p = 0; p < 2; ++p) {
    r.Adresse[p][0].Set(k.Adresse);
    r.PostNr[p] = k.PostNr;
    r.ByNavn[p].Set(k.By);
    uint16_t nr = 0;
    std::string navn;
    double kom = 0, kirke = 0, amt = 0;
    GetKommuneSatser(static_cast<uint16_t>(k.KommuneNr), nr, navn, kom, kirke, amt);
    r.KommuneNr[p] = static_cast<int16_t>(nr);
    r.KommuneIndex[p] = KommuneNrToIndex(static_cast<int16_t>(nr));
    r.KommuneNavn[p].Set(navn);
    r.Satser[p].KommunePct = kom;
    r.Satser[p].KirkePct = kirke;
    r.Satser[p].AmtPct = 0;
  }
}

// The couple's one-family house in Denmark, owned half each from 1 June 2005, with the same
// value at all three valuation dates: 1 % property value tax, 12 250 each.
void AddEjendom(const TDemoKunde& k, TKundeSession& s) {
  const int n = AddEjendom(s, std::make_unique<TSSpcEjdObj>());
  TEjendomRec e;
  GetEjendomRecord(s, n, e);
  e.Art = 2;
  e.IDanmark = 1;
  e.Adresse[0].Set(k.Adresse);
  e.KommuneNr = k.KommuneNr;
  e.Andel[0] = e.Andel[1] = 50;
  e.OvertagetDato = EncodeDateNum(1, 6, 2005);
  e.Vaerdi2001 = e.Vaerdi2002 = e.VaerdiOktober = k.Ejendomsvaerdi;
  for (int i = 0; i < 3; ++i) e.HeleVaerdi[i] = k.Ejendomsvaerdi;
  e.AntalVaerdier = 1;
  e.BrugFastfrosset = e.StemmerMedRegister = 1;
  e.BrugBegraensning = 0;  // last year's tax is not entered, so no limitation by it
  TakeEjendomStamdata(e, s.StamData().Rec, s.BerParam());
  PutEjendomRecord(s, n, e);
}

const char* const cBrug = "brug: kvdemo MAPPE\n       kvdemo --help\n";

void Hjaelp() {
  std::printf("%s\n", cBrug);
  std::printf(
      "Laver demodatamappen MAPPE/2009 med fire kunder, 10001 til 10004, hver lavet med\n"
      "skattemodulets egne rutiner til ny kunde og gem. En MAPPE/2009, der findes i forvejen,\n"
      "røres ikke. En MAPPE, hvis navn begynder med \"-\", skrives som ./-navn.\n"
      "\n"
      "Indstillingerne: nævner de ingen datasti (DataSti) og arkivsti (ArkivSti), sættes de til\n"
      "MAPPE og MAPPE/Arkiv, så programmerne finder demokunderne, og kvdemo siger det; de ændres\n"
      "under \"System\" -> \"Stihenvisninger\" i skattemodulet. Nævner de en datasti eller\n"
      "arkivsti, røres de ikke: demoen får sine egne indstillinger i MAPPE/registry og\n"
      "MAPPE/windows, og skattemodulet åbnes på demokunderne med\n"
      "  KV_REGISTRY_DIR=MAPPE/registry KV_WINDOWS_DIR=MAPPE/windows Kvskat09 /O=DEM /K=MAPPE/2009/10002.9D1\n"
      "som make run gør.\n"
      "\n"
      "Afslutningskoder: 0 færdig, eller MAPPE/2009 fandtes; 1 fejl; 2 forkert kald.\n");
}

std::string Indstilling(const char* navn) {
  return ReadStrSetting(0, "", 0, "DataPlaceringer", navn, "", "", "", false, "");
}

int Koer(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]) / "2009";
  if (fs::exists(folder)) return 0;
  const fs::path demo = folder.parent_path().lexically_normal();
  // The programs started on these settings find their customers where the demo put them, not in
  // the program folder's default data folder; a data placement of the user's own stays, and the
  // demo keeps settings of its own beside its customers.
  const std::string dataSti = demo.string(), arkivSti = dataSti + "/Arkiv";
  const std::string brugerData = Indstilling("DataSti"), brugerArkiv = Indstilling("ArkivSti");
  const bool egne = (!brugerData.empty() && brugerData != dataSti) || (!brugerArkiv.empty() && brugerArkiv != arkivSti);
  if (egne) {
    setenv("KV_REGISTRY_DIR", (demo / "registry").c_str(), 1);
    setenv("KV_WINDOWS_DIR", (demo / "windows").c_str(), 1);
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TQApplication app(argc, argv);
  auto prompt = std::make_shared<TUnattendedPrompt>();
  SetPrompt(prompt);
  const bool sat = Indstilling("DataSti") != dataSti || Indstilling("ArkivSti") != arkivSti;
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "DataSti", true, "", "", "", dataSti, warned, ok);
  WriteStrSetting(true, 0, "", 0, "DataPlaceringer", "ArkivSti", true, "", "", "", arkivSti, warned, ok);
  if (!CheckInstallationNow(2009)) {
    for (const std::string& l : prompt->Log) std::fprintf(stderr, "kvdemo: %s\n", l.c_str());
    return 1;
  }
  if (!PlatformForceFolders(folder.string())) {
    std::fprintf(stderr, "kvdemo: Mappen %s kan ikke oprettes: %s\n", folder.c_str(), std::strerror(errno));
    return 1;
  }

  TVinduesFabrikker& f = VinduesFabrikker();
  auto fejl = [&] {
    for (const std::string& l : prompt->Log) std::fprintf(stderr, "kvdemo: %s\n", l.c_str());
    return 1;
  };
  std::unique_ptr<TMainForm> form;
  try {
    form.reset(CreateForm<TMainForm>(nullptr, std::vector<std::string>{"/O=DEM", "/0"}));
  } catch (const EStartAfbrudt&) {
    return fejl();
  }
  form->Shell.OperatorInitialer = "DEM";
  if (!form->WaitForLinkData()) return fejl();
  // The demo's returns are final computations, and so are the customers made beside them: neither
  // the start nor a customer's load offers to change an advance one.
  SetBeregningstype(1);
  for (const TDemoKunde& k : cKunder) {
    f.StamData = [&k](TStamdataRec& rec, bool& changed) {
      FillStamdata(k, rec);
      changed = true;
      return true;
    };
    f.GemKundeFil = [&](const std::string&, const std::string&, const std::string&) {
      return (folder / (std::string(k.KundeNr) + ".9D1")).string();
    };
    // Under the customer list the number is asked instead of a file.
    f.NytKundeNr = [&k](const std::string&, const std::string&) { return std::string(k.KundeNr) + ".9D1"; };
    form->miNewClick();
    TKundeSession& s = form->Session;
    for (int p = 1; p <= (k.Civilstand == 2 ? 1 : 2); ++p) {
      TFeltCelle& c = s.Kunde().RecInd.Belob("1201");
      c.SetBel(p, 1, k.Person[p - 1].Loen);
      RecalcFeltCelle(s, c, 1201, 1, p);
    }
    if (k.Ejendomsvaerdi > 0) AddEjendom(k, s);
    form->SetDataChanged(true);
    if (!form->SaveKunde()) return fejl();
    std::printf("kvdemo: %s\n", (folder / (std::string(k.KundeNr) + ".9D1")).c_str());
  }
  f.StamData = nullptr;
  f.GemKundeFil = nullptr;
  f.NytKundeNr = nullptr;
  form->SetDataChanged(false);
  // A menu entry would lie in the demo folder, where no desktop looks: the demo does not ask.
  WriteBoolSetting(true, 0, "", 1, "ProgramInfo", "AskForShortCutCreation", true, "", "", "", false,
                   warned, ok);
  if (egne)
    std::printf("kvdemo: Dine indstillinger er ikke ændret (datasti %s). Demoens indstillinger ligger i %s og %s; "
                "skattemodulet åbnes på demokunderne med\n  KV_REGISTRY_DIR=%s KV_WINDOWS_DIR=%s Kvskat09 /O=DEM /K=%s\n",
                (brugerData.empty() ? brugerArkiv : brugerData).c_str(), (demo / "registry").c_str(),
                (demo / "windows").c_str(), (demo / "registry").c_str(), (demo / "windows").c_str(),
                (folder / "10002.9D1").c_str());
  else if (sat)
    std::printf("kvdemo: Datastien (DataSti) er sat til %s og arkivstien (ArkivSti) til %s i indstillingerne i %s; "
                "de ændres under \"System\" -> \"Stihenvisninger\" i skattemodulet.\n",
                dataSti.c_str(), arkivSti.c_str(), PlatformRegistryFolder().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    Hjaelp();
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    if (argc == 2) std::fprintf(stderr, "kvdemo: ukendt tilvalg: %s\n", argv[1]);
    std::fprintf(stderr, "%s", cBrug);
    return 2;
  }
  try {
    return Koer(argc, argv);
  } catch (const ERegistryException& e) {
    // The settings store may not be writable (a folder of another user, a full disk).
    std::fprintf(stderr, "kvdemo: %s Indstillingerne ligger i %s.\n", e.what(), PlatformRegistryFolder().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kvdemo: %s\n", e.what());
  }
  return 1;
}
