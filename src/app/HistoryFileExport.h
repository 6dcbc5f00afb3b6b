#pragma once

#include "history/HistoryExport.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <string>

namespace kelvaro {

// The history written to a file the user chose, whole or not at all: the
// answers go to a temporary file beside the target, which is synced and
// then renamed over it, so a full disk or a failed write leaves the
// previous file as it was and no part of a file behind. Only a regular
// file is replaced; a pipe, a device or a folder is refused before
// anything is opened, since opening a pipe would wait for a reader.
namespace HistoryFileExport {

enum class Outcome { Written, Refused, Unreadable, Unwritable, Stopped };

struct Result {
    Outcome outcome = Outcome::Unwritable;
    std::int64_t answers = 0;
};

// Whether path may be written: a regular file or nothing yet. Never blocks.
bool acceptableTarget(const QString& path);
// Reads historyPath on a connection of its own and writes target. Meant
// for a worker thread; stop ends it early, the target untouched.
Result write(const std::string& historyPath, const QString& target, AnswerWriter::Format format,
             const std::atomic_bool& stop);

} // namespace HistoryFileExport

} // namespace kelvaro
