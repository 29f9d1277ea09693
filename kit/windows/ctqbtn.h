// The kit's push buttons: a standard size at normal screen resolution, and the bitmap
// button whose kinds close a modal dialog (OK, Cancel) or open its help.
#pragma once

#include <QPushButton>

class TTQBtn : public QPushButton {
  Q_OBJECT
public:
  explicit TTQBtn(const QString& caption = {}, QWidget* parent = nullptr);
  // At 96 pixels per inch or fewer, or on a form that is not scaled, the size is 75 x 25.
  void SetBounds(int left, int top, int width, int height);
  static QSize StandardSize(int dpi, bool formScaled, int width, int height);
  static inline int ScreenDpiOverride = 0;  // tests; 0: the screen's
  static int ScreenDpi();
};

class TTQBmpBtn : public TTQBtn {
  Q_OBJECT
public:
  enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp };
  explicit TTQBmpBtn(TBitBtnKind kind, const QString& caption = {}, QWidget* parent = nullptr);
  TBitBtnKind Kind;

  // Bitmap buttons show text only (the main window asks for it while it is created).
  static inline bool NoButtonGlyphs = false;
  static void SetNoButtonGlyphs(bool on) { NoButtonGlyphs = on; }
  // After loading: drops the glyph when glyphs are off.
  void Loaded();
};

// The help-kind bitmap button (it opens the help topic of its form).
class TTQHelpBtn : public TTQBmpBtn {
  Q_OBJECT
public:
  explicit TTQHelpBtn(QWidget* parent = nullptr) : TTQBmpBtn(bkHelp, {}, parent) {}
};

// A bitmap button named Name, its caption in UTF-8, with its help topic.
TTQBmpBtn* NewBmpBtn(QWidget* parent, const char* name, const char* caption, long helpContext,
                     TTQBmpBtn::TBitBtnKind kind = TTQBmpBtn::bkCustom);

// OK, "Annuller" and help, 75 x 25 each, right-aligned in a row of their own inside panel.
void AddOkCancelHelp(QWidget* panel, TTQBmpBtn*& ok, TTQBmpBtn*& cancel, TTQBmpBtn*& help);
