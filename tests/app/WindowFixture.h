#pragma once

#include "app/DrillController.h"
#include "app/MainWindow.h"
#include "app/ProgramTranslation.h"
#include "model/SettingsText.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace kelvaro::testing {

// The main window on a scratch settings folder with a fixed random seed.
// Tests fire the drill's timers by hand instead of waiting for them.
class WindowFixture : public ::testing::Test {
protected:
    // A settings file written before the window starts, as a user's own.
    void writeSettings(const Settings& settings) {
        QFile file(QDir(folder.path()).filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(SettingsText::format(settings)));
    }
    void openWindow() {
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()), &random);
        window->move(100, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The window on a user's settings that skip the drill info briefing, so
    // that Start runs a drill at once.
    void openWindowWithoutBriefing() {
        Settings settings;
        settings.setOption(Settings::ShowInfo, false);
        writeSettings(settings);
        openWindow();
    }
    // A built-in translation (a .qm resource) for this test, removed again
    // when the test ends.
    void translateWith(const QString& qm) {
        translator = ProgramTranslation::installFile(*QCoreApplication::instance(), qm);
        ASSERT_NE(translator, nullptr) << qm.toStdString();
    }
    // The window goes before its translation.
    void TearDown() override {
        window.reset();
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
            translator = nullptr;
        }
    }
    // What the settings file holds now.
    Settings savedSettings() const { return SettingsStore(folder.path()).load().settings; }

    // Delivers the tick an active QTimer would deliver when it falls due.
    static void fire(const QTimer& timer) {
        ASSERT_TRUE(timer.isActive());
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(const_cast<QTimer*>(&timer), &tick);
    }
    DrillController& drill() { return window->drill(); }
    DrillEngine& engine() { return window->drill().engine(); }

    QTemporaryDir folder;
    MtRandom random{99u};
    std::unique_ptr<MainWindow> window;
    QTranslator* translator = nullptr;
};

} // namespace kelvaro::testing
