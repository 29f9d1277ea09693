// "Simulering": one interval simulation, the simulated amount and its four results in 21 rows,
// for variant 1 after the two deferred-tax rates.
#pragma once

#include "business/core/virksim.h"
#include "business/results/uvirkvisning.h"

class TfSimVis : public TfVirkVisning {
  Q_OBJECT
public:
  TfSimVis(TMainForm& main, int variant, int person, const SimulationTable& table, int kind);

  const int Kind, Person, Variant;
  const SimulationTable Table;

  std::vector<RowDef> RowList() const override;
  void InitHeader() override;
  void BuildRows() override;
  void LoadValues(int) override;
  void Print(TPrtPrinter& printer) override;
  void SetHelpContextOfKind();

protected:
  void FormCreate() override;
};

// The help context of a simulation kind's window and bounds dialog; 0 for another kind.
long SimulationHelpContext(int kind);
