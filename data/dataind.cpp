#include "data/dataind.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/clock.h"
#include "base/cp1252.h"
#include "base/floattekst.h"
#include "base/inifiles.h"
#include "base/konvlog.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/datkonto.h"

namespace {

constexpr int cSkemaStart = 2459, cSkemaLaengde = 536;
// The largest comma file and line that are read.
constexpr std::uintmax_t cMaksKommafil = 1024 * 1024;
constexpr std::size_t cMaksKommalinje = 4096;
// Error lines of one comma file that go into the log; the rest are only counted.
constexpr int cMaksFejlILog = 100;
constexpr int cHovedtalKilde = 81;
constexpr int cImportAndel = 3037;
constexpr int cVsoImportMaerke = 915;  // person 1's; person 2's is 5600 on
constexpr int cPerson2Forskydning = 5600;
static_assert(offsetof(TVirkRecord, SkemaBeloeb) == cSkemaStart);
static_assert(sizeof(TVirkRecord::SkemaBeloeb) == cSkemaLaengde);
static_assert(offsetof(TVirkRecord, HovedtalKilde) == cHovedtalKilde);
static_assert(offsetof(TVirkRecord, Reserve3037) == cImportAndel);

uint8_t* Bytes(TVirkRecord& r) { return reinterpret_cast<uint8_t*>(&r); }
const uint8_t* Bytes(const TVirkRecord& r) { return reinterpret_cast<const uint8_t*>(&r); }
uint8_t* Bytes(TVirkKundeRecord& r) { return reinterpret_cast<uint8_t*>(&r); }

double LaesBeloeb(const uint8_t* rec, int ofs) {
  double v;
  std::memcpy(&v, rec + ofs, sizeof v);
  return v;
}

void SkrivBeloeb(uint8_t* rec, int ofs, double v) { std::memcpy(rec + ofs, &v, sizeof v); }

std::string LaesTekst(const uint8_t* rec, int ofs, int laengde) {
  const int n = std::min<int>(rec[ofs], laengde);
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(rec + ofs + 1), static_cast<std::size_t>(n)));
}

void SkrivTekst(uint8_t* rec, int ofs, int laengde, const std::string& tekst) {
  // As a short string: the bytes behind the new length stay as they were.
  const std::string b = Utf8ToCp1252(Cp1252Truncate(tekst, static_cast<std::size_t>(laengde)));
  rec[ofs] = static_cast<uint8_t>(b.size());
  std::memcpy(rec + ofs + 1, b.data(), b.size());
}

// Whole numbers and numbers as the Danish settings write them: a decimal comma, no grouping.
bool TryHeltal(const std::string& text, int64_t& v) {
  const std::string s = TrimBlanks(text);
  std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  if (i == s.size() || s.size() - i > 18) return false;
  for (std::size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return false;
  v = std::stoll(s);
  return true;
}

bool TryFlydende(const std::string& text, double& v) {
  std::string s = TrimBlanks(text);
  std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
  int cifre = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++cifre;
  if (i < s.size() && s[i] == ',') {
    s[i++] = '.';
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++cifre;
  }
  if (cifre == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    int exp = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) ++exp;
    if (exp == 0) return false;
  }
  if (i != s.size()) return false;
  // A number read only in part is no number: the line is logged as an error.
  return TryPointNumber(s, v);
}

double Skaler(double v, uint8_t procent) { return std::round(v * procent / 100.0); }

std::string KontoTekst(int konto) { return std::to_string(konto); }

// The not-a-number line of the log: the text the log has always had, then how an amount is
// written in these files, which a user who typed "1.234,50" cannot guess.
std::string IkkeTalTekst(int konto, const std::string& vaerdi) {
  return "Fejl: Konto: " + KontoTekst(konto) + " \"" + vaerdi +
         "\" er ikke et gyldigt flydende tal (et beløb skrives med decimalkomma og uden tusindtalspunktummer, fx 1234,50)";
}

}  // namespace

void InitLoadVirk(TLoadVirk& v) { v = TLoadVirk{}; }

TDataind::TDataind(TVirkImportPoster& poster, TDataindMiljoe miljoe) : Poster(poster), Miljoe(std::move(miljoe)) {}

void TDataind::Log(const std::string& text, bool rewrite) const {
  SkrivKonvLog(Miljoe.LogMappe, cVirkLoadLog, text, rewrite);
}

