#pragma once
// One input for the NRBF reader: it must either read the stream or fail with
// NrbfError; and what it reads must write and read back to the same bytes.
// Anything else escapes as an exception (a finding).
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "engine/storage/nrbf.h"
#include "tests/storage/nrbf_records.h"

namespace lb::fuzz {

inline void NrbfFuzzOne(const uint8_t* data, size_t size) {
  test::InteropSave save;
  try {
    save = NrbfRead<test::InteropSave>(std::span<const uint8_t>(data, size));
  } catch (const NrbfError&) {
    return;
  }
  std::vector<uint8_t> once = NrbfWrite(save, test::kLibrary);
  std::vector<uint8_t> twice = NrbfWrite(NrbfRead<test::InteropSave>(once), test::kLibrary);
  if (once != twice) throw std::logic_error("a read stream does not write back the same");
}

}  // namespace lb::fuzz
