// The submission file of one person for the outside submission client.
#include "taxmodule/exchange/indberetning.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/registry.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "data/helaar.h"
#include "data/kundesession.h"
#include "data/virkregnskopl.h"
#include "data/zedikunde.h"
#include "kit/windows/upopup.h"
#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/exchange/eksportdata.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/shell/modullink.h"
#include "taxmodule/shell/sdimain.h"
#include "taxmodule/vinduer.h"

namespace {

constexpr const char* cSeparator = ",";
constexpr const char* cToBlanke = "  ";
constexpr const char* cTreBlanke = "   ";

// A box, its field and the four-digit field whose whole-year amount it carries.
struct TBoksFelt {
  const char* Boks;
  const char* Felt;
  const char* Kilde;
};

// The amount lines before the computed box 63 and after it up to box 70.
const TBoksFelt cBeloebFoer509[] = {
    {"11", "202", "0202"}, {"12", "210", "0210"}, {"13", "260", "0260"}, {cToBlanke, "258", "0258"},
    {cToBlanke, "259", "0259"}, {"14", "243", "0243"}, {cToBlanke, "568", "0568"}, {cToBlanke, "569", "0569"},
    {"15", "207", "0207"}, {"16", "204", "5304"}, {"17", "229", "0229"}, {"18", "256", "0256"},
    {"19", "212", "0212"}, {"20", "250", "0250"}, {cToBlanke, "253", "0253"}, {"21", "416", "0416"},
    {"22", "433", "0433"}, {"23", "477", "0477"}, {"27", "426", "0426"}, {"29", "425", "0425"},
    {"31", "233", "0233"}, {"33", "249", "0249"}, {"34", "247", "0247"}, {"35", "217", "0217"},
    {"36", "254", "0254"}, {"37", "218", "0218"}, {"38", "239", "0239"}, {"39", "214", "0214"},
    {"41", "483", "0483"}, {"42", "481", "0481"}, {"43", "489", "0489"}, {"44", "485", "0485"},
    {"51", "417", "0417"}, {"52", "439", "0439"}, {"53", "449", "0449"}, {"54", "419", "0419"},
    {"56", "411", "0411"}, {"57", "472", "0472"}, {"61", "501", "0501"}, {"62", "505", "0505"},
};
const TBoksFelt cBeloebFoer490[] = {
    {"64", "310", "0310"}, {"65", "316", "0316"}, {"66", "502", "0502"}, {"67", "312", "0312"}};
const TBoksFelt cUdland[] = {{"91", "261", "0261"}, {cToBlanke, "266", "0266"}, {cToBlanke, cTreBlanke, "7266"},
                             {"92", "917", "0917"}, {"93", "918", "0918"}};
// Box 125 and boxes 141 and 147 are answers; their places are marked by an empty source.
const TBoksFelt cEfter112[] = {
    {cTreBlanke, "874", "0874"}, {"113", "473", "0473"}, {"114", "237", "0237"}, {"115", "246", "0246"},
    {"116", "213", "0213"}, {"117", "488", "0488"}, {"118", "438", "0438"}, {"125", "155", ""},
    {"132", "531", "0531"}, {"133", "331", "0331"}, {"134", "235", "0235"}, {"135", "593", "0593"},
    {"136", "605", "0605"}, {"137", "215", "0215"}, {"138", "931", "0931"}, {"139", "825", "0825"},
    {"141", "184", ""}, {"142", "440", "0440"}, {"143", "445", "0445"}, {"144", "230", "1230"},
    {"147", "184", ""}, {"148", "432", "0432"}, {cTreBlanke, "431", "0431"}, {"149", "434", "0434"},
    {"150", "280", "0280"}, {"151", "275", "0275"}, {"152", "895", "0895"}, {"162", "835", "0835"},
};
const char* const cSoemand[] = {"0717", "0741", "0743", "0720", "0272", "0267",
                                "0506", "0508", "0274", "0450", "0453", "0519"};
const TBoksFelt cKunstnere[] = {{"156", "424", "0424"}, {"157", "220", "0220"}, {"158", "422", "0422"},
                                {"159", "208", "0208"}};
// Loss lines: box, text field, amount field.
const TBoksFelt cTab[] = {{"90-1 ", "9003", "9000"}, {"90-2 ", "9013", "9010"}, {"90-3 ", "9023", "9020"}};

// Places in the business-accounts record (see kVirkByteFelter and kVirkBelobFelter).
enum : int {
  cVirk603 = 0, cVirk604 = 1, cVirk607 = 4, cVirk608 = 5, cVirk676Flag = 11, cVirk697 = 15, cVirk609 = 16,
  cVirk612 = 18
};
// Boxes 320 to 335 and 351 to 359: field and amount place.
const std::pair<const char*, int> cVirkBeloeb320[] = {
    {"641", 0}, {"643", 1}, {"645", 2}, {"647", 3}, {"648", 4}, {"652", 5}, {"654", 6}, {"660", 7},
    {"662", 8}, {"631", 9}, {"633", 10}, {"634", 11}, {"635", 12}, {"666", 13}, {"667", 14}, {"669", 21}};
constexpr int cVirkBeloeb676 = 15;
const std::pair<const char*, int> cVirkBeloeb351[] = {{"680", 16}, {"681", 17}, {"683", 18},
                                                     {"688", 19}, {"689", 20}, {"690", 22},
                                                     {"684", 23}, {"685", 24}, {"686", 25}};

std::string Nr(int n) { return std::to_string(n); }

bool IngenVirkNummer(const std::string& t) {
  return t.empty() || t == "00000000" || t == "00-00-00-00" || t == "-  -  -";
}

std::string RemoveChar(std::string_view text, char c) {
  std::string s;
  for (char ch : text)
    if (ch != c) s += ch;
  return s;
}

template <class F>
void ForEachEjendom(TKundeSession& s, F&& f) {
  const TPrvdZediKundeObj& z = s.ZediKunde();
  if (!z.Ejendomme) return;
  for (int32_t i = 0; i < z.Ejendomme->GetCount(); ++i)
    if (const auto* linje = dynamic_cast<const TSSpcEjdObj*>(z.Ejendomme->GetItem(i))) f(EjendomFraLinje(*linje));
}

}  // namespace

