#pragma once

#include "history/AnswerRecord.h"

#include <cstdint>
#include <utility>
#include <vector>

struct sqlite3;

namespace kelvaro {

// The rows of a damaged history that can still be read. Each table is
// walked in the order of its row ids and never through an index, which may
// be the damaged part; a page that cannot be read is stepped over instead
// of ending the walk, so one flipped bit costs the rows of one page.
struct RescuedHistory {
    struct Session {
        std::int64_t id = 0;
        std::int64_t startedUtcMs = 0;
        int drillType = 0;
        int drillMode = 0;
        bool adaptive = false;
    };
    std::vector<Session> sessions;
    // Each answer with its row id; drillType and drillMode are not read
    // (they belong to the session). An answer whose instrument's row could
    // not be read has no instrument.
    std::vector<std::pair<std::int64_t, AnswerRecord>> answers;
};

// version: the file's, which says which columns its answers have (before
// version 3 every answer was played on the standard guitar).
RescuedHistory rescueHistory(sqlite3* db, int version);

} // namespace kelvaro
