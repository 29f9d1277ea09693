// The net-salary calculator "Nettoløn": per person the gross salary that leaves a wished payout
// after all tax, found by the computation's net-salary search on copies of the customer, so the
// customer's data, file and results stay as they were.
#pragma once

#include <cstdint>
#include <functional>

#include "data/kundesession.h"
#include "kit/ufbasedlg.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TKundeBeregning;
class TOvcPictureFieldEx;
class TTQBmpBtn;
class TTQHelpBtn;

// What the calculator keeps of its last result for the printout, per person (index 0 person 1).
struct TNettoloenBlokke {
  struct TResultat {
    double Brutto = 0, Zedi = 0, Bidrag = 0, Udbetaling = 0, Teknikerfradrag = 0;
  };
  struct TInput {
    double OensketUdbetaling = 0;
    uint8_t AMBidrag = 0, Tekniker = 0;
  };
  // The personal income, capital income and deductions of the customer's final result, the first
  // two less the third, and the wage entered in field 1201.
  struct TTal {
    double Tal[5] = {};
  };
  TResultat Resultat[2];
  TInput Input[2];
  TTal Tal[2];
};

class TfUNetto : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfUNetto(QWidget* owner, TKundeSession& session, TKundeBeregning& beregning);

  // Disables the inputs of the locked persons, and person 2's without person 2.
  void SetPersons(bool person2);
  // The search for both persons; on success the result labels and the blocks. False, after the
  // warning, when it failed (the labels keep their texts) or a wished payout is no amount.
  bool Beregn(bool visAdvarsel = true);
  // Recomputes, then hands the blocks to the printout in Danish (0) or English (1).
  void PrintClick(uint8_t sprog);

  static void LaasPictureField(TOvcPictureFieldEx* f);
  static void AabenPictureField(TOvcPictureFieldEx* f);

  // The printout; the print buttons are disabled while it is missing.
  std::function<void(const TNettoloenBlokke& blokke, uint8_t sprog)> Udskriv;
  TNettoloenBlokke Blokke;

  TOvcPictureFieldEx* OvcpfRaadighed[2];
  QCheckBox* chAM[2];
  QCheckBox* chTekn[2];
  QPushButton* BeregnBtn;
  QLabel *lResBrutto[2], *lResZedi[2], *lResBidrag[2], *lResRaadighed[2], *lResTekn[2];
  QLabel* lblTekn;
  TTQBmpBtn* LukBtn;
  QPushButton* Print;
  TTQHelpBtn* TQHelp1;
  QPushButton* PrintEnglesk;

protected:
  void FormCreate() override;
  void FormShow() override;

private:
  TKundeSession& Session;
  TKundeBeregning& Beregning;
};

// The calculator in the window registry; the printout comes from the registry's slot.
void RegisterNettoloen();
