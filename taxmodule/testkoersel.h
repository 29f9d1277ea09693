// The batch test modes' output installed in the window registry: the figures of the open
// customer's computation kept as its reference figures or compared with them.
#pragma once

void RegisterTestberegning();
