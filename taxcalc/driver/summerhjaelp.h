// What the recomputation of derived sums shares between its steps: field places by number that
// are checked when the program is compiled, the slot of one person and column of the tax record
// and the sums record, and the labour-market contribution of an amount.
#pragma once

#include <cstdint>

#include "data/berparamrec.h"
#include "data/feltmap.h"
#include "data/kunderec.h"
#include "data/sum1rec.h"
#include "taxcalc/driver/stamtjenester.h"

// An amount field's place; a number without an amount place does not compile.
struct TBelobFelt {
  uint32_t Ofs;
  const char* Nr;  // for the messages
  consteval TBelobFelt(const char* nr) : Ofs(Sted(nr, TFeltArt::Belob)), Nr(nr) {}

  static consteval uint32_t Sted(const char* nr, TFeltArt art) {
    const auto s = FindFeltStedConst(nr);
    if (!s || s->Art != art) throw "field has no place of that kind";
    return s->Ofs;
  }
};

// A place of one byte per person (toggle, flag or byte field).
struct TByteFelt {
  uint32_t Ofs;
  consteval TByteFelt(const char* nr) : Ofs(Sted(nr)) {}

private:
  static consteval uint32_t Sted(const char* nr) {
    const auto s = FindFeltStedConst(nr);
    if (!s || (s->Art != TFeltArt::Byte && s->Art != TFeltArt::Flag && s->Art != TFeltArt::Toggle))
      throw "field has no byte place";
    return s->Ofs;
  }
};

// A date field's place.
struct TDatoFelt {
  uint32_t Ofs;
  consteval TDatoFelt(const char* nr) : Ofs(TBelobFelt::Sted(nr, TFeltArt::Dato)) {}
};

// One person and column of the tax record (fields) and of the sums record (blocks).
class TSlot {
public:
  TSlot(TIndRec& felter, TSum1Rec& sum1, int person, int kolonne)
      : Felter(felter), Sum1(sum1), P(person), K(kolonne), I((person - 1) * 2 + (kolonne - 1)) {
    CheckPersonKolonne(person, kolonne);
  }

  // The slot's own cell of a field and of a block, checked once when made: the sums read and
  // write them over a thousand times a computation.
  double F(TBelobFelt f) const { return Felter.Belob(f.Ofs).Celle[I].Bel; }
  double F(TBelobFelt f, int kolonne) const { return Felter.Belob(f.Ofs).GetBel(P, kolonne); }
  void Set(TBelobFelt f, double v) { Felter.Belob(f.Ofs).Celle[I].Bel = v; }
  void Set(TBelobFelt f, int kolonne, double v) { Felter.Belob(f.Ofs).SetBel(P, kolonne, v); }
  TFeltCelle& Celle(TBelobFelt f) { return Felter.Belob(f.Ofs); }
  uint8_t Byte(TByteFelt f) const { return Felter.Bytes(f.Ofs).Value[P - 1]; }

  double B(int blok) const { return Sum1.Blok(blok).Celle[I].Bel; }
  double B(int blok, int kolonne) const { return Sum1.Blok(blok).GetBel(P, kolonne); }
  void SetB(int blok, double v) { Sum1.Blok(blok).Celle[I].Bel = v; }
  void SetB(int blok, int kolonne, double v) { Sum1.Blok(blok).SetBel(P, kolonne, v); }

  TIndRec& Felter;
  TSum1Rec& Sum1;
  const int P;
  const int K;

private:
  const int I;  // the cell of P and K in a field
};

// -min(0, v): the negative part of v as a positive amount.
inline double Neg(double v) { return v < 0 ? -v : 0.0; }

// A rounded amount never shows as "-0".
inline double UdenMinusNul(double v) { return v == 0 ? 0.0 : v; }

// The contribution of an amount at a person's rates of a year (CalcSatsBeloeb): the base part
// and the supplement part of the kind, each rounded by the rule from at least 0. The deceased of
// an undivided estate pays it on the income up to the death like anyone else.
class TBidragsBeregner {
public:
  explicit TBidragsBeregner(IStamTjenester& tjenester) : T(tjenester) {}

  double CalcSatsBeloeb(int person, int aar, bool medBasis, double beloeb, bool medTillaeg, int art,
                        uint8_t regel) const;
  // Base and supplement of kind 1, rounded down.
  double Bidrag(int person, int aar, double beloeb) const { return CalcSatsBeloeb(person, aar, true, beloeb, true, 1, 3); }
  double Bidrag2(int person, int aar, double beloeb) const { return CalcSatsBeloeb(person, aar, true, beloeb, true, 2, 3); }
  // The base part alone and the supplement part alone, rounded down.
  double Basis(int person, int aar, double beloeb, int art = 1) const {
    return CalcSatsBeloeb(person, aar, true, beloeb, false, art, 3);
  }
  double Tillaeg(int person, int aar, double beloeb, int art = 1) const {
    return CalcSatsBeloeb(person, aar, false, beloeb, true, art, 3);
  }

  // The base rate or the supplement rate alone of a person's year and kind, asked once for many
  // amounts: Af(sats, beloeb) is then what Basis or Tillaeg gives for each.
  double Sats(int person, int aar, bool basis, int art = 1) const {
    CheckPersonKolonne(person, 1);
    return T.GetAarSats(person, aar, basis, !basis, art);
  }
  static double Af(double sats, double beloeb) { return Del(sats, beloeb, 3) + 0.0; }
  // Both rates of a person's year and kind, asked once for many amounts: Af(satser, beloeb) is
  // then what Bidrag (kind 1) or Bidrag2 (kind 2) gives for each.
  struct TSatsPar {
    double Basis = 0, Tillaeg = 0;
  };
  TSatsPar Satser(int person, int aar, int art) const {
    CheckPersonKolonne(person, 1);
    TSatsPar s;
    T.GetAarSatser(person, aar, art, s.Basis, s.Tillaeg);
    return s;
  }
  static double Af(const TSatsPar& s, double beloeb) { return Del(s.Basis, beloeb, 3) + Del(s.Tillaeg, beloeb, 3); }
  // One part of an amount at a rate: rounded by the rule from at least 0. Most amounts are 0, and
  // any part of 0 (or at a rate of 0) is +0 whatever the rule, so those skip the product.
  static double Del(double sats, double beloeb, uint8_t regel) {
    if (beloeb == 0 || sats == 0) return 0.0;
    return DelAfBeloeb(sats, beloeb, regel);
  }

private:
  static double DelAfBeloeb(double sats, double beloeb, uint8_t regel);

  IStamTjenester& T;
};
