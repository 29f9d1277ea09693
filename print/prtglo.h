// What the print components and the print document share: the partner ancestors, the event
// types, the engine's errors and switches, and three small routines.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "base/exception.h"

class TObjBase;
class TPrtCanvas;
class TCodeTabObj;

// The engine's own errors.
class EPrtError : public Exception {
public:
  using Exception::Exception;
};
class EPrtTableError : public EPrtError {
public:
  using EPrtError::EPrtError;
};
// An entry of a table's cell list that is no cell.
class EPrtTableWidth : public EPrtTableError {
public:
  using EPrtTableError::EPrtTableError;
};

// The program-driven print component as the document sees it: the settings it keeps for a
// printout.
class TProgPrint0 {
public:
  virtual ~TProgPrint0() = default;
  virtual double GetLeftMargin() const = 0;
  virtual double GetRightMargin() const = 0;
  virtual uint8_t GetPrintOrient() const = 0;
  virtual bool GetFormFooterFirst() const = 0;
  // Copies the component's stored margins into the document when a build starts.
  virtual void ApplyPageLayout(bool, bool) {}
};
// The partners of the print component; each gets a back reference to it when it is bound.
class TTablePrint0 {
public:
  virtual ~TTablePrint0() = default;
  virtual void SetProgPrint(TProgPrint0* progPrint) = 0;
};
// The preview: the canvas of its paint box and its modal window.
class TViewPrint0 {
public:
  virtual ~TViewPrint0() = default;
  virtual void SetProgPrint(TProgPrint0* progPrint) = 0;
  virtual TPrtCanvas* GetPaintCanvas() = 0;
  virtual void GetPaintBox(int32_t& top, int32_t& left, int32_t& height, int32_t& width) = 0;
  // PrintReturns: the Print button closes the window with 2 and leaves the printing to the
  // caller. 1 when the window is closed otherwise.
  virtual int ShowModalPreview(bool printReturns) = 0;
};
class TTabPrint0 {
public:
  virtual ~TTabPrint0() = default;
  virtual void SetProgPrint(TProgPrint0* progPrint) = 0;
  virtual TCodeTabObj* GetTabList() = 0;
};

// Events of the print components; the handler replaces CodeStr by the text to print.
using THeaderEvent = std::function<void(TObjBase* sender, bool isFormHeader)>;
using TFooterEvent = std::function<void(TObjBase* sender, bool isFormFooter)>;
using TUserCode1Event = std::function<void(TObjBase* sender, uint8_t mode, std::string& codeStr)>;
using TUserCode2Event = std::function<void(TObjBase* sender, uint8_t mode, uint16_t page,
                                           uint16_t totPages, std::string& codeStr)>;
using TTableCode1Event = std::function<void(TObjBase* sender, uint8_t mode, std::string& codeStr)>;
using TIsStringANumberEvent = std::function<void(TObjBase* sender, const std::string& s, bool& isNumber)>;

// The character that splits a cell text into its lines.
constexpr char DefaultWrapChar = '_';

// The last common bottom frame line a table row drew, in device units.
struct TLastFrameLine {
  bool Valid = false;
  int32_t Left = 0;
  int32_t Y = 0;
  int32_t Length = 0;
  int32_t PenWidth = 0;
};

// The switches and drawing state one printout is built and drawn under. One print document is
// built at a time; its component owns this object and hands it to what needs it.
struct TPrtEngineState {
  TProgPrint0* CurrentProgPrint = nullptr;
  // The component whose events the document raises.
  TProgPrint0* CurrentShellProgPrint = nullptr;
  bool DocRecording = false;
  bool FormPrintoutOn = false;
  bool GraphicsOn = true;
  // Table rows get their frame lines and shades only while this is on.
  bool TableLinesOn = true;
  int32_t LastRowBottom = 0;
  TLastFrameLine LastFrameLine;
  char WrapChar = DefaultWrapChar;
  bool HardLineBreakOn = true;
  std::string HyphenMark = "//";
  std::string HyphenChar = "-";
  // The accounts module's page rules; all off for the tax module.
  // A table wider than the body is split over horizontal pages when a body page closes.
  bool HorzSplitOn = false;
  // A protected block that does not fit breaks the page without the table head when it is
  // nested in another block.
  bool NestedBlockBreakOn = false;
  // For the page-break test of a protected block, only a text that is not blank counts.
  bool BlankTextOn = false;

  // Forgets what the rows drawn before left behind; done when a build starts.
  void ClearTableDrawing() {
    LastRowBottom = 0;
    LastFrameLine = {};
  }
};

// Holds the switches of a tax form printout for a scope and puts the old ones back on every
// exit, an exception included.
class TFormPrintoutScope {
public:
  TFormPrintoutScope(TPrtEngineState& state, bool graphicsOn);
  ~TFormPrintoutScope();
  TFormPrintoutScope(const TFormPrintoutScope&) = delete;
  TFormPrintoutScope& operator=(const TFormPrintoutScope&) = delete;

private:
  TPrtEngineState& State;
  bool OldFormPrintoutOn;
  bool OldGraphicsOn;
};

// The engine's consistency warnings, through the prompt interface (one OK button).
void PrtWarning(const std::string& msg);
bool IsNearZero(double x);
// True when every character is one of "%+,-." or a digit; an empty text counts as a number.
void IsNumberText(const std::string& s, bool& result);

// One dump line: the indent, three blanks, the text.
void WriteIndentedLine(std::ostream& textFile, int indent, const std::string& text);

// Counts and indices the engine keeps in 16 bits: beyond 65 535 an EPrtError, never a wrap.
uint16_t CheckWordCount(int64_t n, const char* what);
