// The modal edit dialog: OK, Cancel and Help; on closing it asks whether changed data are
// to be kept, stores the controls into the object, validates, and stays open on an error.
#pragma once

#include <string>
#include <vector>

#include "kit/windows/ubusianc.h"

class QFrame;
class QPushButton;
class QWidget;

class TfModalAnc : public TfBusinessAnc {
  Q_OBJECT
public:
  explicit TfModalAnc(QWidget* owner = nullptr);

  bool Confirmed = false;
  bool LoadOnShow = true;
  std::string ChangedQuestion = "Billedets data er ændrede. Skal ændringerne gemmes?";
  bool CheckOnClose = true;
  bool Discarded = false;

  void CloseCheck(QObject* sender, const std::vector<uint8_t>& validateGroups, bool& canClose,
                  int32_t param, uint8_t mode, const std::vector<uint8_t>& warningGroups);

  virtual void btnOKClick();
  virtual void btnHelpClick();

  QFrame* pnlBottom;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnHelp;
  QWidget* pnlClient;

protected:
  void FormCreate() override;
  void FormShow() override;
  void FormCloseQuery(bool& canClose) override;
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  // The Yes/No/Cancel question about changed data; true when closing goes on.
  bool AskToKeepChanges(bool& canClose, uint8_t mode);
};
