// The export of master data and computed taxes after a computation.
#include "taxmodule/exchange/eksportdata.h"

#include <cerrno>
#include <iterator>
#include <string_view>

#include "base/cp1252.h"
#include "base/inifiles.h"
#include "base/unaligned.h"
#include "base/numdate.h"
#include "base/progpaths.h"
#include "base/prompt.h"
#include "base/sysmulti.h"
#include "base/tpstring.h"
#include "data/kundesession.h"
#include "data/stamdata.h"
#include "data/zedikunde.h"
#include "platform/atomicfile.h"
#include "taxcalc/driver/personresultat.h"

namespace {

const char* const cSektion = "AutoExport";

// The person's figures in the order of the file. The two health-contribution tax values carry
// the bottom-tax values, as the programs that read the file expect.
struct TZediFelt {
  const char* Navn;
  double PersonResultat::*Felt;
};

const TZediFelt cZediFelter[] = {
    {"Bundskat", &PersonResultat::Bundskat},
    {"Mellemskat", &PersonResultat::Mellemskat},
    {"Topskat", &PersonResultat::Topskat},
    {"Sundskat", &PersonResultat::Sundskat},
    {"KommZedi", &PersonResultat::KommZedi},
    {"KirkeZedi", &PersonResultat::KirkeZedi},
    {"UdbZediHighIAlt", &PersonResultat::UdbZediHighIAlt},
    {"Zazi", &PersonResultat::Zazi},
    {"BetaltZedi", &PersonResultat::BetaltZedi},
    {"Rest", &PersonResultat::Rest},
    {"PctTill", &PersonResultat::PctTill},
    {"Netto", &PersonResultat::Netto},
    {"BundZediFoerPF", &PersonResultat::BundZediFoerPF},
    {"MellZediFoerPF", &PersonResultat::MellZediFoerPF},
    {"TopZediFoerPF", &PersonResultat::TopZediFoerPF},
    {"SundZediFoerPF", &PersonResultat::SundZediFoerPF},
    {"KomZediFoerPF", &PersonResultat::KomZediFoerPF},
    {"KirkeZediFoerPF", &PersonResultat::KirkeZediFoerPF},
    {"UdbZediHighFoerPF", &PersonResultat::UdbZediHighFoerPF},
    {"UdbZediLowIAlt", &PersonResultat::UdbZediLowIAlt},
    {"CFCZedi", &PersonResultat::CFCZedi},
    {"SkraaNedslagFoerPF", &PersonResultat::SkraaNedslagFoerPF},
    {"ZediVrdStatBundEgetR", &PersonResultat::ZediVrdStatBundEgetR},
    {"ZediVrdStatSundEgetR", &PersonResultat::ZediVrdStatBundEgetR},
    {"ZediVrdKommEgetR", &PersonResultat::ZediVrdKommEgetR},
    {"ZediVrdStatBundAegteR", &PersonResultat::ZediVrdStatBundAegteR},
    {"ZediVrdStatSundAegteR", &PersonResultat::ZediVrdStatBundAegteR},
    {"ZediVrdKommAegteR", &PersonResultat::ZediVrdKommAegteR},
    {"UdbZediModrUdl", &PersonResultat::UdbZediModrUdl},
    {"VsoZedi", &PersonResultat::VsoZedi},
    {"KAOZedi", &PersonResultat::KAOZedi},
    {"IndkUdlZediE", &PersonResultat::IndkUdlZediE},
    {"IndkUdlZediH", &PersonResultat::IndkUdlZediH},
    {"UdlVSOZedi", &PersonResultat::UdlVSOZedi},
    {"UdlKAOZedi", &PersonResultat::UdlKAOZedi},
    {"UdlLempVSOZedi", &PersonResultat::UdlLempVSOZedi},
    {"UdlLempKAOZedi", &PersonResultat::UdlLempKAOZedi},
    {"UdlLempInd", &PersonResultat::UdlLempInd},
    {"EndeligZediUdbytte", &PersonResultat::EndeligZediUdbytte},
    {"EndeligZediRente", &PersonResultat::EndeligZediRente},
    {"EjenZedi", &PersonResultat::EjenZedi},
    {"Forskerskat1", &PersonResultat::Forskerskat1},
    {"Forskerskat2", &PersonResultat::Forskerskat2},
    {"BruttoZediSm", &PersonResultat::BruttoZediSm},
    {"BruttoZediSmBet", &PersonResultat::BruttoZediSmBet},
    {"BruttoZediSmRest", &PersonResultat::BruttoZediSmRest},
};
static_assert(std::size(cZediFelter) == 46);

// The length of the UTF-8 character that starts with Lead.
std::size_t Utf8Laengde(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string BoolToTrueFalse(bool value) { return value ? "true" : "false"; }

std::string EksportBeloebTekst(double beloeb) { return RemoveDots(FormatAmount(0, 0, true, beloeb)); }

std::string EksportPctTekst(double pct) {
  std::string s = FormatAmount(0, 2, false, pct);
  for (char& c : s)
    if (c == ',') c = '.';
  return s;
}

eksportDataClass::eksportDataClass(TKundeSession& session, const std::string& folder,
                                   const std::string& kundeFilNavn, bool afhVirksomhedsmodul,
                                   bool afhRegnskabsmodul)
    : Session(session), FilNavn(GetEksportFilNavn(folder, kundeFilNavn)),
      Separator(GetEksportSeparator()), AfhVirksomhedsmodul(afhVirksomhedsmodul),
      AfhRegnskabsmodul(afhRegnskabsmodul) {}

bool eksportDataClass::IsAutoExportOn() { return TIniFile(KvIniFile()).ReadBool(cSektion, "ExportZedi", false); }

std::string eksportDataClass::GetEksportSeparator() {
  const std::string s = TIniFile(KvIniFile()).ReadString(cSektion, "SeparatorTegn", ",");
  if (s.empty()) return ",";
  return s.substr(0, Utf8Laengde(static_cast<unsigned char>(s[0])));
}

std::string eksportDataClass::GetEksportFilNavn(const std::string& folder, const std::string& kundeFilNavn) {
  return AddBackSlash(folder) + KundeSideFilNavn(kundeFilNavn, "9r");
}

void eksportDataClass::Eksporter() {
  if (!IsAutoExportOn()) return;
  if (AfhRegnskabsmodul) {
    ShowInfo("Eksport af data til den kommaseparerede fil kan ikke foretages\r\nnår regnskabsmodulet er aktivt.");
    return;
  }
  WriteEksportFil();
}

void eksportDataClass::WriteEksportFil() {
  Tekst.clear();
  WriteStamdata();
  WritePerson(1);
  const TBerParamRec& k = Session.BerParam();
  if (k.Gift || k.Samboende) WritePerson(2);
  // The file whole or not at all: a reader never sees half an export.
  int err = 0;
  if (AtomicWriteFile(FilNavn, Utf8ToCp1252(Tekst), &err)) return;
  if (err == 0) err = EIO;
  // The cause as a clause after the caller's "kunne ikke skrives: "; a link planted at the name
  // in a shared data folder is refused with the customer file's link text.
  throw EInOutError(err, err == ELOOP ? LinkRefusedText(FilNavn) : err == EINVAL ? NotRegularFileText(FilNavn)
                                                                                  : WriteErrorCause(err));
}

void eksportDataClass::WriteStamdata() {
  const TStamdataRec& s = Session.StamData().Rec;
  const bool doed = s.DodPerson > 1;
  WriteInteger("CivilSt", s.CivilSt);
  WriteBool("FSamlevAegte", s.FSamlevAegte != 0);
  WriteBool("FNyGift", s.FNyGift != 0);
  WriteInteger("DodPerson", s.DodPerson);
  if (doed) WriteInteger("DodSkifte", s.DodSkifte);
  if (doed && s.CivilSt == 1) WriteInteger("DodSamliv", s.DodSamliv);
  if (doed) WriteBool("DodGift", s.DodGift != 0);
  WriteDato("RegnskPerFra", s.RegnskPerFra);
  WriteDato("RegnskPerTil", s.RegnskPerTil);
  if (doed && s.DodSkifte == 1) WriteInteger("SkiftetBoArt", s.SkiftetBoArt);
  WriteBool("FBegrSkpl", s.FBegrSkpl != 0);
}

void eksportDataClass::WritePerson(int n) {
  WritePersonStamdata(n);
  WritePersonZedi(n);
}

void eksportDataClass::WritePersonStamdata(int n) {
  const TStamdataRec& s = Session.StamData().Rec;
  const int i = n - 1;
  const std::string nr = std::to_string(n);
  Tekst += "\r\n";
  WriteLinje("CprNr" + nr, CprToStr(n == 1 ? s.CprNr1 : s.CprNr2));
  WriteLinje("Navn" + nr, "\"" + (n == 1 ? s.Navn1 : s.Navn2).Get() + "\"");
  WriteBool("Medlem" + nr, s.Medlem[i] != 0);
  WriteDato("IndUdMeldtDato" + nr, s.IndUdMeldtDato[i]);
  WritePct("KommunePct" + nr, s.Satser[i].KommunePct);
  WritePct("KirkePct" + nr, s.Satser[i].KirkePct);
  WriteDato("SkplStart" + nr, s.SkplStart[i]);
  WriteDato("SkplSlut" + nr, s.SkplSlut[i]);
  WriteBool("Pgf48E" + nr, s.Pgf48E[i] != 0);
  WriteBool("FEftLonForPens" + nr, s.FEftLonForPens[i] != 0);
  WriteInteger("FEfterLevTilEP" + nr, s.FEfterLevTilEP[i]);
  const bool doed = s.DodPerson == 4 || s.DodPerson == (n == 1 ? 2 : 3);
  if (doed) WriteDato("DoedDato" + nr, s.DoedDato[i]);
  if (doed && s.DodSkifte == 1 && s.SkiftetBoArt == 1) WriteDato("SkaeringsDato" + nr, s.SkaeringsDato[i]);
}

void eksportDataClass::WritePersonZedi(int n) {
  const TResultatRecords* r = Session.ResultatRecords();
  KV_REQUIRE(r != nullptr, "the export needs a computed customer");
  const PersonResultat& p = r->BResult[n];
  Tekst += "\r\n";
  WriteInteger("Person", n);
  for (const TZediFelt& f : cZediFelter) WriteBeloeb(f.Navn, MemberByCopy(p, f.Felt));
}

void eksportDataClass::WriteLinje(const std::string& navn, const std::string& vaerdi) {
  Tekst += navn + Separator + " " + vaerdi + "\r\n";
}

void eksportDataClass::WriteBool(const std::string& navn, bool vaerdi) { WriteLinje(navn, BoolToTrueFalse(vaerdi)); }

void eksportDataClass::WriteInteger(const std::string& navn, int64_t vaerdi) {
  WriteLinje(navn, std::to_string(vaerdi));
}

void eksportDataClass::WriteDato(const std::string& navn, uint32_t datoNr) {
  const uint16_t d = datoNr > 0xFFFF ? NoDateNum : static_cast<uint16_t>(datoNr);
  WriteLinje(navn, DateNumToStr(d, ".", true));
}

void eksportDataClass::WriteBeloeb(const std::string& navn, double beloeb) {
  WriteLinje(navn, EksportBeloebTekst(beloeb));
}

void eksportDataClass::WritePct(const std::string& navn, double pct) { WriteLinje(navn, EksportPctTekst(pct)); }
