// The printouts of a deceased person's divided estate: the return of the estate period (kind 0),
// the saved business surplus (kind 1) and the annual statement with the foreign-income relief
// per country (kind 2). The printout computes the estate into its own estate object from the
// customer file; it never touches the main window's. It is always Danish, in Danish formats.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/exception.h"
#include "print/hiprntnt.h"
#include "taxmodule/printouts/printglobal.h"
#include "taxcalc/estates/skiftetbo.h"

// The one failure of an estate line; whoever started the printout shows it.
class EDoedUdskrift : public Exception {
public:
  EDoedUdskrift();
};

// Counter + 1, and its digits cut to two characters (the estate return's line numbers).
void NextLineNo(int& counter, std::string& text);

// An amount cell of an estate line: a value, or "-" (0 and left empty).
struct TDoedCelle {
  double V = 0;
  bool Blank = true;
};

class TDoed : public TPrintGlobal {
public:
  // Beregning: the estate computation (the open customer's when none is given).
  explicit TDoed(TKundeSession& s, TProgPrint* progPrint = nullptr,
                 std::shared_ptr<IDoedsboBeregning> beregning = nullptr);

  uint8_t DoedPerson = 0;
  bool UdeladNulLinier = false;
  uint8_t Art = 0;  // 0 return, 1 saved surplus, 2 annual statement
  // The open customer file, whose estate block is printed.
  std::string KundeFil;
  // The account texts file (the program folder's by default).
  std::string KontoTekstSti;

  void Print(uint8_t language);
  // The printout's own estate object, computed by Print.
  TSkiftetBo& Bo() { return EgetBo; }

  // Line writers.
  void AddPunktLinie(const std::string& point, int32_t textNo, double amount1, double amount2, bool blankNul1,
                     bool blankNul2);
  void AddLinie(int32_t textNo, bool blankNul1, bool blankNul2, double amount1, double amount2);
  void AddAarLinie(int32_t textNo, bool udeladNul, double amount1, double amount2, bool blankNul1, bool blankNul2);
  void AddSpecifikation(int32_t textNo, uint8_t ordning);
  void SetOverskrift(const std::string& heading);
  void NulstilGruppe();
  static double Modsat(double x) { return -x; }

  bool OverskriftVenter = false;
  std::string Overskrift;
  std::string Punkt;
  bool Soejle2Streg = false;
  bool Soejle3Streg = false;
  bool Tving = false;
  bool SumLinie = false;
  bool GruppeAaben = false;
  bool GruppeUdskrevet = false;
  std::string Tekst;

private:
  using TCelle = TDoedCelle;
  static TCelle B(double v) { return {v, false}; }
  static constexpr TCelle Ingen{};

  void DefinerStile();
  void Udskriv();
  bool SkattepligtigtBo() const;
  // The account text of a number as the estate type reads it.
  std::string Konto(int32_t textNo);
  std::string Etiket(int32_t textNo);
  std::string FormatBeloeb(double v, bool blankNul) const;
  std::string DatoTekst(uint16_t dato) const;
  std::string CprTekst() const;
  // Adds a section; a failure becomes the estate printout's one error.
  void Tilfoej(const std::string& style, const std::vector<std::string>& cells);
  void VisVentendeOverskrift();
  void AddTekst1(const std::string& style, const std::string& text);
  void AddTekst2(const std::string& style, const std::string& text1, const std::string& text2);
  void AddTekst3(const std::string& style, const std::string& text1, const std::string& text2,
                 const std::string& text3);
  void Blank(double height) { HiPrint->AddBlankSection(sk_Body, height); }

  void AddHovedFod();
  void AddNavnAdresse();
  void AddUnderskrift();
  void AddSelvangivelseHoved();
  void AddOpsparetOverskudHoved();
  void AddAarsopgoerelseHoved();

  // Return.
  void AddSelvangivelse();
  void Linje(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2);
  void Gruppe();
  void GruppeSum(int32_t textNo, TCelle a1, TCelle a2);
  void TvungenSum(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2);
  void Sum(bool nyPunkt, int32_t textNo, TCelle a1, TCelle a2);
  int32_t PunktTaeller = 0;

  // Annual statement and relief.
  void AddAarsopgoerelse();
  void AddLempelse();
  void Aar(int32_t textNo, bool udeladNul, TCelle a1, TCelle a2);
  void AarSum(int32_t textNo, bool udeladNul, TCelle a1, TCelle a2);
  void AddLempelseLandHoved(int k);
  void AddLempelseLand3(int k);
  void AddLempelseIndkomst(int k);
  void AddLempelseBeregning(int k);
  bool HarLempelse(int k);
  bool LempelseHovedSkrevet = false;

  // Saved surplus.
  void AddOpsparetOverskud();
  void Opsparet(int32_t textNo, TCelle a1, TCelle a2);
  void OpsparetTvungenSum(int32_t textNo, TCelle a1, TCelle a2);

  TDoedsboArbejde& A() { return EgetBo.Arbejde(); }

  TSkiftetBo EgetBo;
  TFontDesc FontNormal, FontTekst, FontFed, FontFed2;
};
