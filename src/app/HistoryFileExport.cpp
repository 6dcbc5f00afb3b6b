/*
 * Streams the practice history into a file through a memory buffer: each answer read is formatted
 * into the buffer, which goes out whenever it has reached a set size. The target is checked first,
 * then the history is opened, then the temporary file. Nothing takes the target's name before the
 * commit at the end, so the earlier returns leave the target alone.
 */
#include "app/HistoryFileExport.h"

#include "history/HistoryReader.h"

#include <QFile>
#include <QSaveFile>

#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace kelvaro {

namespace {
// Written out in pieces of about this size.
constexpr std::size_t Chunk = std::size_t{64} * 1024;
} // namespace

bool HistoryFileExport::acceptableTarget(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT; // a new file
    return S_ISREG(status.st_mode);
}

HistoryFileExport::Result HistoryFileExport::write(const std::string& historyPath,
                                                   const QString& target,
                                                   AnswerWriter::Format format,
                                                   const std::atomic_bool& stop) {
    Result result;
    if (!acceptableTarget(target)) {
        result.outcome = Outcome::Refused;
        return result;
    }
    HistoryReader reader(historyPath);
    if (!reader.isOpen() || !reader.begin()) {
        result.outcome = Outcome::Unreadable;
        return result;
    }
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        result.outcome = Outcome::Unwritable;
        return result;
    }
    std::ostringstream text;
    AnswerWriter writer(text, format);
    bool written = true;
    // Empties the buffer even when the write fails. After one failure written stays false, and
    // later pieces are dropped without another write.
    const auto flush = [&] {
        const std::string piece = text.str();
        text.str({});
        written = written && file.write(piece.data(), qint64(piece.size())) == qint64(piece.size());
        return written;
    };
    writer.start();
    const bool read = reader.queries().forEachAnswer([&](const AnswerRecord& answer) {
        writer.add(answer);
        ++result.answers;
        if (text.tellp() >= std::streamoff(Chunk) && !flush())
            return false;
        return !stop;
    });
    reader.end();
    writer.finish();
    flush();
    // Asked before read and written: a stop also ends the reading early and must not be reported
    // as a failure.
    if (stop) {
        file.cancelWriting();
        result.outcome = Outcome::Stopped;
        return result;
    }
    if (!read || !written) {
        file.cancelWriting();
        // A failed write ends the reading too, so it is the one named when both went wrong.
        result.outcome = written ? Outcome::Unreadable : Outcome::Unwritable;
        return result;
    }
    // On the disk before it takes the old file's name.
    const bool synced = file.flush() && ::fsync(file.handle()) == 0;
    // A cancelled QSaveFile fails its commit and drops the temporary file, so commit() is called
    // either way.
    if (!synced)
        file.cancelWriting();
    result.outcome = file.commit() && synced ? Outcome::Written : Outcome::Unwritable;
    return result;
}

} // namespace kelvaro
