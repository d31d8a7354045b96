#include "engine/render/gl/DriverCode.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <span>
#include <string_view>

namespace rt::gl {
namespace {

bool IsDriverCode(std::string_view library) { return library.ends_with("_dri.so") || library.find("/libLLVM") != library.npos; }

}  // namespace

// The code is mapped from the files and never written, so its pages can go and be read again when next run. The
// writable segments hold what the loader has filled in, which the files do not have. The compiler is most of the code,
// and runs mostly while the first frames of a scene are drawn.
void ReleaseDriverCode() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (!IsDriverCode(library->dlpi_name)) return 0;
            const auto pageSize = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
            for (const ElfW(Phdr) & segment : std::span(library->dlpi_phdr, library->dlpi_phnum)) {
                if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) continue;
                const ElfW(Addr) start = library->dlpi_addr + segment.p_vaddr;
                const ElfW(Addr) first = start / pageSize * pageSize;
                const ElfW(Addr) end = (start + segment.p_memsz) / pageSize * pageSize;  // a last page may share in the next
                if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
            }
            return 0;
        },
        nullptr);
}

}  // namespace rt::gl
