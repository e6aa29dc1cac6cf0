// Sanitizer defaults of every fuzz target (ASAN_OPTIONS still overrides them). A freed
// block is held back from reuse for a while to catch its use after free; 16 MB of that
// still spans many inputs, and memory that is used again costs no fresh pages, which on
// a virtual machine is what an input's run costs most.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
