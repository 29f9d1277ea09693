// The customer's share holdings, one per tab: text, person 1's share, type, input and valuation
// principle, SE, account and ISIN numbers, voucher and note; fourteen amount rows for both
// years; the sums of the wealth, the Danish dividends and the share income; the trades dialog;
// and the hand-over of the figures to the tax module's share-income screens.
#pragma once

#include <functional>
#include <memory>

#include "accounts/uprpost.h"

struct TSkPrRecord;

inline constexpr int cKindAktie = 37;

class TfVAktie : public TfPrPost {
  Q_OBJECT
public:
  TfVAktie(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms);
  static TPrIndParams Parameters();
  static TPrPostParams PostParameters();

  enum : int { ctTekst, ctAndel, ctType, ctPrincip, ctVurdPrincip, ctSENr, ctKontoNr, ctFondsKode, ctBilag, ctNote };
  enum : int { ciTekst, ciKurs, ciNu, ciEx };

  QPushButton* btnZediAktieIndk = nullptr;
  // The main window's computation request and share-screens request.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;
  std::function<void()> ShowZediVPapirScreens;

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  bool IsRecordLocked(int item) const override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void RunMovements(int item) override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;

  void btnZediAktieIndkClick();
  // Message 3028: the tax module's share screens, once this click has returned.
  void WMShowZediScreens();
};

void RegisterVAktieForm();
