// What a window does with the value still being typed before it decides whether it may close:
// the close box, Alt+F4 and the window manager end the edit as OK and Annuller do, so a typed
// amount is never silently dropped.
#pragma once

#include <functional>

class QWidget;

// Ends the edit in progress in Window as leaving the control would: every grid of the window
// stores the text its active cell is editing (its done-edit handler runs), and the focused line
// edit is left (an entry field's text checked first, its edit reported finished). StoreCell then
// runs, the window's step that takes a stored cell into its data. False when a cell or field
// refuses the value: it keeps the focus, and the window stays open.
bool EndEditBeforeClose(QWidget& window, const std::function<void()>& storeCell = {});
