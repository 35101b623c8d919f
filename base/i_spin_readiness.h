#pragma once

#include "platform/time/date_time.h"

// Whether the daily spin can be spun at a given moment.
class ISpinReadiness {
public:
    virtual ~ISpinReadiness() = default;
    virtual bool IsReady(const DateTime& now) const = 0;
};
