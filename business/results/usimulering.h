// The simulations, the tax computation window and the year-end specification in the main
// window's registry: the dialogs before a run, the engine's runs over the open customer (saved
// by the main window's own save) and the windows that show their results.
#pragma once

void RegisterSimulering();
