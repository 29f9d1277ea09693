// Board or lodging abroad: the specification behind the board and the lodging rows.
#pragma once

#include "taxmodule/foreign/uunderu5.h"

class QLabel;

// "Kostudgifter" (sub-type 1) or "Boligudgifter" (2): two day-rate lines in a foreign currency,
// the exchange rate per 100 units and the employer's allowance.
class TfUdland6 : public TfUdlandSpec {
  Q_OBJECT
public:
  TfUdland6(QWidget* owner, TKundeSession& kunde);
  void SetupSpec(TSSpcFelt0Obj* list, int person, int subType, const std::string& captionText, int halfRelief,
                 const TFeltCelle& block, bool partYear, int fieldNo);
  void edDogn1Exit();

  TJustEdit *edDogn1, *edDogn2, *edSats1, *edSats2, *edBel1, *edBel2, *edIAlt, *edKurs, *edDKSum, *edGodt;
  QLineEdit* edValuta;
  QLabel* labSubType;
  int SubType = 1;

protected:
  std::vector<const QLineEdit*> SnapshotEdits() const override;
  bool CheckRequired() override;
  bool IsEmptyInput() const override;
  void Recalc() override;

private:
  struct TVaerdier {
    double Dogn1 = 0, Dogn2 = 0, Sats1 = 0, Sats2 = 0, Bel1 = 0, Bel2 = 0, IAlt = 0, DKSum = 0, Godt = 0, Kurs = 0,
           DelAar = 0, HelAar = 0;
  } V;
  TSSpcLineObj* Line(int n) const;
  void ShowLine(int n);
  void StoreLine(int n);
  void ReadEdits();
  void Compute();
  void ShowValues();
  void LoadLines();
  void ShowSums();
};