void TDataind::LogFejl(const std::string& text) {
  // A file of bad lines must not flood the shared folder: the first errors tell what is wrong.
  if (FejlLogget < cMaksFejlILog) {
    ++FejlLogget;
    Log(text);
  } else {
    ++FejlIkkeLogget;
  }
}

void TDataind::LogFejlOversigt() {
  if (FejlIkkeLogget > 0) Log("… og " + std::to_string(FejlIkkeLogget) + " fejl mere");
  FejlIkkeLogget = 0;
}

TVirkRecord& TDataind::Virk(int virkNr) {
  if (virkNr < 1 || virkNr > static_cast<int>(Poster.Virk.size()))
    throw ERangeError("virksomhed nr. " + std::to_string(virkNr) + " findes ikke");
  return Poster.Virk[static_cast<std::size_t>(virkNr - 1)];
}

uint8_t TDataind::Procentdel(int virkNr) const {
  if (Liste && virkNr >= 1 && virkNr <= static_cast<int>(Liste->size()))
    return (*Liste)[static_cast<std::size_t>(virkNr - 1)].Procentdel;
  return 100;
}

std::string TDataind::FindDataFil(const std::string& seNr, const std::string& extension) const {
  // The number is the customer's data: only eight digits make a file name.
  if (seNr.size() != 8 || !std::all_of(seNr.begin(), seNr.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      seNr == "00000000")
    return {};
  const std::string wanted = UpperStr(seNr + "." + extension);
  std::vector<std::string> found;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Miljoe.DataAarMappe, ec))
    if (UpperStr(e.path().filename().string()) == wanted && e.is_regular_file(ec))
      found.push_back(e.path().filename().string());
  if (found.empty()) return {};
  std::sort(found.begin(), found.end());
  return AddBackSlash(Miljoe.DataAarMappe) + found.front();
}

namespace {

constexpr const char* cSektion = "ImportSettings";

std::string& SidsteExtension() {
  static std::string ext = "frr";
  return ext;
}

std::string KvIni(const std::string& mappe) { return AddBackSlash(mappe) + "KV.INI"; }

}  // namespace

const std::string& ImportExtension() { return SidsteExtension(); }

TImportIndstillinger LaesImportIndstillinger(const std::string& indstillingsMappe) {
  const TIniFile ini(KvIni(indstillingsMappe));
  TImportIndstillinger s;
  s.Separatortegn = ini.ReadString(cSektion, "Separatortegn", ",");
  s.TekstIndikator = ini.ReadString(cSektion, "TekstIndikator", "\"");
  s.Silent = ini.ReadBool(cSektion, "Silent", true);
  s.Delete = ini.ReadBool(cSektion, "Delete", true);
  s.Extension = ini.ReadString(cSektion, "Extension", SidsteExtension());
  return s;
}

void SkrivImportIndstillinger(const std::string& indstillingsMappe, TImportIndstillinger& indst) {
  if (TrimBlanks(indst.Separatortegn).empty()) indst.Separatortegn = ",";
  if (TrimBlanks(indst.TekstIndikator).empty()) indst.TekstIndikator = "\"";
  TIniFile ini(KvIni(indstillingsMappe));
  ini.Change([&] {
    ini.WriteString(cSektion, "Separatortegn", indst.Separatortegn);
    ini.WriteString(cSektion, "TekstIndikator", indst.TekstIndikator);
    ini.WriteBool(cSektion, "Silent", indst.Silent);
    ini.WriteBool(cSektion, "Delete", indst.Delete);
    ini.WriteString(cSektion, "Extension", indst.Extension);
  });
  SidsteExtension() = indst.Extension;
}

std::string CheckLoadVirk(const TLoadVirk& v, int procentdel) {
  if (!v.ImportVirk) return {};
  if (procentdel < 0 || procentdel > 100) return "Procentdelen skal antage en værdi mellem 0 og 100";
  std::error_code ec;
  if (!TrimBlanks(v.DatafilNavn).empty() && !std::filesystem::exists(v.DatafilNavn, ec)) return "Datafilen findes ikke";
  return {};
}

double ImportAndel(const TVirkRecord& r) { return LaesBeloeb(Bytes(r), cImportAndel); }

void SetImportAndel(TVirkRecord& r, double andel) { SkrivBeloeb(Bytes(r), cImportAndel, andel); }

