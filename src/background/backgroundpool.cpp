#include "background/backgroundpool.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <utility>

namespace {

QThreadPool* pool = nullptr;

// The pool stops with the application, as Qt's global pool does: a thread that painted text keeps fonts of its own,
// which it can give back only while the application's fonts are still there.
void stopPool()
{
    delete std::exchange(pool, nullptr);
}

} // namespace

namespace BackgroundPool {

QThreadPool* instance()
{
    static QThreadPool* const created = [] {
        pool = new QThreadPool;
        qAddPostRoutine(stopPool);
        return pool;
    }();
    return created;
}

} // namespace BackgroundPool
