/*
 * Swaps the shell opener for one that appends to a shared list. Each new recorder clears that
 * list, so nested recorders do not keep separate records.
 */
#include "tests/support/recording_shell_opener.h"

namespace {

std::vector<ShellCall> calls;

void Record(const std::u16string& target, const std::u16string& parameters) { calls.push_back({target, parameters}); }

}  // namespace

ShellOpenRecorder::ShellOpenRecorder() : previous_(InstallShellOpener({Record})) { calls.clear(); }
ShellOpenRecorder::~ShellOpenRecorder() { InstallShellOpener(previous_); }
const std::vector<ShellCall>& ShellOpenRecorder::Calls() const { return calls; }
