// "Vælg kundens arbejdsplan": the choice among the customer's work plans.
#pragma once

#include <string>
#include <vector>

#include "kit/windows/utqdlg.h"

class QComboBox;
class QGroupBox;
class QLabel;

class TfPlanVlg : public TfTQDlg {
  Q_OBJECT
public:
  explicit TfPlanVlg(QWidget* owner = nullptr);

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QComboBox* cbPlaner;

  // The drop-down list emptied and given the names in order.
  void FillPlans(const std::vector<std::string>& names);
  // That name selected (letter case ignored); the first when the list lacks it.
  void SelectPlan(const std::string& name);
  std::string SelectedPlan() const;
};

// The modal choice the shell's ChooseWorkPlan asks for: Index preselected, the chosen one
// back on OK.
bool ChoosePlanModal(QWidget* owner, const std::vector<std::string>& names, int& index);
