// The text of a control in one form for every supported kind, so that entry forms can tell
// whether an entry changed between entering and leaving it.
#pragma once

#include <string>

class QWidget;

// Edit and combo boxes: their text; check boxes and radio buttons "@@TRUE@@" or "@@FALSE@@";
// entry fields: their edit text. Any other control raises Exception.
void GetVisualControlStr(const QWidget* control, std::string& text);
