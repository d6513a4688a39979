// The desktop program's lock (QLockFile) and the text front end's are one lock: each
// keeps the other out of a player's folder.

#include <QLockFile>
#include <QTest>

#include "saves/playerlock.hpp"
#include "support/temp_folder.hpp"

using namespace marrowick;

class LockTest : public QObject {
    Q_OBJECT
  private slots:
    void theDesktopLockKeepsTheTextFrontEndOut() {
        testing::TempFolder folder;
        const auto file = lockFilePath(folder.path());
        QLockFile desktop(QString::fromStdString(file.string()));
        QVERIFY(desktop.tryLock(0));
        PlayerLock text;
        QVERIFY(!text.tryLock(file));
        desktop.unlock();
        QVERIFY(text.tryLock(file));
    }

    void theTextFrontEndsLockKeepsTheDesktopOut() {
        testing::TempFolder folder;
        const auto file = lockFilePath(folder.path());
        PlayerLock text;
        QVERIFY(text.tryLock(file));
        QLockFile desktop(QString::fromStdString(file.string()));
        QVERIFY(!desktop.tryLock(0));
        // The desktop reads the holder from the file as it reads its own.
        qint64 pid = 0;
        QString host, program;
        QVERIFY(desktop.getLockInfo(&pid, &host, &program));
        QCOMPARE(pid, QCoreApplication::applicationPid());
        QCOMPARE(program, QStringLiteral("lock_test"));
        text.unlock();
        QVERIFY(desktop.tryLock(0));
    }
};

QTEST_MAIN(LockTest)
#include "lock_test.moc"
