"""Things that several scenes use. Each stands on the local origin and faces -z; `kit.prop` says how to place one."""
