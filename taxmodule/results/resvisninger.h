// The four views of the last computation: the income and computation overview, the
// specification of the taxes, the business amounts and the losses carried forward.
#pragma once

#include "taxmodule/results/resview.h"

class TMainForm;

class TfIndkBeregnRes : public TfResultatVisning {
public:
  explicit TfIndkBeregnRes(QWidget* owner, TKundeSession& session);
  // Pages: the income overview, the same for the whole year, the final tax, the preliminary
  // tax and the tax card.
  enum { cIndkomst, cHelaar, cSlutskat, cForskudsskat, cSkattekort };
  // The tax card page's warning for the persons whose tax card the computation did not make;
  // empty when there is none.
  std::string SkattekortAdvarsel() const;

protected:
  bool SideMulig(int side) override;
  void FillAllPages(TResultatSider& s, TZediBeregning& b) override;
  void SideSkiftet(int side) override;

private:
  void FillIndkomstPage(TResultatSider& s, TZediBeregning& b, const TResultatPar& r, uint8_t kolonne, int side);
  void FillSlutskat(TResultatSider& s, TZediBeregning& b);
  void FillForskudsskat(TResultatSider& s, TZediBeregning& b);
  void FillSkattekort(TResultatSider& s, TZediBeregning& b);
};

class TfSpecRes : public TfResultatVisning {
public:
  explicit TfSpecRes(QWidget* owner, TKundeSession& session);
  enum { cSpecifikation, cIndkomstskat, cIndkomstskatHelaar, cAMGrundlag, cAMBidrag, cEjendomsvaerdiskat };

protected:
  bool SideMulig(int side) override;
  void FillAllPages(TResultatSider& s, TZediBeregning& b) override;
};

class TfVirkRes : public TfResultatVisning {
public:
  explicit TfVirkRes(QWidget* owner, TKundeSession& session);

protected:
  bool SideMulig(int) override { return true; }
  void FillAllPages(TResultatSider& s, TZediBeregning& b) override;
};

class TfUnderRes : public TfResultatVisning {
public:
  explicit TfUnderRes(QWidget* owner, TKundeSession& session);

protected:
  bool SideMulig(int) override { return true; }
  void FillAllPages(TResultatSider& s, TZediBeregning& b) override;

private:
  // The rows of one loss kind 1..6, Ord naming what is lost ("underskud", "aktieskat").
  void AddLossBlock(TResultatSider& s, int side, const TZediBeregning& b, const char* ord, int art);
};

// The views in the window registry, each wired to the main window's computation and refilled
// after it.
void RegisterResultatVinduer();
// The open views refilled in their order after a computation.
void RefreshResultatVinduer(TMainForm& form);
