// The program's seams are tables of function pointers installed at start-up;
// a member left null keeps working as the table's no-op.
#pragma once

template <typename Fn>
void KeepOr(Fn& slot, Fn given, Fn fallback) {
  slot = given ? given : fallback;
}
