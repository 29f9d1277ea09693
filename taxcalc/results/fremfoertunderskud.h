// Losses carried forward: per loss kind and person, the earlier years' losses, the debt-relief
// reduction, what this year used of them and what goes on to next year, and the survivor's
// share of an undivided estate.
#pragma once

#include <cstddef>
#include <functional>

#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/beregningstrin.h"

inline constexpr int cUnderskudArter = 6;

#pragma pack(push, 1)
// Kind 1 taxable income, 2 personal income, 3 the loss of field 0467, 4 and 6 the business
// schemes, 5 unutilised share-income tax. Index [kind - 1][person - 1].
struct TFremfoertUnderskud {
  struct TFremfoert {
    double FremfoertFraAar[2];        // this year's loss carried forward
    double FremfoertFraTidligere[2];  // the earlier years' loss carried forward
  };
  TFremfoert Fremfoert[cUnderskudArter];
  double TidligereIAlt[cUnderskudArter][2];
  double Gaeldssanering[cUnderskudArter][2];
  double TilRaadighed[cUnderskudArter][2];
  double AnvendtIAar[cUnderskudArter][2];
  double KanIkkeAnvendes[cUnderskudArter][2];
};
#pragma pack(pop)
static_assert(offsetof(TFremfoertUnderskud, TidligereIAlt) == 24 * sizeof(double));
static_assert(sizeof(TFremfoertUnderskud) == 84 * sizeof(double));

// The share of the debt-relief amount that reduces unutilised share-income tax, year index 1..9.
inline constexpr TAarTabel<1> cGaeldssaneringAktieFaktor{{0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.4}};

// Member 62 of the result summary of a result pair, column 1, for the person: the loss kind 3
// reads it.
using TSummerMedlem62 = std::function<double(TZediBeregning&, const TResultatPar&, int person)>;

// Member 62 as the result summary gives it.
double SummerMedlem62(TZediBeregning& b, const TResultatPar& par, int person);

class TFremfoertUnderskudTrin : public IUnderskud {
public:
  // Without a replacement the kind-3 loss reads the result summary.
  explicit TFremfoertUnderskudTrin(TSummerMedlem62 medlem62 = SummerMedlem62);

  void ModregnUnderskud(TZediBeregning& b, int art) override;
  // One loss kind 1..5 into the computation's FremfoertUnderskud; for an undivided estate also
  // UnderskudOverfoertBo of bResult and foerBo.
  void BeregnFremfoertUnderskud(TZediBeregning& b, int art, TResultatPar& foerBo, TResultatPar& bResult);

private:
  TSummerMedlem62 Medlem62;
};
