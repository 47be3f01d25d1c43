// libFuzzer entry for the NRBF reader (built with clang only).
#include "fuzz/nrbf_fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lb::fuzz::NrbfFuzzOne(data, size);
  return 0;
}