void TDataind::BuildLoadVirkList(std::vector<TLoadVirk>& list, const std::string& extension) const {
  for (const TVirkRecord& r : Poster.Virk) {
    TLoadVirk v;
    InitLoadVirk(v);
    v.SENr = r.CvrSeNr.Get();
    v.VirkNavn = r.VirkNavnZedi.Get();
    v.DatafilNavn = FindDataFil(v.SENr, extension);
    const double andel = ImportAndel(r);
    if (std::isfinite(andel) && std::trunc(andel) > 0 && andel < 256)
      v.Procentdel = static_cast<uint8_t>(static_cast<int64_t>(std::trunc(andel)) & 0xFF);
    list.push_back(std::move(v));
  }
}

TKommaLinjer TDataind::ReadCommaFile(const std::string& fileName, bool& badLines) {
  const TImportIndstillinger indst = LaesImportIndstillinger(Miljoe.IndstillingsMappe);
  const std::string& sep = indst.Separatortegn;
  const std::string& kvalifikator = indst.TekstIndikator;
  badLines = false;
  FejlLogget = 0;
  FejlIkkeLogget = 0;
  TKommaLinjer result;
  TImpFileObj fil(fileName, sep, kvalifikator, "rem");
  fil.MaxLineLength = cMaksKommalinje;
  // A business's comma file is a few KB: a far larger file is no such file, and is refused
  // before it is read.
  std::error_code ec;
  const auto size = std::filesystem::file_size(fileName, ec);
  if (!ec && size > cMaksKommafil) {
    LogFejl("Fejl: Datafil er for stor til en kommafil (over " + FloatToThousandsStr(static_cast<double>(cMaksKommafil)) + " byte) : " + fileName);
    ShowWarning("Kommafilen " + fileName + " er for stor til at være en kommafil (over " + FloatToThousandsStr(static_cast<double>(cMaksKommafil)) +
                " byte) og er ikke indlæst.");
    badLines = true;
    return result;
  }
  if (!fil.OpenImport()) {
    // A file that is there and cannot be read has not been imported.
    if (std::filesystem::exists(fileName)) {
      LogFejl("Fejl: Datafil kan ikke læses : " + fileName);
      badLines = true;
    }
    return result;
  }
  int taeller = 0;
  while (!fil.Eof()) {
    ++taeller;
    const int32_t fejlFoer = fil.Errors.GetCount();
    std::unique_ptr<TImpLineObj> linje = fil.GetNextLine();
    if (!linje) {
      if (fil.LongLine.empty()) continue;
      LogFejl("Fejl: Kommafil linje: " + std::to_string(taeller) + " Linjen er længere end " +
          FloatToThousandsStr(static_cast<double>(cMaksKommalinje)) + " tegn" + "\r" + Spaces(21) + fil.LongLine.substr(0, 60) + "...");
      badLines = true;
      continue;
    }
    // A broken qualifier leaves the line split only up to the fault: not a line of two values.
    if (linje->GetFieldCount() == 2 && fil.Errors.GetCount() == fejlFoer) {
      for (int32_t i = 0; i < 2; ++i) {
        TImpFieldObj* f = linje->GetField(i);
        if (!f->Quoted) f->SetText(RemoveBlanks(TrimBlanks(f->GetText())));
      }
      result.push_back(std::move(linje));
      continue;
    }
    const std::string& raa = linje->GetLineText();
    const std::string start = "Fejl: Kommafil linje: " + std::to_string(taeller);
    LogFejl((raa.find(fil.SepStr) == std::string::npos ? start + " Der blev ikke fundet noget separator-tegn i linjen"
                                                     : start + " Linjen skal indeholde 2 datakolonner") +
        "\r" + Spaces(21) + raa);
    badLines = true;
  }
  LogFejlOversigt();
  Log("Der blev fundet " + std::to_string(result.size()) + " datalinjer.");
  fil.CloseImport();
  return result;
}

std::string TDataind::FindKontoVaerdi(const TKommaLinjer& lines, uint16_t konto) {
  const std::string nr = std::to_string(konto);
  for (const auto& l : lines)
    if (l->GetField(0)->GetText() == nr) return l->GetField(1)->GetText();
  return {};
}

namespace {

// What the store routines share: the log, the checks and the overwrite rule.
struct TGem {
  std::function<void(const std::string&)> Log;
  uint8_t* Rec;
  const TImportKonto& Def;
  bool OverwriteAll;
  bool& Alle;
  std::string SpoergHoved;  // the question's lines before the field's
  std::string SpoergSlut = "?";

