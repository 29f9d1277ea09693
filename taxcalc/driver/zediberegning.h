// The tax computation of the open customer: its context from the master data, the per-person
// set-up, the main body that runs the steps in their fixed order, and the records it fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/kundesession.h"
#include "data/stamdatarec.h"
#include "taxcalc/driver/aarstabeller.h"
#include "taxcalc/driver/arbm.h"
#include "taxcalc/driver/beregningsgrundlag.h"
#include "taxcalc/driver/beregningstrin.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/driver/stamtjenester.h"
#include "taxcalc/kernel/personsatser.h"
#include "taxcalc/kernel/zedimellemregning.h"
#include "taxcalc/results/fremfoertunderskud.h"
#include "taxcalc/sums/modregning.h"

// The computation context is the customer session's parameter record.
using BeregningsKontekst = TBerParamRec;

// The income year every set-up of a computation is made for.
inline constexpr uint16_t cBeregningsAar = 2009;

// The death and estate flags of the context from the master data; Gift must be set already.
// The business module takes them from here too.
void InitDoedsfaldFraStamdata(const TStamdataRec& s, BeregningsKontekst& k);

class TZediBeregning {
public:
  // Without Tjenester the customer-data services over Kunde (taxcalc/driver/kundetjenester.h).
  TZediBeregning(TKundeSession& kunde, TStamdataRec& stamdata,
                 const TAarTabeller& tabeller = StandardAarTabeller(),
                 std::shared_ptr<IStamTjenester> tjenester = nullptr, TBeregningsTrin trin = {});
  TZediBeregning(const TZediBeregning&) = delete;
  TZediBeregning& operator=(const TZediBeregning&) = delete;

  // Context, derived sums, validation (income year 2009 only), main body and tax card. False
  // when the validation stopped it; the result records then keep their earlier contents, as they
  // do when a step fails with an exception.
  bool RunZediBeregning(bool showRemark);
  // The part of it before the validation: the context from the master data and the derived
  // sums recomputed, so that the pools of the sums record are whole again.
  void ForberedBeregning();

  // The main body. TrialKind 1, 2 or 3 replaces the personal income, capital income or
  // deductions of TrialPerson by TrialAmount in every set-up; 0 replaces nothing. Returns 0.
  int32_t ComputeZediBeregning(int32_t trialPerson, uint8_t trialKind, double trialAmount);

  // Fills the context, the municipality rates and the contribution rates by age from the master
  // data, starting from a cleared context.
  void InitBeregningFraStamdata();
  // The context alone (civil status, the estate, the ages), from a cleared one: it needs no
  // municipality register.
  void InitKontekstFraStamdata();

  // Clamps field 0366 of each person into the person's period of liability.
  void BegraensDelaarDatoer();

  // Fills slot from person for the year; clears slot (with All also its rates, texts and flags).
  void SetupPersonBeregning(uint8_t slot, uint8_t person, uint16_t aar, double trialAmount,
                            uint8_t trialKind, uint8_t trialPerson);
  void ClearPersonBeregning(uint8_t slot, bool all);
  // The person whose data fill the slot (0 while the slot is cleared); a pass reads a slot's
  // pools of the sums record from this person.
  int PersonISlot(int slot) const;
  // Column 1 of a pool block of the sums record for the person whose data fill the slot, so that
  // a person computed alone in slot 1 draws on its own pools; a cleared slot is a range error.
  TBelCelle& SlotPulje(int blok, int slot);

  // Per person: 1 when the person has income that gets the personal allowance.
  void HarBegrIndkomst(uint8_t (&flag)[2]);
  // CFC tax of each computed person of the pair, from the derived sums.
  void BeregnCFCZedi(TResultatPar& res);
  // Final dividend tax of the person from fields 0559 and 0754.
  void BeregnEndeligUdbytteskat(int person, double& endeligZediUdbytte, uint16_t aar);

  BeregningsKontekst& Kontekst() { return Kunde.BerParam(); }
  int IndkomstAar() { return Kunde.Kunde().IndkomstAar; }
  // The part of the year the person's allowance and thresholds count for when the spouse takes
  // over what the person leaves unused: the months up to the death of an undivided estate's
  // deceased, as for the deceased's own taxes; the whole year for anyone else.
  double AarsandelTilAegtefaelle(int person);
  // Positive once foreign-income data are stored for the customer.
  int32_t VirkDataFlag() { return Kunde.Kunde().GetKomponentMark(); }

  TKundeSession& Kunde;
  TStamdataRec& Stamdata;
  const TAarTabeller& Tabeller;
  std::shared_ptr<IStamTjenester> Tjenester;
  TBeregningsTrin Trin;
  // The program's setting not to look the municipality up in the register.
  bool IngenKommuneOpslag = false;
  // A trial computation on a copy of the customer: no step saves the customer's data.
  bool Proeveberegning = false;

  BeregningsGrundlag Grundlag{};
  TModregning Modregning{};
  TArbm Arbm{};
  TArbmArter ArbmArter[2]{};  // per person
  TFremfoertUnderskud FremfoertUnderskud{};
  TPersonSatser Satser{};
  // The work record of the tax computation pass.
  ZediMellemregning Mellemregning{};
  // The rounding warning of the pass has been shown in the running computation; ForloebDybde
  // counts the open TBeregningsForloeb scopes.
  bool AfrundingsDiffVist = false;
  int ForloebDybde = 0;
  // The session's result records (allocated by the first computation over it when the start-up
  // has not done so).
  TResultatPar& ResultatFoerPeriode;
  TResultatPar& ResultatFoerBo;
  TResultatPar& BResult;
  uint8_t BeregningAarIndeks = 0;
  std::string KommuneNavn[2];

private:
  void InitCivilstandOgBo();
  void InitKommuneSatser();
  void InitAldersTabel();
  void BeregnPersoner(int32_t trialPerson, uint8_t trialKind, double trialAmount);
  void OverfoerVirk(TVirkZediAndel& andel, TVirkOverfoerselsPar& par);

  int KildePerson[2] = {0, 0};
};
