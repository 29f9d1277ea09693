// Where the windows go on the screen: a stored place fitted into the work area with the frame
// the desktop draws around it, and the main window as a strip across the top of the work area.
#pragma once

#include <QRect>

class QPoint;
class QWidget;
class TForm;

// Puts Window's frame with its top left at Frame, shown or not, framed by the desktop or not.
void PlaceFrame(QWidget& window, const QPoint& frame);

// Bounds moved and, where they are larger, shrunk into the work area, with Decoration (the
// frame's caption and borders) kept free below.
QRect FitInWorkArea(const QRect& bounds, const QRect& workArea, int decoration);
// The form at the bounds fitted into the work area; a form of fixed size keeps its size.
void SetFittedBounds(TForm& form, int left, int top, int width, int height);

// The strip across the top of the work area at Height, the desktop's frame included.
void PlaceStrip(TForm& strip, int height);
// The same once the desktop has told the frame's size, which it does a moment after the show
// (looked for Tries times, 50 ms apart).
void PlaceStripWhenFramed(TForm& strip, int height, int tries);
