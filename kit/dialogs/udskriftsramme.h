// The frame the modules' print choices "Udskriftsvalg" stand on: the dialog's name, caption and
// help topic, the module's own choice at the left, the button column at the right (print,
// preview, printer set-up, the module's own buttons, cancel, help), a least size, and print and
// preview guarded, so that a failure is told and the dialog stays open for another choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/windows/ufbasedlg.h"

class QHBoxLayout;
class TTQBmpBtn;

// A button of the column: its object name, caption (UTF-8) and help topic.
struct TPrintFrameButton {
  const char* Name;
  const char* Caption;
  long HelpContext;
};

// What one module's frame has of its own.
struct TPrintFrame {
  // Between the printer set-up and cancel, in this order.
  std::vector<TPrintFrameButton> OwnButtons;
  const char* CancelName = "AnnullerBtn";
  const char* CancelCaption = "Annuller";
  // The least size; a choice that asks for more gets that.
  int MinWidth = 0, MinHeight = 0;
  // How the failure of print or preview is told.
  std::function<void(const std::string&)> ShowFailure;
};

class TfPrintFrameDlg : public TfOIBaseDialog {
  Q_OBJECT
public:
  ~TfPrintFrameDlg() override;

  virtual void UdskrivBtnClick() = 0;
  virtual void VisBtnClick() = 0;
  virtual void PrtValgBtnClick() = 0;

  TTQBmpBtn *UdskrivBtn = nullptr, *VisBtn = nullptr, *PrtValgBtn = nullptr, *HelpBtn = nullptr;

protected:
  explicit TfPrintFrameDlg(QWidget* owner);
  // The row the module's choice goes in, from the left.
  QHBoxLayout* Top;
  // Adds the button column at the right of Top once the choice is in it, sizes the dialog and
  // connects print, preview and the printer set-up. The module's own buttons in their order,
  // then cancel.
  std::vector<TTQBmpBtn*> AddButtonColumn(const TPrintFrame& frame);
};