TIndberetning::TIndberetning(TKundeSession& session, TKundeBeregning& beregning, std::function<bool()> beregn,
                             std::string kundeFilNavn, std::string brugerFolder)
    : S(session), Beregning(beregning), Beregn(std::move(beregn)), KundeFilNavn(std::move(kundeFilNavn)),
      BrugerFolder(std::move(brugerFolder)) {}

std::string TIndberetning::IndberetningFilNavn(uint8_t person, std::string_view kundeFilNavn) {
  // The whole serial number: with only its last character, serial 12 overwrote serial 2.
  return Nr(person) + "_" + KundeSideFilNavn(kundeFilNavn, "9S");
}

std::string TIndberetning::IndberetningFolder() const {
  return DropFinalBackslash(BrugerFolder) + "/TilZEDI";
}

bool TIndberetning::WriteIndberetningFil(uint8_t person, std::string& fileName) {
  KV_REQUIRE(person == 1 || person == 2, "the submission is for person 1 or 2");
  TNoticeScope notice("Selvangivelse - person " + Nr(person) + " - til ZEDI" + LeftStr(KundeFilNavn, 11));
  if (!Beregn()) return false;
  const std::string folder = IndberetningFolder();
  if (!PlatformForceFolders(folder)) throw Exception("Kan ikke oprette bibliotek: " + folder);
  const std::string name = folder + "/" + IndberetningFilNavn(person, KundeFilNavn);
  if (!WriteIndberetningFilIndhold(person, name)) return false;
  fileName = name;
  return true;
}

