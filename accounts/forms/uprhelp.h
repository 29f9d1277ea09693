// The help context numbers of the entry forms by entry kind: the window's, its controls' and its
// table columns'.
#pragma once

struct TPrEntryForms;

// The window's help context; 0 for a kind without one.
long GetHelpContextOfKind(int kind);
// Sets the Tag of the open form's controls (found by their names) to their help contexts;
// nothing while the kind's form is not open, and nothing for kind 48.
void SetHelpTagsOfKind(const TPrEntryForms& forms, int kind);
// The help context of a table column of the open form (columns of a second table plus 10, of a
// third plus 20); -1 when the form is not open or the column has none.
int GetHelpContextOfLine(const TPrEntryForms& forms, int kind, int column);
