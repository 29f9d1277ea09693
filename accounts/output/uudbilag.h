// The voucher list "Bilagsliste": every record of the open customer's accounts with its voucher
// number, in voucher order, narrowed to the duplicates on request, with the couple's private
// consumption of the five previous years below, on screen and in print.
#pragma once

#include <string>
#include <vector>

#include "accounts/core/statements/udbilag.h"
#include "accounts/output/utabelrapport.h"
#include "kit/widgets/entrygrid.h"

class QMenu;
class QPushButton;
class QWidget;
class TOvcTable;
class TPRKundeSession;
class TPrtPrinter;
class TTableHandler;

class TfUdBilag : public TfTabelRapport {
  Q_OBJECT
public:
  TfUdBilag(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer, const std::string& settingsFolder);
  ~TfUdBilag() override;

  // The list's rows under the voucher table's line types; the window must be the open list.
  void SetLineList(TBilagLineList list);
  void SetPrivatforbrug(const TPrivatforbrug& values);
  void PreparePrint() { BuildPrint(); }
  // Between all vouchers and the duplicates; the private consumption stays.
  void DubBtnClick();
  // The help popup of the duplicates button's tag.
  void WhatsThisClick();

  TEntryGrid BilagGrid{1, 7, 1};
  TEntryGrid PrivatforbrugGrid{1, 6, 1};
  TOvcTable* BilagTable = nullptr;
  TOvcTable* PrivatforbrugTable = nullptr;
  TTableHandler* TableHandler = nullptr;
  TTableHandler* TableHandler1 = nullptr;
  QPushButton* DubBtn = nullptr;
  QMenu* PopupMenu1 = nullptr;
  bool Dubletter = false;
  TBilagLineList LineList;
  TPrivatforbrug Privatforbrug;

protected:
  void FormShow() override;
  void FormClose(TCloseAction& action) override;
  void resizeEvent(QResizeEvent* e) override;
  void GenerateTables(THiPrintNT& hiPrint) const override;
  void AddLayouts(THiPrintNT& hiPrint, bool grafik) const override;
  std::vector<std::string> ColumnHeadings() const override;
  bool IsOpenInstance() const override;
};

// The open voucher list; null while none is open.
extern TfUdBilag* fUdBilag;

// Mode 3 shows the list (an open one comes forward); 1 prints it at once and 2 previews it and
// prints when asked, both on a window of their own that closes afterwards. False, after saying
// so, when there is no voucher line; another mode raises TBilagException.
bool VisBilagRap(TPRKundeSession& session, int mode, TPrtPrinter& printer, const std::string& settingsFolder,
                 QWidget* owner);
// The same on the program's printer.
bool VisBilagRap(TPRKundeSession& session, int mode, const std::string& settingsFolder, QWidget* owner);

// "Bilagsliste" in the window registry.
void RegisterBilagsliste();
