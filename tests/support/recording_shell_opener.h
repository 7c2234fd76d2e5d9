// Records what the program hands to the shell instead of opening it.
#pragma once

#include <string>
#include <vector>

#include "platform/shell_open.h"

struct ShellCall {
  std::u16string target, parameters;
};

// Records every ShellOpen while it lives, then puts the previous opener back.
class ShellOpenRecorder {
 public:
  ShellOpenRecorder();
  ~ShellOpenRecorder();
  ShellOpenRecorder(const ShellOpenRecorder&) = delete;
  ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;
  const std::vector<ShellCall>& Calls() const;

 private:
  ShellOpener previous_;
};
