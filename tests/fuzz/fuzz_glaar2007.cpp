// Any bytes as a 2007 customer file, read the way the transfers read one.
#include "tests/fuzz/glaarfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glaarfuzz::Run<2007>(data, size); }
