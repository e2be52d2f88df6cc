#pragma once
// What the chart collection reports when it cannot do what it was asked.

#include "rtl/Errors.h"

class EChartStoreError : public Exception {
public:
    using Exception::Exception;
};

// Another running copy holds the file for a moment (SQLite's SQLITE_BUSY where
// its own busy wait does not apply, as while the first copy sets the file up).
class EChartStoreBusy : public EChartStoreError {
public:
    using EChartStoreError::EChartStoreError;
};

// SQLite's result code for a file another connection holds.
inline constexpr int SqliteBusy = 5;
