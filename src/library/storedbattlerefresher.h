#pragma once

#include "library/storebackgroundjob.h"

// Summarizes again the stored battles whose figures an earlier version made, in the background; the rest follows at
// the next start when it is stopped.
class StoredBattleRefresher final : public StoreBackgroundJob
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoredBattleRefresher)

public:
    explicit StoredBattleRefresher(QObject* parent = nullptr);
};
