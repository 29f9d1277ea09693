// The dialog "Definér satser": a person's own municipal, church and limited-liability rates.
#pragma once

#include <array>
#include <string>

#include "kit/widgets/forms.h"

class QLabel;
class QPushButton;
class TJustEdit;

class TfSelvDefNy : public TForm {
  Q_OBJECT
public:
  explicit TfSelvDefNy(QWidget* owner = nullptr);

  // The rate labels' texts; the limited-liability edit is open only with limited liability.
  void VisSatser(const std::string& kommune, const std::string& kirke, bool begrAktiv, const std::string& begr);
  void HentSatser(double& kommune, double& kirke, double& begr) const;
  // Whether edit i (0 municipal, 1 church, 2 limited liability) differs from its text on opening.
  bool SatsAendret(int i) const;
  void TQOk1Click();

  QLabel* lblOverskrift;
  TJustEdit *KommPct, *KirkePct, *BegrPct;
  QPushButton *TQOk1, *TQCancel1, *TQHelp1;

private:
  std::array<std::string, 3> FVist;  // the texts the edits showed on opening
  std::array<double, 3> FSatser{};
};
