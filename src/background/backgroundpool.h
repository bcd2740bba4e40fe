#pragma once

class QThreadPool;

// The threads of the program's own long work: reading replay files, opening a battle, painting its report, summing up a
// profile, writing a PDF. Qt keeps its global pool for itself: its painting splits a large fill over that pool and
// waits for the parts, so a battle being read there would hold the window for as long as the reading takes.
namespace BackgroundPool {

// As many threads as the machine has cores; it lives until the application ends, and waits for its work then.
QThreadPool* instance();

} // namespace BackgroundPool
