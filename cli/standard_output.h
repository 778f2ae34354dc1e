#pragma once

// Standard output closed as GNU tools close it: a write that failed (a full disk, /dev/full, a
// closed pipe) fails the command, so that a script never takes cut-off output for the whole.
namespace cli {

// Flushes standard output now, as after every status line, keeping the reason of the first
// failure for CloseStandardOutput to tell.
void FlushStandardOutput();

// Flushes and closes standard output. On a failure it says so on standard error and returns 1
// in place of a status of 0; any other status stays.
int CloseStandardOutput(int status);

}  // namespace cli
