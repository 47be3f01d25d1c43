#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace lb {

// Replaces `path` with `bytes` so that after a crash at any moment the file
// holds either the old or the new content: the bytes go to a temporary file
// in the same folder, which is synced, renamed over `path`, and the folder is
// synced. Throws std::system_error naming the path.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The whole file, or nullopt when it does not exist. Other failures throw
// std::system_error naming the path.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path);

}  // namespace lb
