// The start dialog a main window offers after start: create new, open, the customer list, the
// recently used files and a custom action, in a borderless form placed inside a control of the
// main window or docked below it. Clicks go to the owner through one event; the recently used
// files are kept per program in the registry.
#pragma once

#include <QColor>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kit/dialogs/actionlabel.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"

class QFrame;
class QLabel;
class QTimer;
class TAppStartDialog;

class EAppStartDialogException : public Exception {
public:
  using Exception::Exception;
};

enum class TVisibleObjectsType { votCreateNew = 0, votOpen = 1, votCustomerList = 2, votLastUsed = 3, votCustom = 4 };
using TVisibleObjectsTypes = std::set<TVisibleObjectsType>;
enum class TDisplayStyleType { dstPlaceInsideControl = 0, dstDockOnControlBorder = 1 };
enum class TDialogStyleType { dsOldStyle = 0, dsNewStyle = 1 };

inline constexpr int cMaxLastUsedFiles = 5;

// The borderless form of the start dialog.
class TfAppStartDialog : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfAppStartDialog(QWidget* owner = nullptr);

  // One group: a panel with a bold heading and one action label.
  struct TGroup {
    QFrame* Panel = nullptr;
    QLabel* Heading = nullptr;
    TActionLabel* Action = nullptr;  // none for the last-used group
  };
  TGroup grpCreateNew, grpOpen, grpCustomerList, grpLastUsed, grpCustom;
  QLabel* labDato = nullptr;     // column heading "Dato"
  QLabel* labGemtSom = nullptr;  // column heading "Gemt som"

  QFrame* pnlImages = nullptr;
  QLabel* imgApplication = nullptr;
  QLabel* imgCompany = nullptr;
  QFrame* pnlMain = nullptr;
  QLabel* imgWaterMark = nullptr;
  QFrame* pnlDate = nullptr;
  QLabel* labDate = nullptr;
  QLabel* labTime = nullptr;
  // The frame shown while docked: left, right, bottom and the 1-pixel top line.
  QFrame* shpLeft = nullptr;
  QFrame* shpRight = nullptr;
  QFrame* shpBottom = nullptr;
  QFrame* shpTop = nullptr;
  QTimer* Timer = nullptr;

  // Style values, copied from the style table by the component.
  int CompanyPictureWidth = 182;
  std::string CompanyPictureName = "LOGO_OLD";
  std::string WaterMarkName = "WM_OLD";
  QColor PanelColor{0x00, 0x00, 0x66};
  QColor HeadingColor;
  QColor DateTextColor{Qt::white};

  // The generated last-used lines (dates and action labels).
  std::vector<QLabel*> LastUsedLines;

  void SetFrameVisible(bool on);
  // Date and time lines from the clock.
  void UpdateDateTime();
  void ApplyStyle();

  std::function<void(QEvent::Type)> OnWatchedEvent;  // the component's repositioning

protected:
  void FormShow() override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

class TCaptionsObj {
public:
  explicit TCaptionsObj(TfAppStartDialog* form);
  const std::string& Caption_CreateNew() const { return F[0]; }
  const std::string& Caption_CreateNewAction() const { return F[1]; }
  const std::string& Caption_Open() const { return F[2]; }
  const std::string& Caption_OpenAction() const { return F[3]; }
  const std::string& Caption_CustomerList() const { return F[4]; }
  const std::string& Caption_CustomerListAction() const { return F[5]; }
  const std::string& Caption_LastUsed() const { return F[6]; }
  const std::string& Caption_Custom() const { return F[7]; }
  const std::string& Caption_CustomAction() const { return F[8]; }
  void SetCaption_CreateNew(const std::string& v) { Set(0, v); }
  void SetCaption_CreateNewAction(const std::string& v) { Set(1, v); }
  void SetCaption_Open(const std::string& v) { Set(2, v); }
  void SetCaption_OpenAction(const std::string& v) { Set(3, v); }
  void SetCaption_CustomerList(const std::string& v) { Set(4, v); }
  void SetCaption_CustomerListAction(const std::string& v) { Set(5, v); }
  void SetCaption_LastUsed(const std::string& v) { Set(6, v); }
  void SetCaption_Custom(const std::string& v) { Set(7, v); }
  void SetCaption_CustomAction(const std::string& v) { Set(8, v); }

private:
  void Set(int index, const std::string& value);
  QLabel* Control(int index) const;
  TfAppStartDialog* Form;
  std::string F[9];
};

