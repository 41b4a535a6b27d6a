// SPDX-License-Identifier: GPL-3.0-or-later
// Loads one track folder and prints how far the process's peak resident memory rose while it
// did, in bytes. Run as a fresh process, so that nothing before the load has raised the peak.
#include "posix_file_system.h"
#include "quiet_track_view.h"
#include "track_reader.h"

#include <sys/resource.h>

#include <cstdio>

namespace {

using namespace trackloom;

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_peak_memory TRACK_FOLDER\n");
        return 2;
    }
    PosixFileSystem fs;
    bench::QuietTrackView view;
    TrackState track;
    const long before = peakResidentKiB();
    if (loadTrack(track, fs, view, argv[1]).outcome != ReadOutcome::Loaded) {
        std::fprintf(stderr, "the track did not load\n");
        return 1;
    }
    const long after = peakResidentKiB();
    std::printf("%ld %zu\n", (after - before) * 1024, track.infEntries.size());
    return 0;
}
