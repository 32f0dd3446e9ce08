#pragma once
// The presence test that every reader applies before it opens a datalogger file, and the
// reader of the configuration files a user keeps beside the recordings.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace kyp {

// MS-DOS date (high 16 bits) and time (low 16 bits) of a moment, in local time;
// none outside the years 1980 to 2107.
std::optional<std::uint32_t> DosDateTime(std::time_t t);

// Creation time of the entry as a DOS date and time, or -1 (missing, a folder, no creation
// time reported by the file system, or a time outside the DOS range).
std::int32_t FileDosTime(const std::string& path);

// True for a regular file whose last-write or creation time lies within the DOS range.
// Folders, FIFOs, devices and sockets are never "found": opening them would fail or block.
bool FileExistsOrFound(const std::string& path);

// How a path reached the reader.
enum class Lookup {
  Check,   // any path: looked up before it is opened
  Listed,  // a file of the scan's listing, which keeps regular files only: opened at once
};

// Reads up to max_bytes of a file that passes FileExistsOrFound; none when it does not.
// Throws IoError, naming the file and the system's reason, when it is there but unreadable.
std::optional<std::string> ReadDataloggerFile(const std::string& path,
                                              std::size_t max_bytes = std::numeric_limits<std::size_t>::max(),
                                              Lookup lookup = Lookup::Check);

// ReadDataloggerFile into bytes, whose capacity stays for the next file of a reader that reads
// many; false, bytes empty, when the file counts as missing.
bool ReadDataloggerFileInto(std::string& bytes, const std::string& path,
                            std::size_t max_bytes = std::numeric_limits<std::size_t>::max(),
                            Lookup lookup = Lookup::Check);

// The meter writes settings files of a few hundred bytes; a larger one is no settings file,
// and parsing it would cost many times its size.
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t{1} << 20;

// ReadDataloggerFile for a settings file: one larger than kMaxSettingsFileBytes is refused,
// before it is read, with IoError "Cannot read PATH: file too large for a settings file".
std::optional<std::string> ReadSettingsFile(const std::string& path, Lookup lookup = Lookup::Check);

// A configuration file (limit sets, the report's definition) holds a few kilobytes; a larger
// one is no such file, and parsing it would cost many times its size.
inline constexpr std::size_t kMaxConfigFileBytes = std::size_t{1} << 20;

// Reads a configuration file; none when nothing is at path. Unlike the readers above it puts
// no test on the file's dates. Throws IoError naming the file and the reason when it is there
// but no regular file (it is never opened then), unreadable, or larger than kMaxConfigFileBytes.
std::optional<std::string> ReadConfigFile(const std::string& path);

}  // namespace kyp
