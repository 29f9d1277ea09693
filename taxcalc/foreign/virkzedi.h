// The relief of foreign income inside the tax computation: per section and income kind the
// Danish tax components are shared out in proportion to the foreign income, limited to the
// foreign tax paid, added up, capped at each tax component and at the person's total tax.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "taxcalc/foreign/virkafsnit.h"

// X * Y / Z cut to X and rounded to whole kroner, with the text "X * Y / Z" (at most 40
// characters); 0 and an empty text unless X > 0, Y > 0 and Z != 0.
double ForholdsmaessigAndel(std::string& tekst, double x, double y, double z);

// The outputs the computation spreads over each person's tax components; [person - 1].
struct TVirkLempelse {
  double Andel[2] = {};
  double UdlandSum[2] = {};
  double AM[2] = {};
  double IAlt[2] = {};
  double Grupper[cLempFigurer][2] = {};  // [figure - 1][person - 1]
};

struct TVirkZediArbejde;

// One run of the relief over the components record. The section table and the figure blocks
// are the run's own, or a work area the caller keeps for its next run (which then allocates
// nothing); either way a run starts from cleared ones.
class TVirkZediBeregning {
public:
  TVirkZediBeregning(const TVirkKilde& kilde, TUdlandKompRec& rec, const TVirkZediGrundlag& g,
                     const std::array<uint8_t, 2>& ordning, bool medPerson1, bool medPerson2,
                     TVirkZediArbejde* arbejde = nullptr);
  ~TVirkZediBeregning();

  void ComputeVirkZedi(TVirkLempelse& ud);

  // The relief of one section: its seven kinds and, for section 5, the three income kinds.
  void BeregnVirkUdland(int sektion);

  // Figures of a position's run per person, [person - 1][figure - 1].
  struct TFigurer {
    double Figur[2][cLempFigurer] = {};
    std::string Tekst[2][cLempFigurer];

    // As new, keeping the texts' storage.
    void Clear();
  };
  struct TLempSum {
    double Sum[2] = {};
    double Sum8[2] = {};
    bool Fundet[2] = {};
  };

  // The relief of one kind: fills fig and sum and adds the sums to A and B of the section
  // (or to the given work places).
  void BeregnUdlandLempelse(int sektion, int kode, int position, TFigurer& fig, TLempSum& sum, double* a,
                            double* b);
  void BeregnUdlandSats(int indeks, int32_t sats, int kode, bool& fundet);
  void BegraensTilUdlandZedi(int sektion, int position, TFigurer& fig, double* reliefSum, const TLempSum& sum);
  void HalverFaellesBeloeb(int sektion, TFigurer& fig, double* reliefSum);

  // Read back by tests: the relief figures of block 1 (grand total) or 1 + position, [section].
  const TFigurer& Blok(int blok, int sektion) const;
  double A(int sektion, int person) const { return ArbA[sektion - 1][person - 1]; }
  double B(int sektion, int person) const { return ArbB[sektion - 1][person - 1]; }
  double ZediIAlt(int person) const { return Zedi[person - 1]; }
  const TVirkAfsnitTabel& Tabel() const;

private:
  // The person's switch of the section (none outside 1..20), inline: a run reads it hundreds of times.
  bool Slaaet(int s, int p) const {
    return s >= 1 && s <= cUdlandSektioner && p >= 1 && p <= 2 && Rec.SektionFlag(s, p) != 0;
  }
  double Gv(int n, int p) const { return G(n, p, 1); }
  double Sv(int s, int n, int p) const;

  const TVirkKilde& K;
  TUdlandKompRec& Rec;
  TVirkZediGrundlag G;
  std::array<uint8_t, 2> Ordning;
  bool Med[2];
  std::unique_ptr<TVirkZediArbejde> EgetArbejde;
  TVirkZediArbejde& Arbejde;
  double ArbA[20][2] = {};
  double ArbB[20][2] = {};
  double Zedi[2] = {};
  double Overskud[2] = {};  // the foreign tax position 3 leaves for position 4
};

// The section table and the figure blocks of a run: nine blocks (1 the grand total, 2..9
// positions 1..8) of sections 0..20.
struct TVirkZediArbejde {
  TVirkAfsnitTabel Tabel;
  std::array<std::array<TVirkZediBeregning::TFigurer, 21>, 9> Blokke;
  // The sections whose blocks the last run filled (bit s): the only ones a new run must clear
  // besides section 0.
  uint32_t Fyldte = 0;
  // The sections (bit s) of the caller's record whose amount groups are known to be all zero,
  // which the run's reset then leaves; after the run, those it found unused and cleared. A caller
  // that keeps its record for the next run copies no groups of these into it
  // (KopierUdlandRecord); one that brings another record sets it to 0.
  uint32_t RyddedeSektioner = 0;
};
