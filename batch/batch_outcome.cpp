/*
 * Turns a stopped outcome back into an exception, for callers that expect one.
 */
#include "batch/batch_outcome.h"

#include "engine/morvane_error.h"

namespace morvane {

void BatchOutcome::throwIfStopped() const
{
    if (error)
        throw MorvaneError(*error);
}

} // namespace morvane
