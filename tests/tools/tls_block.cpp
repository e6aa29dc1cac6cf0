// A library with a thread-local block of its own, loaded at run time by the leak-check test.
extern "C" {
__thread long tlsProbeSlots[3];
long* tlsProbeBlock() { return tlsProbeSlots; }
}
