#pragma once

// What filesplit-cli prints for --help, as a whole and for each command.
namespace cli {

inline constexpr const char* kSplitSynopsis =
    "split [--into DIR] [--pieces N] [--checksum] FILE [SIZE [UNIT]]";
inline constexpr const char* kJoinSynopsis = "join [--output FILE] FOLDER";

extern const char* const kProgramUsage;
extern const char* const kSplitUsage;
extern const char* const kJoinUsage;

}  // namespace cli
