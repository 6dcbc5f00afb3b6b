#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvaro::test {

// The twenty lines a save of the factory choices writes.
inline std::vector<std::string> factoryLines() {
    return {"classical", "123456", "2",  "3",  "1",  "0",  "4",  "0",  "0",  "0",
            "0",         "0",      "-1", "-1", "-1", "-1", "-1", "-1", "-1", "-1"};
}

// A scratch settings folder: the tests never touch the user's own.
class SettingsFolder {
public:
    SettingsFolder() : m_path(QDir(m_dir.path()).filePath(QStringLiteral("Kelvaro"))) {}

    const QString& path() const { return m_path; }
    QString file() const { return QDir(m_path).filePath(QStringLiteral("settings.ini")); }
    bool fileExists() const { return QFile::exists(file()); }

    void write(const std::vector<std::string>& lines, const char* end = "\r\n") const {
        std::string text;
        for (const auto& line : lines)
            text += line + end;
        writeBytes(text);
    }
    void writeBytes(const std::string& bytes) const {
        QDir().mkpath(m_path);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string bytes() const {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        const std::string text = bytes();
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos)
                break;
            result.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        return result;
    }
    // A folder standing where the file should be: it can be neither read
    // nor replaced, whoever runs the test.
    void blockTheFile() const { QDir().mkpath(file()); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace kelvaro::test
