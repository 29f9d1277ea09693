// Specification lines: load, save, copy and dump.
#include "data/sspcobj.h"

#include <cstring>

#include "base/fileutil.h"
#include "base/numdate.h"
#include "base/strmdsk.h"

namespace {
// Bytes of a property record that never come from a file (cleared after each load).
void ClearVolatileEjendomBytes(std::array<uint8_t, cEjendomRecSize>& r) {
  r[236] = 0;
  r[334] = 0;
  std::memset(&r[339], 0, 346 - 339 + 1);
  std::memset(&r[909], 0, 1108 - 909 + 1);
  std::memset(&r[1447], 0, 1646 - 1447 + 1);
}
}  // namespace

std::string SpcDumpLine(uint8_t indent, const std::string& label, const std::string& value) {
  return ObjSpaces(indent + 3) + label + value;
}

std::string SpcAmount(double v) { return FormatAmount(0, 2, true, v); }

// ---- TSSpcLineObj ----
TSSpcLineObj::TSSpcLineObj() : Txt(std::make_unique<TObjShortString>()) {}

TSSpcLineObj::TSSpcLineObj(TStrmDskObj& s) : TSSpcObj(s) {
  Txt = s.ReadNextIDOf<TObjShortString>(107);
  Kodefelt = ReadValue<uint16_t>(s);
  for (double& b : Bel) b = ReadValue<double>(s);
}

void TSSpcLineObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  Txt->Save(s);
  WriteValue(s, Kodefelt);
  for (double b : Bel) WriteValue(s, b);
}

void TSSpcLineObj::CopyTo(TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcLineObj>(dest);
  d.Txt = std::make_unique<TObjShortString>();
  Txt->CopyTo(*d.Txt);
  d.Kodefelt = Kodefelt;
  d.Bel = Bel;
}

std::unique_ptr<TObjBase> TSSpcLineObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcLineObj>();
  CopyTo(*c);
  return c;
}

void TSSpcLineObj::Clear() {
  Txt->SetValue("");
  Kodefelt = 0;
  Bel.fill(0);
}

void TSSpcLineObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSSpcObj::WriteToText(f, indent);
  ObjWriteLine(f, SpcDumpLine(indent, "Txt         =", GetText()));
  for (int i = 0; i < 9; ++i)
    ObjWriteLine(f, SpcDumpLine(indent, "Bel" + std::to_string(i + 1) + "        =", SpcAmount(Bel[i])));
  ObjWriteLine(f, SpcDumpLine(indent, "Kodefelt    =", SpcAmount(Kodefelt)));
}

// ---- TSSpcBilObj ----
TSSpcBilObj::TSSpcBilObj() : BilTxt(std::make_unique<TObjShortString>()) {}

TSSpcBilObj::TSSpcBilObj(TStrmDskObj& s) : TSSpcObj(s) {
  BilTxt = s.ReadNextIDOf<TObjShortString>(107);
  NyBil = ReadValue<uint8_t>(s) != 0;
  BilMdr = ReadValue<int32_t>(s);
  BilPris = ReadValue<double>(s);
  BilAar = ReadValue<int32_t>(s);
  for (double& b : Beloeb) b = ReadValue<double>(s);
}

void TSSpcBilObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  BilTxt->Save(s);
  WriteValue(s, static_cast<uint8_t>(NyBil ? 1 : 0));
  WriteValue(s, BilMdr);
  WriteValue(s, BilPris);
  WriteValue(s, BilAar);
  for (double b : Beloeb) WriteValue(s, b);
}

void TSSpcBilObj::CopyTo(TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcBilObj>(dest);
  d.BilTxt = std::make_unique<TObjShortString>();
  BilTxt->CopyTo(*d.BilTxt);
  d.NyBil = NyBil;
  d.BilMdr = BilMdr;
  d.BilPris = BilPris;
  d.BilAar = BilAar;
  d.Beloeb = Beloeb;
}

std::unique_ptr<TObjBase> TSSpcBilObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcBilObj>();
  CopyTo(*c);
  return c;
}

void TSSpcBilObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSSpcObj::WriteToText(f, indent);
  ObjWriteLine(f, SpcDumpLine(indent, "BilTxt      =", BilTxt->GetValue()));
  ObjWriteLine(f, SpcDumpLine(indent, "NyBil       =", BoolToText(NyBil)));
  ObjWriteLine(f, SpcDumpLine(indent, "BilMdr      =", std::to_string(BilMdr)));
  ObjWriteLine(f, SpcDumpLine(indent, "BilPris     =", SpcAmount(BilPris)));
  ObjWriteLine(f, SpcDumpLine(indent, "BilAar      =", std::to_string(BilAar)));
  static const char* const kLabels[10] = {"ForEgen     =", "EgenBet     =", "FriBil1     =", "FriBil2     =",
                                          "FriBil3     =", "FriBil4     =", "TmpBel1     =", "TmpBel2     =",
                                          "TmpBel3     =", "TmpBel4     ="};
  for (int i = 0; i < 10; ++i) ObjWriteLine(f, SpcDumpLine(indent, kLabels[i], SpcAmount(Beloeb[i])));
}

// ---- TSSpcEjdObj ----
TSSpcEjdObj::TSSpcEjdObj(TStrmDskObj& s) : TSSpcObj(s) {
  s.Read(Record.data(), static_cast<int32_t>(Record.size()));
  LoadedRecord();
}

void TSSpcEjdObj::LoadedRecord() { ClearVolatileEjendomBytes(Record); }

void TSSpcEjdObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  s.Write(Record.data(), static_cast<int32_t>(Record.size()));
}

void TSSpcEjdObj::CopyTo(TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  CastDest<TSSpcEjdObj>(dest).Record = Record;
}

std::unique_ptr<TObjBase> TSSpcEjdObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcEjdObj>();
  CopyTo(*c);
  return c;
}

// ---- TSSpcFrivilligIndbetalingAfRestskatObj ----
TSSpcFrivilligIndbetalingAfRestskatObj::TSSpcFrivilligIndbetalingAfRestskatObj(TStrmDskObj& s) : TSSpcObj(s) {
  Dato = ReadValue<uint16_t>(s);
  Indbetaling = ReadValue<double>(s);
}

void TSSpcFrivilligIndbetalingAfRestskatObj::Save(TStrmDskObj& s) const {
  TSSpcObj::Save(s);
  WriteValue(s, Dato);
  WriteValue(s, Indbetaling);
}

void TSSpcFrivilligIndbetalingAfRestskatObj::CopyTo(TObjBase& dest) const {
  TSSpcObj::CopyTo(dest);
  auto& d = CastDest<TSSpcFrivilligIndbetalingAfRestskatObj>(dest);
  d.Dato = Dato;
  d.Indbetaling = Indbetaling;
}

std::unique_ptr<TObjBase> TSSpcFrivilligIndbetalingAfRestskatObj::CreateCopy() const {
  auto c = std::make_unique<TSSpcFrivilligIndbetalingAfRestskatObj>();
  CopyTo(*c);
  return c;
}

void TSSpcFrivilligIndbetalingAfRestskatObj::WriteToText(std::ostream& f, uint8_t indent) const {
  TSSpcObj::WriteToText(f, indent);
  ObjWriteLine(f, SpcDumpLine(indent, "Dato        =", std::to_string(Dato)));
  ObjWriteLine(f, SpcDumpLine(indent, "Indbetaling =", SpcAmount(Indbetaling)));
}
