// What the foreign-income relief keeps of a computation for its printouts: the figures, texts
// and foreign taxes per section and relief position, and the totals. The session keeps one for
// the open customer; every computation that runs the relief fills it anew.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// Relief positions 1..8 and figures 1..10 of a run.
inline constexpr int cLempPositioner = 8;
inline constexpr int cLempFigurer = 10;

// [section 1..20], [position 1..8] and [person 1..2] as index - 1. Only filled when the caller
// hands one over. The numbers and flags apart from the texts, so that a run clears them at once.
struct TVirkOverfTal {
  double AfsnitLempelse[20][2] = {};   // section amount 12, column 1
  double AfsnitBidrag[20][2] = {};     // section amount 13, column 1
  double AfsnitAndel[20][2] = {};      // section amount 30, column 1
  double LempelseA[20][2] = {};        // relief of positions 1..4 per section
  double LempelseB[20][2] = {};        // relief of positions 5..7 per section
  // Per section, position and person: found flag, figures (the proportion texts below).
  bool Fundet[20][cLempPositioner][2] = {};
  double Figur[20][cLempPositioner][2][cLempFigurer] = {};
  // The foreign tax a position is limited to (0 where none limits it) and the relief sum of the
  // position after that limit.
  double UdlandZedi[20][cLempPositioner][2] = {};
  double BegraensetSum[20][cLempPositioner][2] = {};
  // The section-5 income kinds (0 dividends, 1 interest, 2 royalties).
  double SatsUdlandZedi[3][2] = {};
  double SatsFigur[3][2][cLempFigurer] = {};
  double HalveretSum[2] = {};
  double SektionFigur[20][cLempPositioner][2][cLempFigurer] = {};
  double LoebendeSum[cLempPositioner][2][cLempFigurer] = {};
  // The totals.
  double Difference[2] = {};
  double FoerBegraensning[2] = {};
  double EfterBegraensning[2] = {};
  double LempelseAndel[2] = {};
  double LempelseIAlt[2] = {};
  double LempelseAM[2] = {};
  double UdlandSum[2] = {};
};
static_assert(std::is_trivially_copyable_v<TVirkOverfTal> && std::is_standard_layout_v<TVirkOverfTal>);

struct TVirkOverfRec : TVirkOverfTal {
  std::string FigurTekst[20][cLempPositioner][2][cLempFigurer];
  // The sections (bit s - 1) a run may have written since the last clearing; a new record counts
  // as written everywhere, a copy as its original. The relief writes a section only where it is
  // switched on, so a clearing need not touch the other (mostly all) sections.
  uint32_t Skrevne = ~0u;

  // As a new record, keeping the texts' storage.
  void Clear();
  // The sections a run is about to write into.
  void MarkSkrevne(uint32_t sektioner) { Skrevne |= sektioner; }
};