  void LogKonto(const std::string& tekst) const {
    Log("Fejl: Konto: " + KontoTekst(Def.Konto) + " " + Def.Tekst + tekst);
  }
  void LogIkkeHeltal(const std::string& v) const {
    Log("Fejl: Konto: " + KontoTekst(Def.Konto) + " \"" + v + "\" er ikke et gyldigt heltal");
  }
  void LogIkkeTal(const std::string& v) const {
    Log(IkkeTalTekst(Def.Konto, v));
  }

  bool Overskriv(const std::string& visVaerdi) const {
    if (OverwriteAll) Alle = true;
    if (Alle) return true;
    const TModalResult svar =
        Prompt().Ask(SpoergHoved + "Der er i allerede indtastet data på feltet " + Def.Tekst + "\r" +
                         "Ønskes feltet overskrevet med værdien: " + visVaerdi + SpoergSlut,
                     TMsgKind::Confirmation, TMsgButtons::YesNoAll, TModalResult::mrYes);
    if (svar == TModalResult::mrAll) Alle = true;
    return svar == TModalResult::mrYes || svar == TModalResult::mrAll;
  }

  bool IInterval(double v) const {
    if (!Def.HarInterval || (v >= Def.Min && v <= Def.Max)) return true;
    LogKonto(Def.IntervalTekst);
    return false;
  }

  // A byte or amount: equal stays, a stored default is replaced, anything else is asked.
  void GemTal(double ny, const std::string& visVaerdi) const {
    if (Def.Art == TKontoArt::Byte) {
      const uint8_t gl = Rec[Def.Byte];
      const auto v = static_cast<uint8_t>(ny);
      if (gl == v) return;
      if (gl == Def.Default || Overskriv(visVaerdi)) Rec[Def.Byte] = v;
      return;
    }
    const double gl = LaesBeloeb(Rec, Def.Byte);
    if (!Def.Spoerg) {
      SkrivBeloeb(Rec, Def.Byte, ny);
      return;
    }
    if (gl == ny) return;
    if (gl == Def.Default || Overskriv(visVaerdi)) SkrivBeloeb(Rec, Def.Byte, ny);
  }

  // Value: the file's text; Tal: the number already read (groups 2, 3 and 5), else null.
  bool Gem(const std::string& value, const double* tal, uint8_t procent, const std::string& visVaerdi) const {
    switch (Def.Art) {
      case TKontoArt::Ingen: return true;
      case TKontoArt::Tekst: {
        const std::string ny = Cp1252Truncate(value, Def.Laengde);
        const std::string gl = LaesTekst(Rec, Def.Byte, Def.Laengde);
        if (gl == ny) return true;
        if (gl.empty() || Overskriv(visVaerdi)) SkrivTekst(Rec, Def.Byte, Def.Laengde, ny);
        return true;
      }
      case TKontoArt::JaNej: {
        const std::string u = UpperStr(value);
        if (u != "JA" && u != "NEJ") {
          LogKonto(" skal være JA eller NEJ");
          return false;
        }
        const uint8_t ny = u == "JA" ? 1 : 0;
        if (Rec[Def.Byte] != ny && Overskriv(visVaerdi)) Rec[Def.Byte] = ny;
        return true;
      }
      case TKontoArt::Byte:
      case TKontoArt::Beloeb: {
        double v = 0;
        if (tal) {
          v = *tal;
        } else if (Def.Heltal) {
          int64_t h = 0;
          if (!TryHeltal(value, h)) {
            LogIkkeHeltal(value);
            return false;
          }
          v = static_cast<double>(h);
        } else if (!TryFlydende(value, v)) {
          LogIkkeTal(value);
          return false;
        }
        if (!IInterval(v)) return false;
        if (Def.Byte < 0) return true;
        GemTal(Def.Skaleret ? Skaler(v, procent) : v, visVaerdi);
        return true;
      }
    }
    return true;
  }
};

}  // namespace

bool TDataind::ImportStamKonti(int virkNr, int konto, const std::string& value, bool overwriteAll, bool& alle) {
  TVirkRecord& r = Virk(virkNr);
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d) {
    if (IsIgnoreretStamKonto(static_cast<uint16_t>(konto))) return true;
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  if (konto == 1000) {
    if (!CvrSeBeslutning) return true;
    const std::string nr = TrimBlanks(value);
    if (Cp1252Length(nr) != 8) {
      LogFejl("Fejl: Konto: " + KontoTekst(konto) + " " + d->Tekst + " er ikke 8 cifre");
      return false;
    }
    SkrivTekst(Bytes(r), d->Byte, d->Laengde, nr);
    return true;
  }
  if (konto == 5000 && TrimBlanks(value).empty()) return true;
  const TGem g{[this](const std::string& t) { LogFejl(t); }, Bytes(r), *d, overwriteAll, alle,
               "Virksomhed: " + r.VirkNavnZedi.Get() + "\r\r"};
  return g.Gem(value, nullptr, Procentdel(virkNr), value);
}

