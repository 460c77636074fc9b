#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The application's own files, so that one place decides their root and the form of their paths.
/// Failures throw `std::filesystem::filesystem_error`. Texts are UTF-8, and bytes are held in strings.
namespace Corvanta::VLW::FileSystem {

struct Application {
    /// The platform sets it at start-up.
    static inline std::string persistentDataPath;
};

namespace Directory {

bool Exists(const std::string& path);
void CreateDirectory(const std::string& path);
void Delete(const std::string& path, bool recursive = false);

// Full paths, in order.
std::vector<std::string> GetDirectories(const std::string& path);
std::vector<std::string> GetFiles(const std::string& path);

} // namespace Directory

namespace File {

bool Exists(const std::string& path);
std::string ReadAllBytes(const std::string& path);
std::string ReadAllText(const std::string& path);
void WriteAllBytes(const std::string& path, std::string_view bytes);
void WriteAllText(const std::string& path, std::string_view text);
void AppendAllText(const std::string& path, std::string_view text);
void Delete(const std::string& path);

// Both fail if the destination exists.
void Move(const std::string& source, const std::string& destination);
void Copy(const std::string& source, const std::string& destination);

} // namespace File

namespace Path {

/// An absolute part replaces what came before it. Every separator comes out as "/".
std::string Combine(const std::string& path, const std::vector<std::string>& parts);

} // namespace Path

/// For platforms that ration their writes. None here does, so it caches nothing.
namespace FileSystemCache {

using File::ReadAllBytes;
using File::WriteAllBytes;

} // namespace FileSystemCache

} // namespace Corvanta::VLW::FileSystem
