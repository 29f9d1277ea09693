// Load and save of the open customer, the rate question and the computation type.
#include "data/gemkunde.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "base/numdate.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "data/kommunedata.h"
#include "data/shortstr.h"

namespace {

constexpr const char* cSkrivFejl = "Skrivning af kundefil lykkedes ikke";
constexpr const char* cSektion = "Beregningstype";
// The customer's computation type (person 1's byte, person 2's the copy) and the mark not to
// ask again.
constexpr uint32_t cOfsFelt2901 = FeltOfs("2901");
constexpr uint32_t cOfsFelt2903 = FeltOfs("2903");

// The date and operator of the last change sit at the end of the record.
constexpr std::size_t cOfsRetDato = cKundeRecSize - 6;
constexpr std::size_t cOfsRetOpr = cKundeRecSize - 4;
static_assert(cOfsRetDato >= offsetof(TKundeRec, Reserve));

uint8_t* Bytes(TKundeRec& k) { return reinterpret_cast<uint8_t*>(&k); }
const uint8_t* Bytes(const TKundeRec& k) { return reinterpret_cast<const uint8_t*>(&k); }

bool ReadSetting(const char* value, const std::string& ini, bool def) {
  return ReadBoolSetting(0, "", 1, cSektion, value, ini, cSektion, value, false, def);
}

void WriteSetting(const char* value, bool v) {
  if (ReadSetting(value, "", !v) == v) return;
  bool warned = false, ok = true;
  WriteBoolSetting(true, 0, "", 1, cSektion, value, true, "", "", "", v, warned, ok);
}

std::string Erstat() {
  return "Ønsker du at erstatte disse med de nu foreliggende skatteprocenter,\r\nog gemmme dem i kundefilen?";
}

// A customer not yet saved under its own name has a temporary file name.
bool ErTempNavn(std::string navn) {
  std::transform(navn.begin(), navn.end(), navn.begin(), [](unsigned char c) { return std::toupper(c); });
  return navn.find(".TMP") != std::string::npos;
}

}  // namespace

uint16_t LoadZediKunde(TKundeSession& s, const std::string& fileName, TKundeRec& rec) {
  TBusyScope travl;
  uint16_t version = 100;
  std::unique_ptr<TPrvdZediKundeObj> blok = LoadZediKundeFromFile(fileName, version);
  s.ZediKundeVersion = version;
  if (blok) {
    s.SetZediKunde(std::move(blok));
    CopyFelterToRecord(s.ZediKunde(), rec);
  } else {
    s.SetZediKunde(std::make_unique<TPrvdZediKundeObj>());
    TPrvdZediKundeObj& z = s.ZediKunde();
    z.InitKundeFelter(0, 0, true);
    for (int p = 1; p <= 2; ++p)
      for (int k = 1; k <= 2; ++k) z.InitKundeFelter(p, k, false);
  }
  return version;
}

bool SaveZediKunde(TKundeSession& s, const std::string& fileName, TKundeRec& rec) {
  TBusyScope travl;
  CopyRecordToFelter(s.ZediKunde(), rec);
  if (SaveZediKundeToFile(fileName, s.ZediKunde())) return true;
  ShowError(cSkrivFejl);
  return false;
}

bool SaveCurrentKunde(TKundeSession& s, const std::string& folder, const std::string& fileName,
                      const TShellKontekst& shell, bool withStamdata) {
  TKundeRec& k = s.Kunde();
  const uint16_t idag = TodayDateNum();
  std::memcpy(Bytes(k) + cOfsRetDato, &idag, 2);
  TShortStr<3> opr{};
  opr.Set(shell.OperatorInitialer);
  std::memcpy(Bytes(k) + cOfsRetOpr, &opr, sizeof opr);

  const std::string fil = folder + fileName;
  if (!withStamdata) return SaveZediKunde(s, fil, k);
  TBusyScope travl;
  CopyRecordToFelter(s.ZediKunde(), k);
  TStamdataRec& st = s.StamData().Rec;
  st.RetOpr.Set(shell.OperatorInitialer);
  st.RetDato = idag;
  // Tax data and master data in one replacement of the file: a failure never leaves the new
  // amounts with the old master data. A refused write must not pass for a save.
  if (SaveStamdataAfterBlocks(fil, {&s.ZediKunde()}, s.StamData())) return true;
  ShowError(cSkrivFejl);
  return false;
}

