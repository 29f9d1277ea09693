// The steps of a computation that other units provide, one interface each, so that a test can
// put its own step in place of one.
#pragma once

#include <cstdint>
#include <memory>

#include "taxcalc/driver/personresultat.h"
#include "taxcalc/kernel/zeditrin.h"

class TZediBeregning;

// Six per-person pairs of the business-scheme transfer (index 0 person 1).
struct TVirkOverfoerselsPar {
  double LempInd[2]{};
  double LempAndet[2]{};
  double AktieOvertaget[2]{};
  double AktieLav[2]{};
  double AktieHoej[2]{};
  double LempOrdning[2]{};
};

// Recomputation of the derived sums before every computation.
class IZediSummer {
public:
  virtual ~IZediSummer() = default;
  virtual void UpdateZediSummer(TZediBeregning& b) = 0;
};

// Validation of all entered data; false when a rule failed (shown when ShowRemark is set).
class IValidering {
public:
  virtual ~IValidering() = default;
  virtual bool ValidateAlleData(TZediBeregning& b, bool showRemark) = 0;
};

// The tax computation pass and its private work record.
class IZediKerne {
public:
  virtual ~IZediKerne() = default;
  // One pass over the set-up slots; personISlot1 is the person whose data are in slot 1.
  virtual void Beregn(TZediBeregning& b, int personISlot1, TResultatPar& bResult) = 0;
  // Keeps a copy of the whole work record.
  virtual void GemArbejdspost(TZediBeregning& b) = 0;
  // Every person-paired member: half Fra of the kept copy into half Til of the live record.
  virtual void FlytPersonKolonne(TZediBeregning& b, int fra, int til) = 0;
  virtual void SetUnderskudRest(TZediBeregning& b, int person, double beloeb) = 0;
  // The late addition the work record holds for the person.
  virtual double TillaegFraTrin(TZediBeregning& b, int person) = 0;
};

class IEjendomsvaerdiskat {
public:
  virtual ~IEjendomsvaerdiskat() = default;
  virtual void BeregnEjendomsvaerdiskat(TZediBeregning& b, TResultatPar& bResult) = 0;
};

// Whole-year taxes turned into the taxes of the liable period.
class IPeriodeBeregning {
public:
  virtual ~IPeriodeBeregning() = default;
  virtual void BeregnPeriode(TZediBeregning& b, uint16_t mode, TResultatPar& foerPeriode,
                             TResultatPar& bResult) = 0;
};

// The hand-over to the foreign-income relief and its run.
class IVirkOrdning {
public:
  virtual ~IVirkOrdning() = default;
  // Column kolonne of both persons' figures from the result pair.
  virtual void AfleverVirkOverfoersel(TZediBeregning& b, int kolonne, const TResultatPar& par) = 0;
  // Loads the components record (moved to the survivor of an undivided estate), computes the
  // relief for the persons computed; the next run starts from the stored record again.
  virtual void OverfoerVirkOrdning(TZediBeregning& b, uint16_t beregnPersoner, uint16_t ordninger,
                                   TVirkZediAndel& andel, TVirkOverfoerselsPar& par) = 0;
};

// The joint business step of spouses taxed jointly.
class IFaellesVirkTrin {
public:
  virtual ~IFaellesVirkTrin() = default;
  virtual void BeregnFaellesVirk(TZediBeregning& b, TVirkZediAndel& andel) = 0;
};

// The late set-offs: the clearing step and the three steps after it.
class ISenTrin {
public:
  virtual ~ISenTrin() = default;
  virtual void BeregnSenTrin(TZediBeregning& b, TResultatPar& bResult) = 0;
};

class IUnderskud {
public:
  virtual ~IUnderskud() = default;
  // Offset of losses between spouses for one kind 1..5.
  virtual void ModregnUnderskud(TZediBeregning& b, int art) = 0;
};

// Foreign and whole-year contribution figures.
class IBidragsTal {
public:
  virtual ~IBidragsTal() = default;
  virtual void BeregnBidragsTal(TZediBeregning& b) = 0;
};

// Residual tax, surcharge and their offsets.
class IRestskat {
public:
  virtual ~IRestskat() = default;
  virtual void BeregnRestskat(TZediBeregning& b, TResultatPar& bResult) = 0;
};

class ISkattekort {
public:
  virtual ~ISkattekort() = default;
  virtual void BeregnSkattekort(TZediBeregning& b, TResultatPar& bResult) = 0;
};

// The steps a computation runs besides its own; every one defaults to the program's step.
struct TBeregningsTrin {
  std::shared_ptr<IZediSummer> Summer;
  std::shared_ptr<IValidering> Validering;
  std::shared_ptr<IZediKerne> Kerne;
  std::shared_ptr<IEjendomsvaerdiskat> Ejendomsvaerdiskat;
  std::shared_ptr<IPeriodeBeregning> Periode;
  std::shared_ptr<IVirkOrdning> VirkOrdning;
  std::shared_ptr<IFaellesVirkTrin> FaellesVirk;
  std::shared_ptr<ISenTrin> SenTrin;
  std::shared_ptr<IUnderskud> Underskud;
  std::shared_ptr<IBidragsTal> BidragsTal;
  std::shared_ptr<IRestskat> Restskat;
  std::shared_ptr<ISkattekort> Skattekort;

  TBeregningsTrin();
};