bool TIndberetning::WriteIndberetningFilIndhold(uint8_t person, const std::string& fileName) {
  Tekst.clear();
  const bool ok = CheckIndberetning(person);
  if (ok) {
    WriteIndberetningFelter(person);
    WriteIndberetningEjendomme(person);
  }
  // Whole or not at all, and readable by the owner alone: it holds CPR numbers and incomes.
  const std::string bytes = Utf8ToCp1252(Tekst);
  TAtomicFileWriter w;
  if (!w.Open(fileName) || ::chmod(w.TempPath().c_str(), S_IRUSR | S_IWUSR) != 0 ||
      !w.Write(bytes.data(), bytes.size()) || !w.Commit()) {
    const int err = w.Error() != 0 ? w.Error() : (errno != 0 ? errno : EIO);
    throw EInOutError(err, WriteFailedText(fileName, err));
  }
  return ok;
}

bool TIndberetning::CheckIndberetning(uint8_t p) {
  const TBerParamRec& bp = S.BerParam();
  const TStamdataRec& st = S.StamData().Rec;
  const TPrvdZediKundeObj& z = S.ZediKunde();
  const int andel = 3 - p;
  bool ok = true;
  auto afvis = [&](const char* aarsag) {
    WriteIndberetningLinje(cIndberetningAfvist, aarsag);
    ShowWarning(std::string(cIndberetningAfvist) + ". " + aarsag);
    ok = false;
  };
  auto nogen = [&](uint8_t person, std::initializer_list<const char*> felter) {
    for (const char* f : felter)
      if (Felt(person, f) != 0) return true;
    return false;
  };
  if (HasLagretVirkData(TDataKilde{S.Kunde(), S.Sum1(), bp, st, &z, {}}, p, false, false))
    afvis("Der er udenlandsk indkomst");
  if (bp.SkiftetBo && (bp.AfdoedPerson == p || bp.AfdoedPerson == 3)) afvis("Skiftet bo");
  if (bp.UskiftetBo) afvis("Uskiftet bo");
  if (bp.BegrSkattepligt) afvis("Begrænset skattepligt");
  if (CalcLiableDays(st, p) != 365) afvis("Delårsskattepligt");
  ForEachEjendom(S, [&](const TEjendomRec& e) {
    if (e.IDanmark == 0 && e.StemmerMedRegister == 0) afvis("Ejendom i udlandet");
  });
  bool soemand = false;
  for (const char* f : cSoemand) soemand = soemand || Felt(p, f) != 0;
  if (soemand) afvis("Sømandsindkomst");
  if (nogen(p, {"2892", "2893"}) || (bp.UskiftetBo && nogen(andel, {"2892", "2893"})) ||
      nogen(p, {"9000", "9010", "9020", "1017"}))
    afvis("Tab til fremførsel");
  if (nogen(p, {"0424", "0220", "0422", "0208"})) afvis("Udligningsordning for kunstnere");
  return ok;
}

