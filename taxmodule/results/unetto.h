// The net-salary calculator "Nettoløn": per person the gross salary that leaves a wished payout
// after all tax, found by the computation's net-salary search on copies of the customer, so the
// customer's data, file and results stay as they were.
#pragma once

#include <cstdint>
#include <functional>

#include "data/kundesession.h"
#include "kit/windows/ufbasedlg.h"
#include "taxmodule/printouts/nettoloenblokke.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TKundeBeregning;
class TMainForm;
class TOvcPictureFieldEx;
class TTQBmpBtn;
class TTQHelpBtn;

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

// The printout of the calculator's blocks in Danish (0) or English (1) on the program's printer:
// previewed, and printed when the preview says so. A line that fails is shown once and nothing
// is printed.
void UdskrivNettoloen(TMainForm& m, const TNettoloenBlokke& blokke, uint8_t sprog);
// UdskrivNettoloen in the registry's slot.
void RegisterNettoloenUdskrift();
