#include "background/backgroundpool.h"

#include <QThreadPool>

namespace BackgroundPool {

QThreadPool* instance()
{
    static QThreadPool pool;
    return &pool;
}

} // namespace BackgroundPool
