// The print preview: the component a print component names as its viewer, the window
// "Vis udskrift" that shows the document page by page (one or two pages, eight zoom steps,
// paging, scrolling by keyboard, printing) and its scroll box that reports every scroll step.
#pragma once

#include <QScrollArea>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "kit/printer/qtprtcanvas.h"
#include "kit/windows/ufbasedlg.h"
#include "print/prtglo.h"

class QLabel;
class QPrinter;
class QToolButton;
class TProPanel;
class TProgPrint;
class TTQBmpBtn;
class TTransObj;
class TViewForm;

class TViewPrint : public TViewPrint0 {
public:
  TViewPrint() = default;
  ~TViewPrint() override;
  TViewPrint(const TViewPrint&) = delete;
  TViewPrint& operator=(const TViewPrint&) = delete;

  void SetProgPrint(TProgPrint0* progPrint) override;
  TPrtCanvas* GetPaintCanvas() override;
  void GetPaintBox(int32_t& top, int32_t& left, int32_t& height, int32_t& width) override;
  int ShowModalPreview(bool printReturns) override;

  // Shows the window modally; its result code: 2 print, 1 closed.
  int ShowPreview();
  int32_t GetPage() const { return Page; }
  // Kept within the document's pages.
  void SetPage(int32_t page);
  int32_t PageCount() const;
  void BuildPreview();
  void DrawCurrentPage();
  void SetZoom(int32_t step);
  int32_t GetZoom() const;
  void PrintFromPreview();
  TProgPrint* GetProgPrint() const { return ProgPrint; }
  TTransObj* Trans() const;
  TViewForm* GetForm() const { return Form; }

  bool DebugOn = false;
  // The text dump of "Dan txt -dump": written only with DebugOn, with owner-only rights.
  std::string DebugFile;
  bool ReturnPrintToCaller = false;

private:
  friend class TViewForm;
  TProgPrint* ProgPrint = nullptr;
  TViewForm* Form = nullptr;
  int32_t Page = 0;
  TQtPrtCanvas Canvas;
};

// The viewer whose window is open; none while no preview is shown.
TViewPrint* CurrentViewer();

// The scroll codes of a scroll step, the same for both bars (up is left).
enum TScrollCode : int {
  scLineUp = 0, scLineDown = 1, scPageUp = 2, scPageDown = 3, scPosition = 4, scTrack = 5, scTop = 6,
  scBottom = 7, scEndScroll = 8
};

class TScrlBx : public QScrollArea {
  Q_OBJECT
public:
  explicit TScrlBx(QWidget* parent = nullptr);
  // Every scroll step of either bar, before the box acts on it; the handler may change the code
  // (a TScrollCode) and the box then scrolls as that code says. scEndScroll follows the release
  // of the mouse on a bar, scPosition the end of a drag of its slider.
  std::function<void(bool isVScroll, int& code)> OnScrlBxScroll;
  std::function<void()> OnResize;
  // Reports Code for the bar, then moves it from Value as the (possibly changed) code says.
  void ScrollStep(bool isVScroll, int code, int value);

protected:
  void resizeEvent(QResizeEvent* e) override;
};

class TPreviewPaintBox : public QWidget {
public:
  explicit TPreviewPaintBox(QWidget* parent = nullptr) : QWidget(parent) {}
  std::function<void()> OnPaint;
  std::function<void(QMouseEvent*)> OnMouseDown;

protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
};

class TViewForm : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TViewForm(TViewPrint& viewer, QWidget* owner = nullptr);

  void UpButtonClick();
  void DownButtonClick();
  void TwoPagesBtnClick();
  void ZoomInSpeedClick();
  void ZoomOutSpeedClick();
  void PrintBtnClick();
  void PVExitButtonClick();
  void TxtButtonClick();
  void UpdateButtons();
  void UpdatePageLabel();
  // Left (true) or right click on the page surface.
  void PaintBox1MouseDown(bool left, int x, int y);

  TProPanel* ProPanel1;
  TTQBmpBtn *PrevBtn, *NextBtn, *TwoPagesBtn, *PrintBtn, *ZoomInBtn, *ZoomOutBtn, *TQClose1;
  TScrlBx* ScrollBox1;
  TPreviewPaintBox* PaintBox1;
  TProPanel* ProPanel2;
  QToolButton* TxtButton;
  QLabel *Panel1, *Panel2, *Panel3;

  bool Built = false;
  bool Zoomed = false;
  bool Painting = false;
  bool DrawEnabled = true;
  bool DebugShown = false;
  bool SkipNextDraw = false;
  int32_t ZoomPointX = 0, ZoomPointY = 0;
  bool CentrePending = false;
  bool ReturnPrintToCaller = false;
  // The first paint zooms in one step when the print component asks for it.
  bool ZoomOnFirstPaint = false;
  int ResultCode = 1;
  // Tests answer the print dialog of "Udskriv" (see TCommonDialog); none: the dialog is shown.
  std::function<bool(QPrinter& request, std::string& printerName)> RunPrintDialog;
  bool TwoPages = false;

protected:
  void FormKeyDown(int& key, Qt::KeyboardModifiers mods) override;
  void FormShow() override;

private:
  void PaintBox1Paint();
  void ScrollBox1Resize();
  void SetScrollBars(bool on);
  void CentreOnZoomPoint();
  // The printer and orientation the document was previewed on are still the printer's, or the
  // user prints all the same; false: nothing is printed.
  bool CheckPrinterKept(int previewedIndex, int previewedOrientation);
  void Repaint();
  TViewPrint& Viewer;
};
