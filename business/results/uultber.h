// "Ultimo specifikationer": the year-end specification of the business tax scheme of each VSO
// person, from the account summary taken when the window is made.
#pragma once

#include "business/core/vsoberegning.h"
#include "business/results/uvirkvisning.h"

class TfBeregnUlt : public TfVirkVisning {
  Q_OBJECT
public:
  TfBeregnUlt(TMainForm& main, uint8_t firstPerson, uint8_t lastPerson, const TVSOKontoOversigt& summary);

  const TVSOKontoOversigt Summary;

  std::vector<RowDef> RowList() const override;
  void InitHeader() override;
  void LoadValues(int) override;

protected:
  void FormCreate() override;
};
