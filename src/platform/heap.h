#pragma once

namespace duskhold::platform {

/// Sets the C library's heap up for a program that takes and frees megabytes at every change of screen. Call it first
/// in main(): one of the settings is read only as a program starts, so this starts the program once more in the same
/// process, with that setting added to whatever GLIBC_TUNABLES the user has.
///
/// The restart sets DUSKHOLD_HEAP_TUNED, and a program that finds it set does not restart. A memory checker that
/// follows only the first program would see nothing of the game, so set it yourself to run the game under one:
///
///     DUSKHOLD_HEAP_TUNED=1 valgrind build/duskhold
void tuneHeap(char** argv);

} // namespace duskhold::platform