bool TDataind::ImportSkemaKonti(int virkNr, int konto, int& skemaTaeller, bool overwriteAll, double amount) {
  TVirkRecord& r = Virk(virkNr);
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d || GetKontoGruppe(konto) != 2) {
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  if (d->Byte < 0) return true;
  uint8_t* rec = Bytes(r);
  if (skemaTaeller == 0) {
    const bool tom = std::all_of(rec + cSkemaStart, rec + cSkemaStart + cSkemaLaengde, [](uint8_t b) { return b == 0; });
    const bool nulstil =
        tom || overwriteAll ||
        AskYesNo("Virksomhed nr." + LeftPadCh(std::to_string(virkNr), ' ', 3) + ":\r" +
                     "Virksomhedsskemaet indeholder allerede data." + "\r\r" + "Ønskes virksomhedsskemaet nulstillet?");
    if (nulstil) {
      std::memset(rec + cSkemaStart, 0, cSkemaLaengde);
      rec[cHovedtalKilde] = 2;
    } else {
      skemaTaeller = -1;
    }
  }
  if (skemaTaeller < 0) return true;
  ++skemaTaeller;
  SkrivBeloeb(rec, d->Byte, Skaler(amount, Procentdel(virkNr)));
  return true;
}

bool TDataind::ImportVSOKonti(int virkNr, int konto, bool& alle, bool overwriteAll, double amount) {
  TVirkRecord& r = Virk(virkNr);
  if (r.DriftPerson == 1 || r.DriftPerson == 2)
    Bytes(Poster.Kunde)[cVsoImportMaerke + (r.DriftPerson - 1) * cPerson2Forskydning] = 1;
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d || GetKontoGruppe(konto) != 3) {
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  const TGem g{[this](const std::string& t) { LogFejl(t); }, Bytes(r), *d, overwriteAll, alle,
               "Virksomhed: " + r.VirkNavnZedi.Get() + "\r\r"};
  return g.Gem({}, &amount, Procentdel(virkNr), FloatToStr(amount));
}

bool TDataind::ImportPersonKonti(int konto, const std::string& value, bool& alle, bool overwriteAll) {
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d || GetKontoGruppe(konto) != 4) {
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  const TGem g{[this](const std::string& t) { LogFejl(t); }, Bytes(Poster.Kunde), *d, overwriteAll, alle,
               "PersonOplysninger:\r\r"};
  return g.Gem(value, nullptr, 100, value);
}

bool TDataind::ImportKAOKonti(int konto, bool& alle, bool overwriteAll, double amount) {
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d || GetKontoGruppe(konto) != 5) {
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  TGem g{[this](const std::string& t) { LogFejl(t); }, Bytes(Poster.Kunde), *d, overwriteAll, alle,
         "KAO-oplysninger: \r\r"};
  g.SpoergSlut = " ?";
  return g.Gem({}, &amount, 100, FloatToStr(amount));
}

bool TDataind::ImportEjendomKonti(int virkNr, int konto, const std::string& value, bool overwriteAll, bool& alle) {
  TVirkRecord& r = Virk(virkNr);
  const TImportKonto* d = FindImportKonto(static_cast<uint16_t>(konto));
  if (!d || GetKontoGruppe(konto) != 6) {
    LogFejl("Fejl: Ugyldigt kontonr: " + KontoTekst(konto));
    return false;
  }
  const TGem g{[this](const std::string& t) { LogFejl(t); }, Bytes(r), *d, overwriteAll, alle,
               "Virksomhed: " + r.VirkNavnZedi.Get() + "\r\r"};
  return g.Gem(value, nullptr, Procentdel(virkNr), value);
}

