// Specification lines: the items behind an amount, a property, a company car, a voluntary payment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "base/objvalue.h"
#include "data/privdata.h"

inline constexpr uint16_t cIdSpc = 9020;
inline constexpr uint16_t cIdSpcLine = 9030;
inline constexpr uint16_t cIdSpcBil = 9040;
inline constexpr uint16_t cIdSpcEjd = 9045;
inline constexpr uint16_t cIdSpcFrivillig = 9051;
inline constexpr std::size_t cEjendomRecSize = 1647;

class TSSpcObj : public TPrvdBaseObj {
public:
  TSSpcObj() = default;
  explicit TSSpcObj(TStrmDskObj& s) : TPrvdBaseObj(s) {}
  const char* ClassName() const override { return "TSSpcObj"; }
  uint16_t GetClassId() const override { return cIdSpc; }
  std::unique_ptr<TObjBase> CreateCopy() const override { return std::make_unique<TSSpcObj>(); }
};

class TSSpcLineObj : public TSSpcObj {
public:
  TSSpcLineObj();
  explicit TSSpcLineObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcLineObj"; }
  uint16_t GetClassId() const override { return cIdSpcLine; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  std::string GetText() const { return Txt->GetValue(); }
  void SetText(const std::string& t) { Txt->SetValue(t); }
  void Clear();

  std::unique_ptr<TObjShortString> Txt;
  uint16_t Kodefelt = 0;
  std::array<double, 9> Bel{};  // Bel1..Bel9
};

class TSSpcBilObj : public TSSpcObj {
public:
  TSSpcBilObj();
  explicit TSSpcBilObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcBilObj"; }
  uint16_t GetClassId() const override { return cIdSpcBil; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  std::unique_ptr<TObjShortString> BilTxt;
  bool NyBil = false;
  int32_t BilMdr = 0;
  double BilPris = 0;
  int32_t BilAar = 0;
  // ForEgen, EgenBet, FriBil1..FriBil4, TmpBel1..TmpBel4.
  std::array<double, 10> Beloeb{};
};

// One property: the whole property record, kept as bytes.
class TSSpcEjdObj : public TSSpcObj {
public:
  TSSpcEjdObj() = default;
  explicit TSSpcEjdObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcEjdObj"; }
  uint16_t GetClassId() const override { return cIdSpcEjd; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void Clear() { Record.fill(0); }
  // Clears the bytes that never come from a file; the load constructor calls it.
  void LoadedRecord();

  std::array<uint8_t, cEjendomRecSize> Record{};
};

class TSSpcFrivilligIndbetalingAfRestskatObj : public TSSpcObj {
public:
  TSSpcFrivilligIndbetalingAfRestskatObj() = default;
  explicit TSSpcFrivilligIndbetalingAfRestskatObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TSSpcFrivilligIndbetalingAfRestskatObj"; }
  uint16_t GetClassId() const override { return cIdSpcFrivillig; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  void WriteToText(std::ostream& f, uint8_t indent) const override;

  uint16_t Dato = 0;
  double Indbetaling = 0;
};

// "Value       =" style dump line: label, then the value, indented.
std::string SpcDumpLine(uint8_t indent, const std::string& label, const std::string& value);
std::string SpcAmount(double v);