namespace {

// The person's own rates are those the municipality register gives for the person's municipality
// this year: replacing them changes nothing, so there is nothing to ask. Without the register, or
// for a municipality it does not know, the rates count as different.
bool EgneSatserSomRegistret(const TStamdataRec& st, int i) {
  if (!KommuneDataLoaded()) return false;
  uint16_t nytNr = 0;
  std::string navn;
  double kom = 0, kirke = 0, amt = 0;
  GetKommuneSatser(static_cast<uint16_t>(st.KommuneNr[i]), nytNr, navn, kom, kirke, amt);
  if (nytNr == 65535) return false;
  const TStamSatser egne = st.Satser[i];
  // The rates are kept with two decimals.
  const auto lig = [](double a, double b) { return std::fabs(a - b) < 0.005; };
  return lig(egne.KommunePct, kom) && lig(egne.KirkePct, kirke) && lig(egne.AmtPct, amt);
}

}  // namespace

void AskReplaceSelvDefSatser(TKundeSession& s, const std::string& folder, const std::string& fileName,
                             const TShellKontekst& shell, uint8_t who) {
  if (!shell.ErstatKommuneSatser) return;
  TStamdataRec& st = s.StamData().Rec;
  if (who == 1 || who == 2) {
    if (!st.SelvDef[who - 1] || EgneSatserSomRegistret(st, who - 1)) return;
    const std::string text = "For person " + std::to_string(who) + " er der valgt selvdefinerede " +
                             "kommuneskatteprocenter.\r\n\r\n" + Erstat();
    // No is the default: an unattended run keeps the customer's own rates.
    if (!AskYesNo(text, false)) return;
    st.SelvDef[who - 1] = 0;
    st.OpdaterSatser[who - 1] = 1;
  } else if (who == 0) {
    if (!st.SelvDef[0] || EgneSatserSomRegistret(st, 0)) return;
    if (!AskYesNo("Der er valgt selvdefinerede kommuneskatteprocenter.\r\n\r\n" + Erstat(), false)) return;
    for (int p = 0; p < 2; ++p) {
      st.SelvDef[p] = 0;
      st.OpdaterSatser[p] = 1;
    }
  } else {
    return;
  }
  SaveCurrentKunde(s, folder, fileName, shell, true);
}

uint8_t GetBeregningstype(const std::string& programIniFile) {
  return ReadSetting("Slutskat", programIniFile, false) ? 1 : 2;
}

void SetBeregningstype(uint8_t type) { WriteSetting("Slutskat", type == 1); }

bool GetKontroller(const std::string& programIniFile) { return ReadSetting("Kontroller", programIniFile, true); }

void SetKontroller(bool value) { WriteSetting("Kontroller", value); }

uint8_t GetKundeBeregningstype(const TKundeRec& kunde) {
  const uint8_t t = kunde.RecInd.Bytes(cOfsFelt2901).Value[0];
  if (t < 1 || t > 2) throw ERangeError("Beregningstype uden for 1..2: " + std::to_string(t));
  return t;
}

void SetKundeBeregningstype(TKundeRec& kunde, uint8_t type) {
  TBytePlads& b = kunde.RecInd.Bytes(cOfsFelt2901);
  b.Value[0] = b.Value[1] = type;
}

bool GetKundeKontroller(const TKundeRec& kunde) { return kunde.RecInd.Bytes(cOfsFelt2903).Value[0] == 0; }

void SetKundeKontroller(TKundeRec& kunde, bool value) {
  kunde.RecInd.Bytes(cOfsFelt2903).Value[0] = value ? 0 : 1;
}

uint16_t GetKundeRetDato(const TKundeRec& kunde) {
  uint16_t d;
  std::memcpy(&d, Bytes(kunde) + cOfsRetDato, 2);
  return d;
}

std::string GetKundeRetOpr(const TKundeRec& kunde) {
  TShortStr<3> opr;
  std::memcpy(&opr, Bytes(kunde) + cOfsRetOpr, sizeof opr);
  return opr.Get();
}

bool SaveUnderskud(const std::string& folder, const std::string& fileName, const std::string& programId,
                   const double (&losses)[cUnderskudGemteRaekker * 4], uint16_t version) {
  if (ErTempNavn(fileName)) {
    ShowInfo("Data er ikke gemt. Du skal gemme kunden inden underskudsdata kan gemmes");
    return false;
  }
  const std::string fil = folder + fileName;
  // A customer file not written yet gets a new block.
  std::error_code ec;
  std::unique_ptr<TPrvdUnderskudObjNext> blok;
  if (std::filesystem::exists(fil, ec)) blok = LoadUnderskudFromFile(fil);
  if (!blok) blok = std::make_unique<TPrvdUnderskudObjNext>();
  FillUnderskudBlok(*blok, losses);
  TShortStr<8> id{};
  id.Set(programId);
  static_assert(sizeof id == 1 + sizeof blok->Record.ProgId);
  std::memcpy(&blok->Record.ProgIdLen, &id, sizeof id);
  blok->Record.ProgVersion = version;

  bool ok = false;
  try {
    ok = SaveUnderskudToFile(fil, *blok);
  } catch (const Exception&) {
    ok = false;
  }
  if (!ok) ShowError("Fejl ved skrivning af fremført underskud.");
  return ok;
}