bool TDataind::ImportCommaFiles(std::vector<TLoadVirk>& list, bool overwriteAll) {
  Liste = &list;
  struct TNulstil {
    const std::vector<TLoadVirk>*& L;
    ~TNulstil() { L = nullptr; }
  } nulstil{Liste};
  bool result = true;
  const std::string dato = CopyBefore(DateTimeToStr(Now()), " ");
  Log("Kunde: \"" + JustFilename(Miljoe.KundeFilNavn) + "\" Import påbegyndt den " + dato, true);
  for (std::size_t i = 0; i < list.size(); ++i) {
    TLoadVirk& v = list[i];
    const int virkNr = static_cast<int>(i) + 1;
    if (!v.ImportVirk) continue;
    std::error_code ec;
    if (v.DatafilNavn.empty() || !std::filesystem::exists(v.DatafilNavn, ec)) {
      if (!TrimBlanks(v.DatafilNavn).empty()) Log("Fejl: Datafil findes ikke : " + v.DatafilNavn);
      continue;
    }
    Log("Importerer nu virksomhed " + v.VirkNavn + " fra kommafil: " + v.DatafilNavn);
    bool badLines = false;
    TKommaLinjer linjer = ReadCommaFile(v.DatafilNavn, badLines);
    if (badLines) result = false;
    bool failed = badLines;
    if (!linjer.empty() && (!failed || overwriteAll)) {
      int64_t andel = 0;
      if (!TryHeltal(FindKontoVaerdi(linjer, 1020), andel)) andel = 255;
      if (andel >= 0 && andel <= 100 && andel != v.Procentdel) {
        if (overwriteAll ||
            AskYesNo("Virksomhed " + v.VirkNavn + ":\r" + "Valgt procentdel for import: " +
                     std::to_string(v.Procentdel) + "\r" + "Kommafilens procentdel: " + std::to_string(andel) + "\r" +
                     "Ønskes kommafilens procentdel benyttet?"))
          v.Procentdel = static_cast<uint8_t>(andel);
      }
      // A "No" for one business must not drop account 1000 for the next one.
      CvrSeBeslutning = true;
      const std::string cvr = FindKontoVaerdi(linjer, 1000);
      if (cvr == "00000000" || cvr.empty()) {
        CvrSeBeslutning = false;
      } else if (cvr != v.SENr && v.SENr != "00000000") {
        CvrSeBeslutning =
            overwriteAll ||
            AskYesNo("CVR/SE-nr. på virksomheden " + v.VirkNavn + " stemmer ikke overens" + " med kommafilen." + "\r" +
                     "Virksomhedens CVR/SE-nr.: " + v.SENr + "\r" + "Kommafilens CVR/SE-nr.: " + cvr + "\r" +
                     "Ønskes virksomhedens CVR/SE-nr overskrevet?");
      }
      bool alle[7] = {};
      int skemaTaeller = 0;
      for (auto it = linjer.begin(); it != linjer.end() && (!failed || overwriteAll); ++it) {
        const std::unique_ptr<TImpLineObj> linje = std::move(*it);
        int64_t nr = 0;
        if (!TryHeltal(linje->GetField(0)->GetText(), nr) || nr < 0 || nr > 65535) nr = 0;
        const int konto = static_cast<int>(nr);
        const std::string& vaerdi = linje->GetField(1)->GetText();
        const int gruppe = GetKontoGruppe(konto);
        double tal = 0;
        if (gruppe == 2 || gruppe == 3 || gruppe == 5) {
          if (!TryFlydende(vaerdi, tal)) {
            if (konto == 2499 || konto == 2799 || konto == 3499 || konto == 3799) continue;
            LogFejl(IkkeTalTekst(konto, vaerdi));
            failed = true;
            result = false;
            continue;
          }
        }
        bool accepted = true;
        switch (gruppe) {
          case 1: accepted = ImportStamKonti(virkNr, konto, vaerdi, overwriteAll, alle[1]); break;
          case 2: accepted = ImportSkemaKonti(virkNr, konto, skemaTaeller, overwriteAll, tal); break;
          case 3: accepted = ImportVSOKonti(virkNr, konto, alle[3], overwriteAll, tal); break;
          case 4: accepted = ImportPersonKonti(konto, vaerdi, alle[4], overwriteAll); break;
          case 5: accepted = ImportKAOKonti(konto, alle[5], overwriteAll, tal); break;
          case 6: accepted = ImportEjendomKonti(virkNr, konto, vaerdi, overwriteAll, alle[6]); break;
          default: continue;
        }
        failed = !accepted;
        if (failed) result = false;
      }
    }
    LogFejlOversigt();
    if (!overwriteAll && failed) ShowWarning("Der opstod fejl under import af data til virksomheden " + v.VirkNavn);
  }
  return result;
}
