#pragma once

#include <string_view>

// The words of JoinFile.bat, shared by its writer and its reader.
namespace split {

inline constexpr std::string_view kCommandStart = "Copy/b ";
inline constexpr std::string_view kPieceNameStart = "SplitFile.";
inline constexpr std::string_view kPieceSeparator = " + ";
inline constexpr std::string_view kTitleStart = "  \"";
inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kLastLine = "Exit";

}  // namespace split