void TIndberetning::WriteIndberetningFelter(uint8_t p) {
  const Summer& resultat = Beregning.GemtResultat(1, 1);
  const TStamdataRec& st = S.StamData().Rec;
  WriteIndberetningLinje("CprNr", GetPersonCprCifre(p));
  if (st.CivilSt == 1) WriteIndberetningLinje("CprNrAegte", GetPersonCprCifre(3 - p));

  for (const TBoksFelt& f : cBeloebFoer509) WriteIndberetningBeloeb(f.Boks, f.Felt, Felt(p, f.Kilde));
  WriteIndberetningBeloeb("63", "509", S.Sum1().Blok(92).GetBel(p, 1));
  for (const TBoksFelt& f : cBeloebFoer490) WriteIndberetningBeloeb(f.Boks, f.Felt, Felt(p, f.Kilde));
  WriteIndberetningBeloeb("70", "490", S.Sum1().Blok(145).GetBel(p, 1));
  const double aar = Felt(p, "1023");
  WriteIndberetningBeloeb("71", "131", aar);
  WriteIndberetningJaNej("71-1", cTreBlanke, aar == cIndkomstAar);
  WriteIndberetningJaNej("71-2", cTreBlanke, aar > 0 && aar < cIndkomstAar);

  if (HasUdlandBeloeb(TDataKilde{S.Kunde(), S.Sum1(), S.BerParam(), st, nullptr, {}}, p, 1))
    for (const TBoksFelt& f : cUdland) WriteIndberetningBeloeb(f.Boks, f.Felt, Felt(p, f.Kilde));

  WriteIndberetningBeloeb("111", "221", resultat[83][p]);
  WriteIndberetningBeloeb("112", "435", resultat[84][p]);

  for (const TBoksFelt& f : cEfter112) {
    const std::string boks = f.Boks;
    if (boks == "125") WriteIndberetningJaNej(f.Boks, f.Felt, ByteFelt(p, "0155") != 0);
    else if (boks == "141") WriteIndberetningJaNej(f.Boks, f.Felt, ByteFelt(p, "0184") == 2);
    else if (boks == "147") WriteIndberetningJaNej(f.Boks, f.Felt, ByteFelt(p, "0184") == 1);
    else WriteIndberetningBeloeb(f.Boks, f.Felt, Felt(p, f.Kilde));
  }

  const TPrvdZediKundeObj& z = S.ZediKunde();
  if (HasEjerandelForPerson(z, p, 0, 0)) {
    WriteIndberetningJaNej("166", "129", HasEjerandelForPerson(z, p, 0, 3));
    WriteIndberetningJaNej("167", "130", HasEjerandelForPerson(z, p, 0, 2));
  }

  TObjList& virk = z.GetVirkRegnskOplList();
  for (int32_t i = 0; i < virk.GetCount(); ++i) {
    auto* blok = dynamic_cast<TSSpcVirkRegnskOplObj*>(virk.GetItem(i));
    if (!blok) continue;
    TVirkRegnskOplRec rec;
    std::memset(&rec, 0, sizeof rec);
    blok->ObjToRecord(rec);
    if (HasRegnskabsoplysninger(p, rec)) WriteIndberetningVirkRegnskOpl(p, rec);
  }

  for (const char* f : cSoemand) WriteIndberetningBeloeb(cTreBlanke, f + 1, Felt(p, f));
  for (const TBoksFelt& t : cTab)
    WriteIndberetningBeloebLinje(t.Boks + TrimBlanks(S.Kunde().RecInd.Tekst(t.Felt).Value[p - 1].Get()) + cSeparator,
                                 Felt(p, t.Kilde));
  WriteIndberetningBeloeb("88", "884", Felt(p, "1017"));
  for (const TBoksFelt& f : cKunstnere) WriteIndberetningBeloeb(f.Boks, f.Felt, Felt(p, f.Kilde));
}

void TIndberetning::WriteIndberetningVirkRegnskOpl(uint8_t p, const TVirkRegnskOplRec& rec) {
  const int i = p - 1;
  auto flag = [&](int plads) { return rec.ByteFelter[plads].Value[i]; };
  const std::string nummer = TrimBlanks((p == 1 ? rec.CVR : rec.SE).Get());
  WriteIndberetningLinje("300,602", IngenVirkNummer(nummer) ? GetPersonCprCifre(p) : RemoveChar(nummer, '-'));
  WriteIndberetningJaNej("301", "603", flag(cVirk603) != 0);
  if (flag(cVirk603) != 0)
    for (int k = 0; k < 3; ++k) WriteIndberetningJaNej("302-" + Nr(k + 1), "604-" + Nr(k + 1), flag(cVirk604 + k) != 0);
  const bool ja607 = flag(cVirk607) == 2;
  WriteIndberetningJaNej("303", "607", ja607);
  if (ja607) {
    for (int k = 0; k < 4; ++k) WriteIndberetningJaNej("304-" + Nr(k + 1), "608-" + Nr(k + 1), flag(cVirk608 + k) != 0);
    for (int k = 0; k < 2; ++k) WriteIndberetningJaNej("305-" + Nr(k + 1), "609-" + Nr(k + 1), flag(cVirk609 + k) != 0);
    for (int k = 0; k < 3; ++k) WriteIndberetningJaNej("306-" + Nr(k + 1), "612-" + Nr(k + 1), flag(cVirk612 + k) != 0);
  }
  int boks = 320;
  for (const auto& [felt, plads] : cVirkBeloeb320) WriteIndberetningBeloeb(Nr(boks++), felt, rec.BelobFelter[plads].GetBel(p, 1));
  const double b676 = rec.BelobFelter[cVirkBeloeb676].GetBel(p, 1);
  WriteIndberetningBeloeb("350", "676", b676);
  if (b676 > 0)
    for (int k = 0; k < 4; ++k)
      WriteIndberetningJaNej("350-" + Nr(k + 1), "676-" + Nr(k + 1), flag(cVirk676Flag + k) != 0);
  boks = 351;
  for (const auto& [felt, plads] : cVirkBeloeb351) WriteIndberetningBeloeb(Nr(boks++), felt, rec.BelobFelter[plads].GetBel(p, 1));
  WriteIndberetningValg("380", "697", flag(cVirk697));
}

