// The line-by-line specification of a field that carries labour-market contributions ("AM-bidrag"
// and "SP-bidrag"), and the one of income with tax withheld: the sub-specification grid with
// other columns, sums and blocks.
#pragma once

#include <array>

#include "taxmodule/entry/uunder3.h"

// Income, contribution, net amount, full-year amount, tax, "AM-bidrag", "SP-bidrag". Blocks:
// income, net amount, contribution, tax, "AM-bidrag", "SP-bidrag".
class TfUnderSpec1 : public TfUnderSpec3 {
  Q_OBJECT
public:
  using TBlocks = std::array<TFeltCelle, 6>;
  TfUnderSpec1(QWidget* owner, TKundeSession& kunde);

  // GridColumn: the caller's sub-specification column (2 person 1, 5 person 2), which names the
  // caption. TaxKind 1 "A-skat", otherwise "B-skat".
  void Setup(int gridColumn, const std::string& fieldNoText, int taxKind, bool partYear, int person,
             const TBlocks& blocks);
  // The blocks as OK left them; true when the field keeps lines for the person.
  bool GetResult(TBlocks& blocks) const;

  TBlocks Blocks{};
  // The field's blocks in the tax record, filled by OK before the customer is saved.
  std::array<TFeltCelle*, 6> FieldBlocks{};
  // Labour-market and special pension contribution rates of the person's year.
  double AmRate() const;
  double SpRate() const;

protected:
  void CommitAmount(int row, int col, double value, TSSpcLineObj& line) override;
  void ShowSums() override;
  void PutSums(bool deletedEmpty) override;
  void PutBlocksInRecord() override;

private:
  bool Deceased() const;
};

// Income, its full-year amount and tax withheld. Blocks: income, tax.
class TfUnderSpec2 : public TfUnderSpec3 {
  Q_OBJECT
public:
  using TBlocks = std::array<TFeltCelle, 2>;
  TfUnderSpec2(QWidget* owner, TKundeSession& kunde);

  void Setup(const std::string& fieldNoText, int taxKind, bool partYear, int person, const TBlocks& blocks);
  bool GetResult(TBlocks& blocks) const;

  TBlocks Blocks{};
  std::array<TFeltCelle*, 2> FieldBlocks{};

protected:
  void PutSums(bool deletedEmpty) override;
  void PutBlocksInRecord() override;
};

std::unique_ptr<TfUnderSpec1> NewUnderSpec1(TMainForm& main, QWidget* owner);
std::unique_ptr<TfUnderSpec2> NewUnderSpec2(TMainForm& main, QWidget* owner);
