// The securities record forms: one holding of bonds, mortgage deeds, shares or investment
// certificates per tab. The kinds share the header's texts and numbers, the record's common
// rows around the kind's own (holding, market value and cost first; realised gain, the year's
// purchases and sales and the two price adjustments last), the cells that the input principle,
// the trades and a take-over by the securities program lock, the derive routine, the trades
// dialog and the hand-over to the tax module's screens. A kind gives its codes, its own rows and
// its sum columns.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "accounts/core/prkundesession.h"
#include "accounts/core/records/vpapir.h"
#include "accounts/core/summaries/vpapirhandler.h"
#include "accounts/forms/uprpost.h"

struct TSkPrRecord;

// A kind's summary in the session: computed into its slot, its row count, column C (1..) of a
// summary row for a person view, freed.
struct TVPapirSum {
  std::function<void(TPRKundeSession&)> Beregn;
  std::function<int(const TPRKundeSession&)> Count;
  std::function<double(const TPRKundeSession&, int col, uint8_t view, int row)> Value;
  std::function<void(TPRKundeSession&)> Free;
};

// The summary of slot Slot made by Beregn: the wealth at the start, its change and the wealth at
// the end, then the kind's columns, each adding its getters.
template <class L>
TVPapirSum VPapirSum(std::unique_ptr<L> TPRKundeSession::*slot, void (*beregn)(TPRKundeSession&, bool),
                     std::vector<std::vector<double (std::type_identity_t<L>::*)(uint8_t, int32_t) const>> own) {
  std::vector<std::vector<double (L::*)(uint8_t, int32_t) const>> cols = {
      {&L::GetFormuePrimo}, {&L::GetFormueRegulering}, {&L::GetFormueUltimo}};
  for (auto& c : own) cols.push_back(std::move(c));
  TVPapirSum s;
  s.Beregn = [slot, beregn](TPRKundeSession& k) {
    if (!(k.*slot)) k.*slot = std::make_unique<L>();
    beregn(k, false);
  };
  s.Count = [slot](const TPRKundeSession& k) { return k.*slot ? static_cast<int>((k.*slot)->GetCount()) : 0; };
  s.Value = [slot, cols](const TPRKundeSession& k, int col, uint8_t view, int row) {
    double v = 0;
    if (!(k.*slot) || col < 1 || col > static_cast<int>(cols.size())) return v;
    for (auto get : cols[static_cast<size_t>(col - 1)]) v += ((*(k.*slot)).*get)(view, row);
    return v;
  };
  s.Free = [slot](TPRKundeSession& k) { (k.*slot).reset(); };
  return s;
}

// The interest kinds' summary (bonds, mortgage deeds): the tax return's interest, then its price gain.
template <class L>
TVPapirSum VPapirRenteSum(std::unique_ptr<L> TPRKundeSession::*slot, void (*beregn)(TPRKundeSession&, bool)) {
  return VPapirSum(slot, beregn, {{&L::GetSelvangivelseRenter}, {&L::GetSelvangivelseKursavance}});
}

// What a securities form is beyond the record frame.
struct TVPapirParams {
  TVPapirArt Art = TVPapirArt::Aktie;
  TVPapirSum Sum;
  // "&ABL § 45A" or "&Aktieindk.": the button that hands the figures to the tax module's screens
  // of shares (false) or certificates (true); none when empty.
  std::string ZediCaption;
  bool ZediInvest = false;
  // Its distance left of "&Handler...".
  int ZediGap = 4;
};

class TfVPapir : public TfPrPost {
  Q_OBJECT
public:
  TfVPapir(QWidget* owner, TPRKundeSession& s, TPrEntryForms& forms, TPrIndParams params, TPrPostParams post,
           TVPapirParams vp);

  // The template's parameters of a kind with PriceCount price columns and SumCols sum columns.
  static TPrIndParams Parameters(int kind, int priceCount, int sumCols);
  // The record frame's description of a kind. The header: text, share, the code columns
  // Codes, SE, account and ISIN numbers, voucher, note. The input rows: holding, market value
  // and cost, the kind's own rows Own, then realised gain, purchases, sales and the two price
  // adjustments; row 2 carries the PriceCount prices.
  static TPrPostParams PostParameters(const std::vector<uint8_t TVPapirObj::*>& codes,
                                      std::vector<TPrBeloebRaekke> own, int priceCount);
  // The input principle's pick list in header column Col.
  static TPrKodeKolonne PrincipKode(int col);
  // The amount cells: "999,999,999", "999,999,999.99" and "iii,iii,iii".
  static TCellComponent Positiv();
  static TCellComponent Decimal();
  static TCellComponent Alle();

  const TVPapirParams VP;
  QPushButton* btnZediAktieIndk = nullptr;
  // The main window's computation request and screens request.
  std::function<std::unique_ptr<TSkPrRecord>()> RequestSkatteberegning;
  std::function<void()> ShowZediVPapirScreens;

  TVPapirObj& Papir(int item) const { return static_cast<TVPapirObj&>(Rec(item)); }
  // The first purchases row; the realised gain is the row before it, the adjustments the last two.
  int TilgangRow() const { return static_cast<int>(PP.Rows.size()) - 5; }
  int NuCol() const { return PP.YearCols[0]; }
  int ExCol() const { return PP.YearCols[1]; }

  std::unique_ptr<TObjList>& ListSlot() const override;
  std::unique_ptr<TBasisObj> NewRecord() const override;
  bool IsRecordLocked(int item) const override;
  bool IsAmountDerived(int item, int row, int col) const override;
  void Recompute() override;
  void RecomputeSums() override;
  int SumRowCount() const override;
  void LoadSumRow(int r) override;
  void FreeSums() override;

  void btnZediAktieIndkClick();
  // Message 3028: the tax module's screens, once this click has returned.
  void WMShowZediScreens();

protected:
  int RightGap(const QPushButton* b) const override { return b == btnZediAktieIndk ? VP.ZediGap : 4; }
  // The kind's trades dialog D for the holding.
  template <class D>
  void RunTrades(int item) {
    D dlg(nullptr, S, Forms, item);
    dlg.SaveHook = SaveHook;
    RunSubEntryForm(*this, dlg);
  }
};

// Registers the kind's form in the main window's registry: Make builds it on the window's
// customer and entry-form state; it saves through the window and asks it for the screens.
void RegisterVPapirForm(int kind, std::function<TfVPapir*(TPRKundeSession&, TPrEntryForms&)> make);