void TIndberetning::WriteIndberetningEjendomme(uint8_t p) {
  // Properties abroad never get here: every unregistered one refuses the submission, and a
  // registered one is not written.
  ForEachEjendom(S, [&](const TEjendomRec& e) {
    if (e.IDanmark != 0 && e.StemmerMedRegister == 0 && e.Andel[p - 1] > 0) WriteIndberetningEjendom(p, e);
  });
}

void TIndberetning::WriteIndberetningEjendom(uint8_t p, const TEjendomRec& e) {
  std::string adresse;
  for (int i = 0; i < 4; ++i) {
    const std::string linje = e.Adresse[i].Get();
    if (linje.empty()) continue;
    if (i > 0) adresse += ", ";
    adresse += linje;
  }
  WriteIndberetningLinje("Adresse", adresse);
  const int16_t kommune = e.KommuneNr;
  WriteIndberetningLinje("171,711", (kommune != 0 ? Nr(kommune) : std::string()) + LeftPadCh(e.EjendomsNr.Get(), '0', 7));
  WriteIndberetningBeloeb("172", "616", e.VaerdiOktober);
  WriteIndberetningBeloeb("173", "615", e.Vaerdi2002);
  WriteIndberetningBeloeb("175", "614", e.Vaerdi2001);
  WriteIndberetningBeloeb("177", "735", e.Andel[p - 1]);
  WriteIndberetningJaNej("179", "712", e.FoerJuli1998 != 0);
  const uint16_t overtaget = e.OvertagetDato, indflyt = e.IndflytDato;
  if (e.KoebtIAar != 0) {
    WriteIndberetningDato("181", "732", overtaget);
    if (indflyt != 0 && indflyt != overtaget) WriteIndberetningDato("183", "766", indflyt);
    WriteIndberetningJaNej("185", "772", indflyt != 0 && indflyt > S.StamData().Rec.RegnskPerTil);
  }
  const uint16_t afstaaet = e.AfstaaetDato, fraflyt = e.FraflytDato;
  if (e.SolgtIAar != 0) {
    WriteIndberetningDato("187", "733", afstaaet);
    if (fraflyt != 0 && fraflyt != afstaaet) WriteIndberetningDato("189", "767", fraflyt);
  }
  if (e.Art == 3) {
    WriteIndberetningBeloeb("190", "626", e.HeleVaerdi[2]);
    WriteIndberetningBeloeb("191", "622", e.HeleVaerdi[1]);
    WriteIndberetningBeloeb("193", "621", e.HeleVaerdi[0]);
  }
  WriteIndberetningBeloeb("195", "768", e.DageUbeboelig);
  WriteIndberetningBeloeb("197", "736", e.DageUdlejDel);
  WriteIndberetningBeloeb("199", "737", e.UdlejetDelPct);
  WriteIndberetningBeloeb("201", "739", e.DageUdlejHel);
  WriteIndberetningBeloeb("203", "744", e.ErhvervPct);
  WriteIndberetningBeloeb("205", "746", e.DageErhverv);
  WriteIndberetningBeloeb("207", "747", e.DageErhvUdlejFlereAar);
}

