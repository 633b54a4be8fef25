#pragma once

namespace duskhold::platform {

/// Sets the C library's heap up for a program that takes and frees megabytes at every change of screen. Call it first
/// in main(): one of the settings is read only as a program starts, so this starts it once more in the same process.
/// It does not when GLIBC_TUNABLES is set, if only to nothing, which suits a memory checker.
void tuneHeap(char** argv);

} // namespace duskhold::platform
