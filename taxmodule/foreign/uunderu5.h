// The small specifications behind single rows of the foreign-income forms: the export workers'
// standard deduction as days times an amount per day, and board or lodging abroad. Both edit a
// copy of the row's lines and hand the amount and full-year amount back in a four-amount block
// (per person: amount with its 32-bit word, full-year amount); the lines reach the customer
// only through the calling form's own OK.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/feltcelle.h"
#include "data/kundesession.h"
#include "data/sfeltobj.h"
#include "kit/windows/ufbasedlg.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TJustEdit;

class TfUdlandSpec : public TfOIBaseDialog {
  Q_OBJECT
public:
  TfUdlandSpec(QWidget* owner, TKundeSession& kunde);
  ~TfUdlandSpec() override;

  // The block as OK left it; true when the list keeps lines.
  bool GetSpecResult(TFeltCelle& block) const;

  void OkBtnClick();
  void CancelBtnClick();
  void DelBtnClick();

  TSSpcFelt0Obj* List = nullptr;
  std::unique_ptr<TSSpcFelt0Obj> WorkLines;
  TFeltCelle Block{};
  int Person = 1, FieldNo = 0;
  bool Deleted = false;
  QGroupBox* GroupBox;
  QWidget* P2Panel;
  TJustEdit *edDelAar, *edHelAar;
  QPushButton *OkBtn, *CancelBtn, *DelBtn;

protected:
  // The working copy, caption and full-year panel; the derived set-up loads its lines after.
  void SetupCommon(TSSpcFelt0Obj* list, const std::string& captionText, int halfRelief, int person,
                   const TFeltCelle& block, bool partYear, int fieldNo);
  // A number edit: Decimals after the comma, "." between thousands.
  TJustEdit* NumberEdit(int decimals, const std::string& text);
  static double Value(const TJustEdit* e);
  static void Show(TJustEdit* e, double v, int decimals);
  double FullYear(double amount);
  // The edits Cancel compares with their texts at set-up.
  void TakeSnapshots();
  virtual std::vector<const QLineEdit*> SnapshotEdits() const = 0;
  // False after telling which edit must be filled in.
  virtual bool CheckRequired() = 0;
  virtual bool IsEmptyInput() const = 0;
  virtual void Recalc() = 0;
  virtual void ResetEdits() {}
  bool RequireFilled(QLineEdit* e);
  TKundeSession& Kunde;
  QWidget* Body;

private:
  std::vector<std::string> Snapshots;
};

// "Standardfradrag": days times the amount per day.
class TfUdland5 : public TfUdlandSpec {
  Q_OBJECT
public:
  TfUdland5(QWidget* owner, TKundeSession& kunde);
  // AnyPartYear and the customer file's path of the callers are not needed here.
  void SetupSpec(TSSpcFelt0Obj* list, int halfRelief, const std::string& captionText, int person,
                 const TFeltCelle& block, bool partYear, int fieldNo);
  void edDognExit();

  TJustEdit *edDogn, *edBelob;
  // "Specifikation af felt " and the field the specification is behind.
  QLabel* labSpec;
  double ResultAmount = 0, ResultFullYear = 0;

protected:
  std::vector<const QLineEdit*> SnapshotEdits() const override;
  bool CheckRequired() override;
  bool IsEmptyInput() const override;
  void Recalc() override;
  void ResetEdits() override;

private:
  TSSpcLineObj* Line1() const;
  void LoadLine();
  void CalcLine();
  void StoreLine();
  void ShowSums();
};