void TIndberetning::WriteIndberetningLinje(const std::string& key, const std::string& value) {
  Tekst += key + cSeparator + " " + value + "\r\n";
}

void TIndberetning::WriteIndberetningBeloebLinje(const std::string& key, double beloeb) {
  WriteIndberetningLinje(key, EksportBeloebTekst(beloeb));
}

void TIndberetning::WriteIndberetningBeloeb(const std::string& box, const std::string& felt, double beloeb) {
  WriteIndberetningBeloebLinje(box + cSeparator + felt, beloeb);
}

void TIndberetning::WriteIndberetningJaNej(const std::string& box, const std::string& felt, bool flag) {
  WriteIndberetningLinje(box + cSeparator + felt, BoolToTrueFalse(flag));
}

void TIndberetning::WriteIndberetningValg(const std::string& box, const std::string& felt, uint8_t svar) {
  if (svar > 2) return;
  WriteIndberetningLinje(box + cSeparator + felt, svar == 0 ? "" : BoolToTrueFalse(svar == 2));
}

void TIndberetning::WriteIndberetningDato(const std::string& box, const std::string& felt, uint16_t datoNr) {
  WriteIndberetningLinje(box + cSeparator + felt, DateNumToStr(datoNr, ".", true));
}

std::string TIndberetning::GetPersonCprCifre(uint8_t person) const {
  const TStamdataRec& st = S.StamData().Rec;
  return CprToStr(person == 1 ? st.CprNr1 : st.CprNr2);
}

double TIndberetning::Felt(uint8_t person, const char* nr) const {
  return S.Kunde().RecInd.Belob(nr).GetBel(person, 1);
}

uint8_t TIndberetning::ByteFelt(uint8_t person, const char* nr) const {
  return S.Kunde().RecInd.Bytes(nr).Value[person - 1];
}

// ---- The main window's side ----

bool TMainForm::RunIndberetningKlient(const std::string& file) {
  // The client's installation names its folder machine-wide; a user's own setting serves where
  // none is.
  std::string folder;
  for (TRegHive hive : {TRegHive::LocalMachine, TRegHive::CurrentUser}) {
    TRegistry reg(hive);
    if (reg.OpenKeyReadOnly(GetSettingsRegKey(1, "", ""))) folder = reg.ReadString("LC_PATH");
    if (!TrimBlanks(folder).empty()) break;
  }
  const std::string gemt = "\r\n\r\nIndberetningsfilen er gemt: " + file;
  if (TrimBlanks(folder).empty()) {
    ShowError("Der er ikke angivet en mappe til indberetningsprogrammet (LC_PATH)." + gemt);
    return false;
  }
  // The file's path is the one argument: no shell reads it.
  const std::string exe = ModulSti(folder, "lc.exe");
  int code = 0;
  if (!RunModuleAndWait({exe, file}, false, &code)) {
    ShowError("Indberetningsprogrammet " + exe + " kan ikke startes." + gemt);
    return false;
  }
  if (code != 0) {
    ShowError("Indberetningsprogrammet " + exe + " sluttede med fejlkode " + std::to_string(code) + "." + gemt);
    return false;
  }
  return true;
}

namespace {
void Indberet(TMainForm& m, int person) {
  if (!m.KundeOk) return;
  try {
    TIndberetning ind(m.Session, m.Beregning, [&m] { return m.BeregnPtr(true); }, m.KundeFilIBrug(),
                      RunValues().HelpBaseFolder);
    std::string fil;
    if (ind.WriteIndberetningFil(static_cast<uint8_t>(person), fil)) m.RunIndberetningKlient(fil);
  } catch (const std::exception& e) {
    ShowError(std::string("Indberetningsfilen kunne ikke skrives: ") + e.what());
  }
}
}  // namespace

void RegisterIndberetning() { VinduesFabrikker().Indberet = Indberet; }
