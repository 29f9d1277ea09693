// "Simulering på valg af ordning": the comparison of the schemes, a block of rows per
// combination and a column per person and for both.
#pragma once

#include "business/core/virksim.h"
#include "business/results/uvirkvisning.h"

class TfSimValg : public TfVirkVisning {
  Q_OBJECT
public:
  TfSimValg(TMainForm& main, int personCount, const SchemeComparison& comparison);

  const int PersonCount;
  const SchemeComparison Comparison;

  std::vector<RowDef> RowList() const override;
  void InitHeader() override;
  void BuildRows() override;
  void LoadValues(int) override;
  void Print(TPrtPrinter& printer) override;

protected:
  void FormCreate() override;
};

