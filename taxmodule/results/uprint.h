// The print selection "Udskriftsvalg": which printouts of the open customer to print or preview,
// per person and jointly, the options every form printout reads, the printer set-up and the
// editors of the Danish and English page headers and footers.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/dialogs/udskriftsramme.h"

class QCheckBox;
class QGroupBox;
class TMainForm;
class TPrinterDlg;
class TPrinterSetupDlg;
class TTQBmpBtn;
struct TPrintValg;

class TfPrintDlg : public TfPrintFrameDlg {
  Q_OBJECT
public:
  explicit TfPrintDlg(TMainForm& main, QWidget* owner = nullptr);
  ~TfPrintDlg() override;

  // Fills the boxes from the saved choice narrowed to the customer's situation; Couple: two
  // persons; Beregningstype 1 final, 2 preliminary tax.
  void InitValg(bool couple, uint8_t beregningstype);
  // The boxes into the main window's choice, saved; the form kinds stay.
  void StoreValg();
  void CheckSkattekort();
  void CheckBlanketter();

  void UdskrivBtnClick() override;
  void VisBtnClick() override;
  void PrtValgBtnClick() override;

  TTQBmpBtn* TQBmpBtn3;
  QGroupBox *P1Grp, *P2Grp, *FaellesGrp, *OevrigeGrp, *DanskeGrp, *EngelskeGrp;
  // [0] person 1, [1] person 2.
  QCheckBox *ForSkema[2], *ForOpgor[2], *SelvAngiv[2], *AarsOpgor[2], *UnderSpec[2], *cbEjendomsskema[2];
  QCheckBox *DetBrgn, *cbSatser, *cbDetaljerEjendomme, *KoncBrgn;
  QCheckBox *ChkGrafik, *ChkEngelskeTekster, *IngenNulBel;
  TTQBmpBtn *TQBmpBtnTopDK, *TQBmpBtnBundDK, *TQBmpBtnTopUK, *TQBmpBtnBundUK;
  // The printer set-up and the print dialog, on the program's printer object.
  std::unique_ptr<TPrinterSetupDlg> PrinterSetupDlg;
  std::unique_ptr<TPrinterDlg> PrinterDlg;

protected:
  void FormCreate() override;
  void FormShow() override;

private:
  // The computation brought up to date when it is not; false when it still is not.
  bool SikrBeregning();
  // The boxes into V (the form kinds stay).
  void LaesBokse(TPrintValg& v) const;
  TPrintValg& Valg();
  TMainForm& Main;
};

// The printer object's open document ended, when this program's setting (Sektion, Noegle;
// default true) asks for it: before a print selection or a preview starts.
void AfslutPrinterDokument(const char* sektion, const char* noegle);

// The print selection and the header and footer editors in the window registry.
void RegisterUdskriftsvalg();
