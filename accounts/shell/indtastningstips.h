// The input tips of the accounts module's entry forms: one tip per entry kind, headed by the
// kind's title, built once when the main window is made. The window shows a kind's tip each time
// its form opens while "Vis indtastningstips" is on.
#pragma once

class TObjList;

// The 27 tips, in the module's order, as the hint component's list (its former items freed).
// Every tip keeps its show mark: the per-kind box of the tip window is never offered.
void RegisterInputTips(TObjList& hintList);
