// The read-only views of the last computation: one notebook page per topic, one grid per page
// with a text column and one amount column per person. Each view is this window with its own
// pages and fills; it asks the main window to compute when it is activated and is refilled after
// every computation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/kundesession.h"
#include "kit/windows/utqsdi.h"
#include "kit/windows/utqsdich.h"
#include "taxcalc/driver/personresultat.h"
#include "taxcalc/results/resultatbeloeb.h"
#include "taxmodule/results/resutil.h"

class TEntryGrid;
class TNotebook;
class TOvcTable;
class TZediBeregning;

// Where a figure of a row comes from: a member of a result record (its offset), a member of
// the result summary, a return field of the tax record, a block of the sums record, a member
// of the contribution record (its offset), or the figure the printouts print under the row's
// account text.
enum class TKildeArt : uint8_t { Resultat, Summer, Felt, Sum1, Arbm, Tekst };

enum : uint8_t { cResSkjul = 1, cResNeg = 2, cResKunSide1 = 4, cResSum = 8 };

// One row of a view's table of rows: the account text (0: the quoted Caption), the figure and
// the flags above.
struct TResLinje {
  int32_t Tekst;
  TKildeArt Art;
  std::size_t Nr;
  const char* Felt = nullptr;
  uint8_t Flag = 0;
  const char* Caption = nullptr;
};

constexpr TResLinje ResLinje(int32_t tekst, std::size_t offset, uint8_t flag = 0) {
  return {tekst, TKildeArt::Resultat, offset, nullptr, flag, nullptr};
}
constexpr TResLinje SummerLinje(int32_t tekst, int medlem, uint8_t flag = 0) {
  return {tekst, TKildeArt::Summer, static_cast<std::size_t>(medlem), nullptr, flag, nullptr};
}
constexpr TResLinje FeltLinje(int32_t tekst, const char* felt, uint8_t flag = 0) {
  return {tekst, TKildeArt::Felt, 0, felt, flag, nullptr};
}
constexpr TResLinje Sum1Linje(int32_t tekst, int blok, uint8_t flag = 0) {
  return {tekst, TKildeArt::Sum1, static_cast<std::size_t>(blok), nullptr, flag, nullptr};
}
constexpr TResLinje ArbmLinje(int32_t tekst, std::size_t offset, uint8_t flag = 0) {
  return {tekst, TKildeArt::Arbm, offset, nullptr, flag, nullptr};
}
constexpr TResLinje TekstLinje(int32_t tekst, uint8_t flag = 0) {
  return {tekst, TKildeArt::Tekst, 0, nullptr, flag, nullptr};
}
#define KV_RES(m) offsetof(PersonResultat, m)
#define KV_ARBM(m) offsetof(TArbmRec, m)

// The records one fill reads: the computation object of the last computation (the tax record,
// the sums record, the contribution record), the result pair of the page and its column, and
// the result summary of that pair and column.
struct TResFyld {
  TZediBeregning& B;
  const TResultatPar* R = nullptr;
  uint8_t Kolonne = 1;
  Summer S{};

  TResFyld(TZediBeregning& b, const TResultatPar& r, uint8_t kolonne);
  static double Medlem(const PersonResultat& r, std::size_t offset);
  double Figur(const TResLinje& l, int person) const;
  double Res(std::size_t offset, int person) const { return Medlem((*R)[person], offset); }
};

// What a view of the last computation does when it is activated: the main window's computation,
// not forced, then the view refilled, except at its first activation (it was just filled). The
// activations that the computation's own messages cause ask nothing, nor does the one that follows
// a failed computation.
class TAktiveringsBeregning {
public:
  void Aktiveret(QWidget* view, const std::function<bool(bool forced)>& beregn, const std::function<void()>& opfyld);

private:
  bool FFoersteAktivering = true;
  bool FIAktivering = false;
  bool FSpringAktiveringOver = false;
};

class TfResultatVisning : public TfTQSDICh {
  Q_OBJECT
public:
  struct TSideDef {
    const char* Caption;
  };
  TfResultatVisning(QWidget* owner, TKundeSession& session, const char* name, const char* caption,
                    std::vector<TSideDef> sider, int skaermKode, long hjaelp, bool fokusEfterRefresh);
  ~TfResultatVisning() override;

  // The main window's computation (not forced on activation), the persons whose column is
  // hidden, and the last computation's records; set by whoever makes the view.
  std::function<bool(bool forced)> Beregn;
  std::function<bool(int person)> PersonSkjult;
  std::function<std::unique_ptr<TZediBeregning>()> SidsteBeregning;
  // Called when the view closes (the main window forgets it).
  std::function<void()> OnClosed;

  // Refills every page from the last computation; a failure is shown and the rows stay.
  void RefreshResult();
  // The help context of the view; false: the help is shown.
  bool ShowHelp(int command, long& topic);

  const int SkaermKode;
  const bool FokusEfterRefresh;
  TKundeSession& Session;
  const TResultatSider& Sider() const { return *FSider; }
  TEntryGrid& Grid(int side) { return *FGrids.at(static_cast<std::size_t>(side)); }
  TOvcTable* Table(int side) { return FTables.at(static_cast<std::size_t>(side)); }
  TNotebook* NoteBook = nullptr;
  int Side() const;
  // Selects a page as the user does.
  void VaelgSide(int side);
  bool SideAktiv(int side) const;
  int BaseTekstBredde() const { return FBaseBredde; }
  // The row of a page added with the account text; 0 when the page has none.
  int FindRaekke(int side, int32_t tekstNr) const;
  std::string CellText(int side, int row, int col) const { return FSider->CellText(side, row, col); }
  bool RaekkeSkjult(int side, int row) const;

  // The rows of a table into a page: each row's figure of both persons; negated and hidden
  // rows by their flags; rows marked for page 1 only when Side1.
  static void AddLinjer(TResultatSider& s, int side, const TResFyld& f, const TResLinje* fra, const TResLinje* til,
                        bool side1 = true);
  template <std::size_t N>
  static void AddLinjer(TResultatSider& s, int side, const TResFyld& f, const TResLinje (&l)[N], bool side1 = true) {
    AddLinjer(s, side, f, l, l + N, side1);
  }
  static int AddLinje(TResultatSider& s, int side, const TResFyld& f, const TResLinje& l);

protected:
  // Which pages are enabled (and filled), decided once when the view is made.
  virtual bool SideMulig(int side) = 0;
  // Fills every enabled page into the store.
  virtual void FillAllPages(TResultatSider& s, TZediBeregning& b) = 0;
  // After the user moved to another page.
  virtual void SideSkiftet(int side) { (void)side; }

  void FormCreate() override;
  void FormActivate() override;
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;

private:
  std::unique_ptr<TResultatSider> Fyld();
  void VisAlle();
  void LayoutColumns();
  std::vector<TSideDef> FSideDefs;
  std::vector<std::unique_ptr<TEntryGrid>> FGrids;
  std::vector<TOvcTable*> FTables;
  std::vector<bool> FAktiv;
  std::unique_ptr<TResultatSider> FSider;
  int FBaseBredde = 0;
  bool FKlar = false;
  TAktiveringsBeregning FAktivering;
};

// The account text of a number from the program's texts file; the file's error when it is
// missing.
std::string ResultatTekst(int32_t nr);
