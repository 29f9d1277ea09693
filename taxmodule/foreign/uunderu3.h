// "Udenlandsk indkomst/formue": income, wealth and taxes of one country line of the foreign
// income overview (line 4 without a treaty, lines 5..19 one treaty country each), with the
// relief method and maximum rates of the country and the matching-credit decisions.
#pragma once

#include <array>

#include "taxmodule/foreign/uudlandlinje.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TfUnderUdland3 : public TfUdlandLinje {
  Q_OBJECT
public:
  // Paragraf33: line 4. Ordning: the business schemes, low byte person 1.
  TfUnderUdland3(QWidget* owner, TKundeSession& s, bool paragraf33, int linje, const TUdlandKompRec& rec,
                 uint16_t ordning, int mode, int kind, TSUdlandObj& obj, bool fraTilknytning);

  TLandBlok& Land() { return Rec->Land(Linje); }
  // The relief rules: which rows and controls are open for the country, method and rates.
  void ApplyReliefSettings();
  // The matching-credit decisions of both persons; false when a question was cancelled.
  bool DecideMatchingCredit();
  void IndkComboChange();
  // A maximum-rate field left: empty reads 0, a changed rate applies the rules.
  void RateExit(int kind);
  // A relief control entered: the cursor leaves a paid-tax row, which the control may close.
  void edLandEnter();
  long GetHelpContext() const override;

  bool Paragraf33, FraTilknytning;
  std::array<uint8_t, 3> Ordning{};
  QComboBox* IndkCombo;
  std::array<QLineEdit*, 3> edMax{};  // dividends, interest, royalty
  std::array<QLabel*, 3> MaxCaption{}, MetodeLabel{};
  std::array<double, 3> SidsteUdbytteskat59{}, SidsteUdbytteskat60{};
  // Help offsets of the maximum-rate fields.
  std::array<int, 3> SatsHjaelp{};

protected:
  uint8_t* Blok() override { return Land().Data; }
  std::size_t BlokSize() const override { return sizeof(TLandBlok); }
  std::size_t OfsDatoFra() const override { return TLandBlok::OfsPeriodeStart; }
  std::size_t OfsDatoTil() const override { return TLandBlok::OfsPeriodeSlut; }
  std::array<std::size_t, 3> OfsSvar() const override { return {66, 1648, 1652}; }
  std::size_t OfsIntPar() const override { return 1600; }
  std::size_t OfsSidstIndtastet() const override { return 1640; }
  std::vector<int> SidstIndtastetFelter() const override { return {16017, 16150, 16126, 16131}; }
  std::vector<int> SpecFelter() const override { return {16043, 16045, 16070, 16095, 16071}; }
  TShortStr<40>& Navn() override { return Land().LandNavn(); }
  std::vector<TLoenRegel> LoenRegler() const override;
  void BuildRows() override;
  void ComputeContributions() override;
  void AfterStore(int row, int person) override;
  bool CheckLine(int person, TBemaerkning& bem) override;
  bool FocusSettingsRemark(int remark) override;
  bool BeforeCheck() override { return DecideMatchingCredit(); }
  void LoadOther() override;
  void StoreOther() override;
  void AfterReset() override;
  std::vector<int> BidragsRaekker() const override { return {100, 2216, 2120}; }
  int IndeholdtRaekke() const override { return RowOf(16115); }

private:
  int32_t Kode() const { return Rec->Land(Linje).LandKode(); }
  bool IsExemptionHalf() { const int k = Kode(); return (k >= 41 && k <= 45) || k == 51 || (k >= 54 && k <= 56) || k == 58; }
  double Row(int felt, int person) const;
  // The person's dividend tax defaults of rows 59 and 60 from the dividends.
  void UdbytteskatDefaults(int person, bool alle);
  int Rate(int kind) const;
};
