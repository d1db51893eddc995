/*
 * Before Qt starts, points the config and runtime folders into a temporary folder that is removed
 * at exit, selects the offscreen display and the dummy SDL audio driver, then builds the
 * application and runs every Google Test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// Each test process gets its own settings and runtime folders and runs headless.
int main(int argc, char** argv)
{
    QTemporaryDir scratch;
    const QByteArray config = (scratch.path() + QStringLiteral("/config")).toLocal8Bit();
    const QByteArray runtime = (scratch.path() + QStringLiteral("/runtime")).toLocal8Bit();
    QDir().mkpath(QString::fromLocal8Bit(config));
    QDir().mkpath(QString::fromLocal8Bit(runtime));
    // The XDG base directory rules expect the runtime folder to be readable and writable by its
    // owner only.
    QFile::setPermissions(QString::fromLocal8Bit(runtime),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", config.constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.constData(), 1);
    // Overwrite 0 keeps a platform or audio driver already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    // Widgets need a QApplication before any test creates one.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
