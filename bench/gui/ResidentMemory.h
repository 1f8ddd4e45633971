#pragma once
// The process's resident set size now, in MiB, as the GUI benchmarks report it.

#include <unistd.h>
#include <cstdio>

namespace ohmira::bench {

inline double ResidentMiB() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace ohmira::bench