class TLastUsedObj {
public:
  // Loads the list from the registry (raises when Dialog is none).
  explicit TLastUsedObj(TAppStartDialog* dialog);

  int FileCount() const { return FFileCount; }
  // Outside 0..5: an error box and the old value stays; otherwise stored and the dialog
  // refreshed.
  void SetFileCount(int value);
  int Count() const { return static_cast<int>(List.size()); }
  const TFileObj& Item(int index) const { return *List.at(index); }

  void LoadFromRegistry();
  void SaveToRegistry();
  // "Software\Zazereru Dudidazedu\<title>\AppStartDialog".
  static std::string RegistryKey();

  std::vector<std::unique_ptr<TFileObj>> List;  // entry 0 the most recent

private:
  int IndexOf(const TFileObj& f) const;
  friend class TAppStartDialog;
  TAppStartDialog* Dialog;
  int FFileCount = 0;
};

class TAppStartDialog : public TOIBaseComponent {
  Q_OBJECT
public:
  // Owner: the form the component sits on (EAppStartDialogException otherwise).
  explicit TAppStartDialog(QObject* owner);
  ~TAppStartDialog() override;

  TfAppStartDialog* Form() const { return FForm; }

  QWidget* OwnerControl() const { return FOwnerControl; }
  void SetOwnerControl(QWidget* control) { FOwnerControl = control; }
  TActionObj* SelectedActionObj = nullptr;  // not owned

  const TVisibleObjectsTypes& VisibleObjects() const { return FVisibleObjects; }
  // The empty set becomes {votCreateNew}.
  void SetVisibleObjects(TVisibleObjectsTypes value);
  TDisplayStyleType DisplayStyle() const { return FDisplayStyle; }
  void SetDisplayStyle(TDisplayStyleType value);
  TCaptionsObj& CaptionsObj() { return *FCaptionsObj; }
  TLastUsedObj& LastUsedObj() { return *FLastUsedObj; }
  const QPixmap& ApplicationPicture() const { return FApplicationPicture; }
  void SetApplicationPicture(const QPixmap& picture);
  long HelpContext() const { return FHelpContext; }
  void SetHelpContext(long value);
  int DialogHeight() const { return FDialogHeight; }
  // Negative stores 0; above the room below the owner window stores that room.
  void SetDialogHeight(int value);
  TDialogStyleType DialogStyle() const { return FDialogStyle; }
  void SetDialogStyle(TDialogStyleType value);
  // The clicked label is the argument.
  std::function<void(TActionLabel*)> ActionEvent;
  const std::string& DataFolder() const { return FDataFolder; }
  // Limits the last-used files shown to year folders beside this one; rebuilds the lines.
  void SetDataFolder(const std::string& folder);
  std::string Year;  // income year of the files listed; empty: every file

  // EAppStartDialogException when OwnerControl is none.
  void ShowDialog();
  void HideDialog();
  bool Showing() const;
  void AddLastUsedFile(const std::string& fileName, const std::string& desc);
  // Not written to the registry until the next save.
  bool RemoveLastUsedFile(const std::string& fileName, const std::string& desc);

  // The click of every action label (also used by tests).
  void ActionLabelClick(QObject* sender);

  // The file's extension begins with the last digit of Year (every file when Year is empty).
  bool MatchesYear(const std::string& fileName) const;
  // Folder's last part is all digits and its parent equals DataFolder's parent.
  bool InDataArea(const std::string& folder) const;
  void RebuildLastUsedLines();
  void ArrangeGroups();
  // The docked form's place and height below the owner window.
  void Reposition();
  bool OwnerMaximized = false;

private:
  void Refresh();
  QWidget* WatchedWindow() const;
  bool eventFilter(QObject* watched, QEvent* e) override;
  int RoomBelowOwner() const;

  QPointer<TfAppStartDialog> FForm;
  QPointer<QWidget> FOwnerControl;
  QPointer<QWidget> FWatched;
  TVisibleObjectsTypes FVisibleObjects;
  TDisplayStyleType FDisplayStyle = TDisplayStyleType::dstPlaceInsideControl;
  std::unique_ptr<TCaptionsObj> FCaptionsObj;
  std::unique_ptr<TLastUsedObj> FLastUsedObj;
  QPixmap FApplicationPicture;
  long FHelpContext = 0;
  int FDialogHeight = 529;
  TDialogStyleType FDialogStyle = TDialogStyleType::dsOldStyle;
  std::string FDataFolder;
};
