// Linked into every program. Under the address sanitizer it gives the defaults that its runs need; ASAN_OPTIONS adds to them.
#ifdef __SANITIZE_ADDRESS__
// The leak checker keeps its own record of each thread's dynamic TLS blocks, and takes a block that the allocator happens to put
// 16 bytes into a page for one with a header in front of it: it then reads a range from that "header" and crashes scanning it
// (seen with the graphics driver's blocks). Without that record the blocks are still reached through the thread's own table of
// them, so what they point to is not taken for a leak.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
