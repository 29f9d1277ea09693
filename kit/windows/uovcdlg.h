// The base of the modal table dialogs: the edit dialog with an entry controller, soft validation
// and error colours for its entry fields; it is modified when a field is, and valid when every
// field is.
#pragma once

#include <QColor>
#include <memory>

#include "kit/widgets/controller.h"
#include "kit/windows/utqdlg.h"

class TEntryGrid;
class TOvcTable;

class TfOvcDlg : public TfTQDlg {
  Q_OBJECT
public:
  explicit TfOvcDlg(QWidget* owner = nullptr);
  ~TfOvcDlg() override;

  struct TErrorColors {
    QColor Text, Background;
  };
  TEntryController OvcControllerMaster;
  std::unique_ptr<TErrorColors> ErrorColors;
  // Gives every entry field the error colours.
  void SetErrorColors(const TErrorColors& colors);

  // A table of rows to choose from (browse-row mode) over the dialog's client area of Width by
  // Height above its buttons; Enter chooses the active row as OK does.
  TOvcTable* AddBrowseTable(TEntryGrid& grid, const char* name, int width, int height);

  bool IsModified() override;
  // The first invalid field takes the focus.
  bool ValidateData() override;

protected:
  void FormCreate() override;
};
