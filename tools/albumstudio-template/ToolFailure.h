#pragma once

#include <QString>

namespace album::tool {

// Exit codes of the tool.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a file could not be read, written or understood
inline constexpr int kExitUsage = 2;   // the command line was wrong

// Ends a command with a message for the user and an exit code.
struct ToolFailure {
    QString message;
    int exitCode = kExitFailed;
};

}  // namespace album::tool
