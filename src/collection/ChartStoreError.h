#pragma once
// What the chart collection reports when it cannot do what it was asked.

#include "rtl/Errors.h"

class EChartStoreError : public Exception {
public:
    using Exception::Exception;
};
